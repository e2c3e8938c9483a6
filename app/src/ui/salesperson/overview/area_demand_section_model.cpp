#include "ui/salesperson/overview/area_demand_section_model.h"

#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/overview_text.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "providers/salesperson_map_controller.h"
#include "providers/ui_container.h"
#include "ui/salesperson/notices/feed_problem_text.h"
#include "ui/salesperson/overview/overview_values.h"

#include <QPointer>

#include <algorithm>

namespace tavelko {

std::vector<AreaDemandRow> areaDemandRows(const AreaDemand& demand, const std::optional<QString>& category,
                                          const AppLocalizations& texts) {
    const auto& t = texts.salespersonCards();
    std::vector<const AreaDemandProduct*> shown;
    for (const auto& p : demand.products)
        if (!category || p.categoryCode == *category) shown.push_back(&p);
    qint64 top = 0;
    for (const auto* p : shown) top = std::max(top, p->shopsShort);
    std::vector<AreaDemandRow> out;
    out.reserve(shown.size());
    for (const auto* p : shown) {
        out.push_back({p->name, p->unitType, QString::number(p->shopsShort), t.ocShops(p->shopsShort),
                       t.ocAbout(quantityText(p->quantityNeeded, p->unitType)), barShare(p->shopsShort, top)});
    }
    return out;
}

QHash<int, QByteArray> AreaChipListModel::roleNames() const {
    return {{KeyRole, "key"}, {CodeRole, "code"}, {LabelRole, "label"}, {SelectedRole, "selected"}};
}

QVariant AreaChipListModel::roleData(const AreaChip& row, int role) const {
    switch (role) {
        case KeyRole:
            return row.code.isEmpty() ? QStringLiteral("area-chip-all") : QStringLiteral("area-chip-") + row.code;
        case CodeRole: return row.code;
        case LabelRole: return row.label;
        case SelectedRole: return row.selected;
        default: return {};
    }
}

QHash<int, QByteArray> AreaDemandListModel::roleNames() const {
    return {{KeyRole, "key"},
            {ShopsKeyRole, "shopsKey"},
            {NameRole, "name"},
            {ShopsShortRole, "shopsShort"},
            {ShopsTextRole, "shopsText"},
            {AboutTextRole, "aboutText"},
            {ShareRole, "share"}};
}

QVariant AreaDemandListModel::roleData(const AreaDemandRow& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("area-row-") + row.name + u'-' + row.unitType;
        case ShopsKeyRole: return QStringLiteral("area-shops-") + row.name;
        case NameRole: return row.name;
        case ShopsShortRole: return row.shopsShort;
        case ShopsTextRole: return row.shopsText;
        case AboutTextRole: return row.aboutText;
        case ShareRole: return row.share;
        default: return {};
    }
}

AreaDemandSectionModel::AreaDemandSectionModel(QObject* parent) : AreaDemandSectionModel(uiContainer(), parent) {}

AreaDemandSectionModel::AreaDemandSectionModel(Container& container, QObject* parent)
    : ViewModel(container, parent), chips_(this), rows_(this) {
    entry_ = watchLive(container, areaDemandProvider);
    QPointer<AreaDemandSectionModel> self(this);
    entryWatch_ = entry_->subscribe([self](const auto&) {
        if (self) self->take();
    });
    // A new session's map comes with its own count.
    mapRebuilt_ = container.read(salespersonMapProvider).onRebuilt([self] {
        if (self) self->watchMap();
    });
    watchMap();
    take();
}

AreaDemandSectionModel::~AreaDemandSectionModel() {
    // The subscriptions end before the entry they watch.
    entryWatch_.reset();
    mapWatch_.reset();
    mapRebuilt_.reset();
}

void AreaDemandSectionModel::watchMap() {
    mapWatch_.reset();
    // Only a map the Live tab already made: watching the count must not start the live list.
    auto& scoped = container().read(salespersonMapProvider);
    if (!scoped.built()) {
        takeMatching(std::nullopt);
        return;
    }
    auto map = scoped.shared();
    auto countOf = [](const MapState& state) {
        return state.pins ? std::optional<qint64>(state.pins->matchingShopCount) : std::nullopt;
    };
    QPointer<AreaDemandSectionModel> self(this);
    mapWatch_ = map->subscribe([self, countOf](const MapState& state) {
        if (self) self->takeMatching(countOf(state));
    });
    takeMatching(countOf(map->state()));
}

void AreaDemandSectionModel::takeMatching(std::optional<qint64> matching) {
    if (matching == matching_) return;
    matching_ = matching;
    Q_EMIT changed();
}

void AreaDemandSectionModel::setWide(bool wide) {
    if (wide == wide_) return;
    wide_ = wide;
    Q_EMIT changed();
}

void AreaDemandSectionModel::textsSet() { take(); }

const AreaDemand* AreaDemandSectionModel::demand() const {
    if (!entry_ || entry_->failed() || !entry_->value()) return nullptr;
    const auto& load = *entry_->value();
    return load.problem || !load.value ? nullptr : &*load.value;
}

std::optional<QString> AreaDemandSectionModel::selected() const {
    const AreaDemand* d = demand();
    if (!d || !chosen_ || !d->categories().contains(*chosen_)) return std::nullopt;
    return chosen_;
}

void AreaDemandSectionModel::take() {
    const AreaDemand* d = demand();
    std::vector<AreaChip> chips;
    if (d && chipsShown()) {
        const auto current = selected();
        chips.push_back({QString(), t().salespersonCards().ocAllItems(), !current});
        for (const QString& code : d->categories()) chips.push_back({code, categoryNameOf(code, t()), current == code});
    }
    chips_.show(std::move(chips));
    rows_.show(d ? areaDemandRows(*d, selected(), t()) : std::vector<AreaDemandRow>{});
    Q_EMIT changed();
}

void AreaDemandSectionModel::choose(const QString& code) {
    chosen_ = code.isEmpty() ? std::nullopt : std::optional<QString>(code);
    take();
}

void AreaDemandSectionModel::retry() { markAreaDemandStale(container()); }

AreaDemandSectionModel::Phase AreaDemandSectionModel::phase() const {
    if (entry_->failed()) return Phase::Error;
    const auto& load = entry_->value();
    if (!load) return Phase::Loading;
    if (load->problem) return Phase::Error;
    if (!load->value) return Phase::Hidden;
    return Phase::Shown;
}

QString AreaDemandSectionModel::problemText() const {
    if (phase() != Phase::Error) return {};
    const auto& load = entry_->value();
    // A load that failed reads as an unavailable server.
    const FeedProblem problem = !entry_->failed() && load && load->problem ? *load->problem : FeedProblem{};
    return tavelko::problemText(t(), problem);
}

bool AreaDemandSectionModel::problemOffline() const {
    const auto& load = entry_->value();
    return !entry_->failed() && load && isOfflineProblem(load->problem);
}

bool AreaDemandSectionModel::hasProducts() const {
    const AreaDemand* d = demand();
    return d && !d->products.empty();
}

bool AreaDemandSectionModel::chipsShown() const {
    const AreaDemand* d = demand();
    return d && !d->products.empty() && d->categories().size() >= 2;
}

QString AreaDemandSectionModel::title() const {
    return wide_ ? t().salespersonCards().ocAreaTitleWide() : t().salespersonCards().ocAreaTitle();
}

QString AreaDemandSectionModel::headerNote() const { return t().salespersonCards().ocShopsShort(); }

QString AreaDemandSectionModel::emptyText() const { return t().salespersonCards().ocAreaEmpty(); }

QString AreaDemandSectionModel::cutText() const {
    const AreaDemand* d = demand();
    if (!d || !d->truncated) return {};
    return t().salespersonCards().ocAreaCut(qint64(d->products.size()), d->productsTotal);
}

QString AreaDemandSectionModel::amountsNote() const { return t().salespersonCards().ocAreaAmounts(); }

QString AreaDemandSectionModel::shareNote() const {
    return wide_ ? t().salespersonCards().ocAreaShareWide() : t().salespersonCards().ocAreaShare();
}

QString AreaDemandSectionModel::shopsTileLabel() const { return t().salespersonCards().ocShopsShortNow(); }

QString AreaDemandSectionModel::shopsTileValue() const {
    const AreaDemand* d = demand();
    if (!d) return {};
    if (matching_ && *matching_ >= d->shopsTotal)
        return t().salespersonCards().ocShopsOfNearby(d->shopsTotal, *matching_);
    return QString::number(d->shopsTotal);
}

QString AreaDemandSectionModel::shopsTileNote() const {
    const AreaDemand* d = demand();
    return d ? t().salespersonCards().ocOnItemsYouSupply(d->productsTotal) : QString();
}

QString AreaDemandSectionModel::gapLabel() const { return t().salespersonCards().ocBiggestGap(); }

QString AreaDemandSectionModel::gapName() const {
    const AreaDemand* d = demand();
    return d && !d->products.empty() ? d->products.front().name : QString();
}

QString AreaDemandSectionModel::gapDetail() const {
    const AreaDemand* d = demand();
    if (!d || d->products.empty()) return {};
    const AreaDemandProduct& first = d->products.front();
    return t().salespersonCards().ocShopsAbout(first.shopsShort, quantityText(first.quantityNeeded, first.unitType));
}

}  // namespace tavelko
