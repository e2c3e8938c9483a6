#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;

// What the list takes of a product's running-out forecast: the stock the forecast was made
// for (milli-units) and the days left as a text with one decimal.
struct LowStockForecast {
    qint64 stock = 0;
    std::optional<QString> daysLeft;
    bool operator==(const LowStockForecast&) const = default;
};

// One row of the low-stock list: the product and its forecast, if any.
struct LowStockRow {
    db::ShopProductRow product;
    std::optional<LowStockForecast> running;
    bool operator==(const LowStockRow&) const = default;
};

// The shop's products at or under their alert level, in the order the database gives,
// following every stock change. On the owner's device each row offers Stock IN and, when
// the server's running-out forecast is given, a days-left badge.
class LowStockListModel : public KeyedListModel<LowStockRow> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tavelko::AppLocalizations* texts READ texts WRITE setTexts NOTIFY textsChanged)
    // Product id -> {stock, daysLeft} of the server's running-out forecast; null or undefined
    // for none. An empty map is a forecast in which nothing runs out.
    Q_PROPERTY(QVariant runningOut READ runningOutMap WRITE setRunningOutMap NOTIFY stateChanged)
    Q_PROPERTY(Phase phase READ phase NOTIFY stateChanged)
    Q_PROPERTY(bool owner READ owner NOTIFY stateChanged)
    Q_PROPERTY(bool showDays READ showDays NOTIFY stateChanged)
    // The notice after a Stock IN; empty when none is shown.
    Q_PROPERTY(QString notice READ notice NOTIFY noticeChanged)

public:
    enum class Phase { SignedOut, Empty, Rows };
    Q_ENUM(Phase)

    enum Role {
        ProductIdRole = Qt::UserRole + 1,
        TitleRole,
        StockTextRole,
        StockOutRole,
        AlertTextRole,
        PhoneLineRole,
        BadgeKeyRole,
        BadgeLookRole,
        BadgeDaysRole,
    };
    Q_ENUM(Role)

    explicit LowStockListModel(QObject* parent = nullptr);
    LowStockListModel(Container& container, QObject* parent = nullptr);
    ~LowStockListModel() override;

    AppLocalizations* texts() const { return texts_; }
    void setTexts(AppLocalizations* texts);
    QVariant runningOutMap() const;
    void setRunningOutMap(const QVariant& map);
    // The forecast by product id, or nothing when there is none.
    void setRunningOut(std::optional<std::map<QString, LowStockForecast>> runningOut);

    Phase phase() const;
    bool owner() const;
    bool showDays() const { return owner() && runningOut_.has_value(); }
    QString notice() const { return notice_; }

    QHash<int, QByteArray> roleNames() const override;

    // The badge's look of one row ("none", "out", "underOne", "soon", "fine"): nothing to
    // show without a forecast, without days, or once this device's stock differs from the
    // forecast's; out when the forecast's stock is gone; otherwise by the days: under 1.0,
    // 1.0 to 7.0, above 7.0.
    static QString badgeLook(const std::optional<LowStockForecast>& running, qint64 stockMilli);

    Q_INVOKABLE void openProduct(const QString& productId);
    Q_INVOKABLE void stockIn(const QString& productId);
    Q_INVOKABLE void clearNotice();

Q_SIGNALS:
    void textsChanged();
    void stateChanged();
    void noticeChanged();

protected:
    QString keyOf(const LowStockRow& row) const override { return row.product.id; }
    QVariant roleData(const LowStockRow& row, int role) const override;

private:
    const AppLocalizations& t() const;
    void rebuild();
    QCoro::Task<void> stockInAsync(db::ShopProductRow product);

    Container& container_;
    std::shared_ptr<Live<std::vector<db::ShopProductRow>>> lowStock_;
    Subscription lowStockSub_;
    Subscription shopSub_;
    Subscription identitySub_;
    AppLocalizations* texts_ = nullptr;
    std::optional<std::map<QString, LowStockForecast>> runningOut_;
    QString notice_;
};

}  // namespace tavelko
