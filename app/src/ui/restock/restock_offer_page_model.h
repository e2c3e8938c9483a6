#pragma once

#include "core/clock.h"
#include "data/db/tables/restock_tables.h"
#include "domain/restock_offer.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"
#include "ui/restock/offer_seller_card_model.h"
#include "ui/restock/restock_offer_list_model.h"

#include <QCoro/QCoroTask>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
struct DeviceIdentity;

// One restock offer in full, where the owner accepts or declines it. Everything shown
// follows the watched row and lines and one clock reading taken when either changes; an
// answer is confirmed in a dialog, stored with its outbox event and told in a notice.
class RestockOfferPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString quoteId READ quoteId WRITE setQuoteId NOTIFY changed)

    Q_PROPERTY(bool hasRow READ hasRow NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summary READ summary NOTIFY changed)
    Q_PROPERTY(QString timeLine READ timeLine NOTIFY changed)
    Q_PROPERTY(QString chip READ chip NOTIFY changed)
    Q_PROPERTY(QString chipTone READ chipTone NOTIFY changed)
    Q_PROPERTY(bool expiredShown READ expiredShown NOTIFY changed)
    Q_PROPERTY(QString decisionText READ decisionText NOTIFY changed)
    Q_PROPERTY(bool canAccept READ canAccept NOTIFY changed)
    Q_PROPERTY(bool canDecline READ canDecline NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)
    Q_PROPERTY(tavelko::RestockOfferLineListModel* lines READ lines CONSTANT)
    Q_PROPERTY(tavelko::OfferSellerCardModel* seller READ seller CONSTANT)

public:
    explicit RestockOfferPageModel(QObject* parent = nullptr);
    RestockOfferPageModel(Container& container, QObject* parent = nullptr);
    ~RestockOfferPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString quoteId() const { return quoteId_; }
    void setQuoteId(const QString& quoteId);

    bool hasRow() const { return row_.has_value(); }
    const std::optional<db::RestockQuoteRow>& row() const { return row_; }
    QString title() const;
    QString summary() const;
    QString timeLine() const;
    QString chip() const;
    QString chipTone() const;
    bool expiredShown() const;
    QString decisionText() const;
    OfferActions actions() const;
    bool ownerDevice() const;
    bool canAccept() const { return !busy_ && ownerDevice() && actions().accept; }
    bool canDecline() const { return !busy_ && ownerDevice() && actions().decline; }
    bool busy() const { return busy_; }
    QString notice() const { return notice_; }
    RestockOfferLineListModel* lines() const { return lines_; }
    OfferSellerCardModel* seller() const { return seller_; }

    Q_INVOKABLE void accept() { answer(true); }
    Q_INVOKABLE void decline() { answer(false); }
    Q_INVOKABLE void dismissNotice() { setNotice({}); }
    QCoro::Task<void> answerAsync(bool accept);

Q_SIGNALS:
    void noticeChanged();

private:
    void textsSet() override;
    void answer(bool accept);
    void follow();
    void refresh();
    void setBusy(bool busy);
    void setNotice(const QString& text);
    OfferStatus effectiveStatus() const;

    NowMillis clock_;
    int pageId_ = -1;
    QString quoteId_;
    qint64 now_ = 0;
    bool busy_ = false;
    QString notice_;
    std::optional<db::RestockQuoteRow> row_;
    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::optional<db::RestockQuoteRow>>> rowLive_;
    std::shared_ptr<Live<std::vector<db::RestockQuoteLineRow>>> linesLive_;
    std::vector<Subscription> subs_;
    Subscription identitySub_;
    RestockOfferLineListModel* lines_;
    OfferSellerCardModel* seller_;
};

}  // namespace tavelko
