#pragma once

#include "core/observable.h"
#include "domain/salesperson/feed_records.h"
#include "providers/quote_controllers.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QAbstractItemModel>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;
class PageStack;
class PosMessages;
class SessionController;

// One draft line as its card shows it. The card's place in the draft is its row number.
struct ComposeLineRow {
    int index = 0;
    QString productName;
    // "In stock 3 kg · alert at 5 kg"
    QString stockLine;
    bool selected = false;
    QString quantityText;
    QString priceText;
    // "kg", "pcs"
    QString unit;
    // "Price per kg"
    QString priceLabel;
    // Empty unless errors are shown and the field has an issue.
    QString quantityError;
    QString priceError;
    // "Line total ₹105.00", or empty when the ticked line has no total (or is not ticked).
    QString lineTotal;
    bool operator==(const ComposeLineRow&) const = default;
};

// The cards of a compose state, in draft order, written in one language.
std::vector<ComposeLineRow> composeLineRows(const QuoteComposeState& state, const DraftCheck& check,
                                            const AppLocalizations& texts);

class ComposeLineListModel : public KeyedListModel<ComposeLineRow, int> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        ProductNameRole,
        StockLineRole,
        SelectedRole,
        QuantityTextRole,
        PriceTextRole,
        UnitRole,
        PriceLabelRole,
        QuantityErrorRole,
        PriceErrorRole,
        LineTotalRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<ComposeLineRow> rows) { setRows(std::move(rows)); }

protected:
    int keyOf(const ComposeLineRow& row) const override { return row.index; }
    QVariant roleData(const ComposeLineRow& row, int role) const override;
};

// The quote compose page: one shop's low items as ticked lines with a quantity and a price,
// the checks of what was typed, and the send. The page holds one compose controller of its
// own for as long as it is open; once the server took the quote the page says so and closes
// with it. It closes, with everything opened over it, as soon as the session is no longer
// the salesperson's.
class QuoteComposePageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    // The problem of the last send, empty when there is none; its two buttons only while locked.
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool locked READ locked NOTIFY changed)
    Q_PROPERTY(bool sending READ sending NOTIFY changed)
    // Lines can be ticked and typed into.
    Q_PROPERTY(bool editable READ editable NOTIFY changed)
    // "30 items · ₹0.00"
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    // The draft's issue, empty when none is to be shown.
    Q_PROPERTY(QString issueText READ issueText NOTIFY changed)
    Q_PROPERTY(QAbstractItemModel* lines READ lines CONSTANT)
public:
    explicit QuoteComposePageModel(QObject* parent = nullptr);
    QuoteComposePageModel(Container& container, QObject* parent = nullptr);
    ~QuoteComposePageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString title() const;
    QString problemText() const;
    bool locked() const;
    bool sending() const;
    bool editable() const;
    QString totalText() const;
    QString issueText() const;
    ComposeLineListModel* lines() const { return lines_; }
    // The page's own controller; none before the page is known or after it closed.
    QuoteComposeController* controller() const { return controller_.get(); }

    // Only digits and points are kept of what was typed or pasted.
    Q_INVOKABLE void setSelected(int index, bool value);
    Q_INVOKABLE void setQuantity(int index, const QString& text);
    Q_INVOKABLE void setPrice(int index, const QString& text);
    // "Send quote" and "Try again": the same quote, under the same id.
    Q_INVOKABLE void send();
    Q_INVOKABLE void startOver();

protected:
    void textsSet() override;

private:
    void follow(const QuoteComposeState& state);
    void showRows();
    void followSession();
    void followStack();
    void release();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<PosMessages> messages_;
    int pageId_ = -1;
    std::shared_ptr<QuoteComposeController> controller_;
    Subscription stateSub_;
    Subscription sessionSub_;
    // The state shown, and its checks.
    std::optional<QuoteComposeState> state_;
    DraftCheck check_;
    QString shopName_;
    bool announced_ = false;
    bool closing_ = false;
    ComposeLineListModel* lines_;
};

}  // namespace tavelko
