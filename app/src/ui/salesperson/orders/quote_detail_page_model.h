#pragma once

#include "core/observable.h"
#include "providers/quote_controllers.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/orders/sent_quote_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace tavelko {

class PageStack;
class SessionController;

// One sent quote's page: what the sent list holds for its id, read again at every change
// of the list with the clock as it reads then, and its withdrawal. It never loads a quote
// itself. When the session is no longer the salesperson's, every open page goes.
class QuoteDetailPageModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString quoteId READ quoteId WRITE setQuoteId NOTIFY changed)
    // The quote is in the list.
    Q_PROPERTY(bool found READ found NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString summaryText READ summaryText NOTIFY changed)
    Q_PROPERTY(QString sentText READ sentText NOTIFY changed)
    Q_PROPERTY(QString statusText READ statusText NOTIFY changed)
    // Empty unless the quote is still open.
    Q_PROPERTY(QString openUntilText READ openUntilText NOTIFY changed)
    Q_PROPERTY(bool canCancel READ canCancel NOTIFY changed)
    // A withdrawal of this quote waits for the server.
    Q_PROPERTY(bool cancelling READ cancelling NOTIFY changed)
    Q_PROPERTY(tavelko::QuoteLineListModel* lines READ lines CONSTANT)
public:
    explicit QuoteDetailPageModel(QObject* parent = nullptr);
    QuoteDetailPageModel(Container& container, QObject* parent = nullptr);
    ~QuoteDetailPageModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    QString quoteId() const { return quoteId_; }
    void setQuoteId(const QString& id);
    bool found() const { return quote_.has_value(); }
    QString title() const;
    QString summaryText() const;
    QString sentText() const;
    QString statusText() const;
    QString openUntilText() const;
    bool canCancel() const;
    bool cancelling() const;
    QuoteLineListModel* lines() const { return lines_; }

    // "Withdraw quote": asks first, then withdraws and says how it ended. Nothing while the
    // question is up or this quote's withdrawal runs.
    Q_INVOKABLE void cancel();
    QCoro::Task<void> cancelAsync();

protected:
    void textsSet() override;

private:
    void watch();
    void show(const SentQuotesState& state);
    void rebuild();
    void followSession();

    std::shared_ptr<SessionController> session_;
    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<SentQuotesController> controller_;
    Subscription changes_;
    Subscription rebuilt_;
    Subscription sessionSub_;
    SentQuotesState state_;
    int pageId_ = -1;
    QString quoteId_;
    std::optional<SentQuote> quote_;
    QDateTime now_;
    bool asking_ = false;
    bool closing_ = false;
    QuoteLineListModel* lines_;
};

}  // namespace tavelko
