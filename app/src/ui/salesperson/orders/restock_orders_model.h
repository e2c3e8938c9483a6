#pragma once

#include "core/observable.h"
#include "providers/quote_controllers.h"
#include "ui/common/view_model.h"
#include "ui/salesperson/orders/sent_quote_rows.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

namespace tavelko {

// The Restock Orders tab: what its body shows for the sent list's state, the cards of the
// quotes, and the salesperson's taps turned into calls on the sent list's controller. Made
// anew each time the tab opens; right after, it reloads a list that is a minute old.
class RestockOrdersModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
public:
    enum Body { Inactive, Loading, Problem, Loaded };
    Q_ENUM(Body)

private:
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool wide READ wide NOTIFY changed)
    Q_PROPERTY(Body body READ body NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(bool stale READ stale NOTIFY changed)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY changed)
    Q_PROPERTY(bool showLoadMore READ showLoadMore NOTIFY changed)
    // The list's problem as its sentence, empty when none, and whether it is the offline one;
    // with when the list still shown was loaded (ms since the epoch, or undefined).
    Q_PROPERTY(QString problemText READ problemText NOTIFY changed)
    Q_PROPERTY(bool problemOffline READ problemOffline NOTIFY changed)
    Q_PROPERTY(QVariant loadedAtMs READ loadedAtMs NOTIFY changed)
    Q_PROPERTY(tavelko::SentQuoteListModel* quotes READ quotes CONSTANT)

public:
    explicit RestockOrdersModel(QObject* parent = nullptr);
    RestockOrdersModel(Container& container, QObject* parent = nullptr);
    ~RestockOrdersModel() override;

    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool wide() const;
    Body body() const;
    QString title() const;
    bool loading() const { return state_.loading; }
    bool empty() const { return state_.quotes.empty(); }
    bool stale() const { return state_.problem.has_value(); }
    bool loadingMore() const { return state_.loadingMore; }
    bool showLoadMore() const { return state_.nextCursor && !state_.loadingMore; }
    QString problemText() const;
    bool problemOffline() const;
    QVariant loadedAtMs() const;
    SentQuoteListModel* quotes() const { return quotes_; }

    Q_INVOKABLE void refresh();
    Q_INVOKABLE void loadMore();
    // A card's tap: the quote's page.
    Q_INVOKABLE void open(const QString& quoteId);

protected:
    void textsSet() override;

private:
    void watch();
    void letGo();
    void show(const SentQuotesState& state);
    void rebuild();
    void refreshIfStale();
    template <class Fn>
    void run(Fn call);

    std::shared_ptr<SentQuotesController> controller_;
    Subscription changes_;
    Subscription rebuilt_;
    SentQuotesState state_;
    bool opening_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
    SentQuoteListModel* quotes_;
};

}  // namespace tavelko
