#pragma once

#include "domain/salesperson/overview_records.h"

#include <QtQml/qqmlregistration.h>
#include <QMetaType>
#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace tavelko {

// The records the overview screen hands to its cards, as QML carries them from one property
// to the next (a `var`). Each shares what it holds: copying one copies a pointer.

// A parsed overview; empty until the screen has one.
class OverviewValue {
    Q_GADGET
    QML_VALUE_TYPE(overviewValue)
    Q_PROPERTY(bool present READ present CONSTANT)

public:
    OverviewValue() = default;
    explicit OverviewValue(SalespersonOverview overview);
    explicit OverviewValue(std::shared_ptr<const SalespersonOverview> overview);

    bool present() const { return overview_ != nullptr; }
    // Nothing when empty.
    const SalespersonOverview* get() const { return overview_.get(); }

    bool operator==(const OverviewValue& other) const { return overview_ == other.overview_; }

private:
    std::shared_ptr<const SalespersonOverview> overview_;
};

// Shops of an overview in the server's order: the top shops or the stopped ones.
class OverviewShopsValue {
    Q_GADGET
    QML_VALUE_TYPE(overviewShopsValue)
    Q_PROPERTY(int count READ count CONSTANT)

public:
    OverviewShopsValue() = default;
    explicit OverviewShopsValue(std::vector<OverviewShop> shops);

    int count() const { return shops_ ? int(shops_->size()) : 0; }
    const std::vector<OverviewShop>& shops() const;

    bool operator==(const OverviewShopsValue& other) const { return shops_ == other.shops_; }

private:
    std::shared_ptr<const std::vector<OverviewShop>> shops_;
};

// The decline counts of a window; empty when the server sent none.
class DeclineCountsValue {
    Q_GADGET
    QML_VALUE_TYPE(declineCountsValue)
    Q_PROPERTY(bool present READ present CONSTANT)

public:
    DeclineCountsValue() = default;
    explicit DeclineCountsValue(std::optional<DeclineReasonCounts> counts) : counts_(counts) {}

    bool present() const { return counts_.has_value(); }
    const std::optional<DeclineReasonCounts>& counts() const { return counts_; }

    bool operator==(const DeclineCountsValue&) const = default;

private:
    std::optional<DeclineReasonCounts> counts_;
};

// The filled share of a bar: 0 when `top` is 0, else value / top (BlueBar holds it within 0 … 1).
double barShare(qint64 value, qint64 top);

// The shops with an order value above 0, and the stopped ones, in the server's order.
std::vector<OverviewShop> topShopsOf(const SalespersonOverview& overview);

// The same choices for QML, as the singleton OverviewCards.
class OverviewCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit OverviewCards(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE static tavelko::OverviewShopsValue topShops(const tavelko::OverviewValue& overview);
    Q_INVOKABLE static tavelko::OverviewShopsValue stoppedShops(const tavelko::OverviewValue& overview);
};

}  // namespace tavelko

Q_DECLARE_METATYPE(tavelko::OverviewValue)
Q_DECLARE_METATYPE(tavelko::OverviewShopsValue)
Q_DECLARE_METATYPE(tavelko::DeclineCountsValue)
