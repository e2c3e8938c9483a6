#include "ui/pos/category_filter_model.h"

#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/texts/common_texts.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/pos/category_filter.h"

#include <QStringList>

namespace tavelko {

CategoryFilterModel::CategoryFilterModel(QObject* parent) : CategoryFilterModel(uiContainer(), parent) {}

CategoryFilterModel::CategoryFilterModel(Container& container, QObject* parent)
    : KeyedListModel(parent), container_(container) {
    auto& chosen = container_.read(posCategoryProvider);
    chosen_ = chosen.get();
    QPointer<CategoryFilterModel> self(this);
    chosenSub_ = chosen.subscribe([self](const std::optional<QString>& value) {
        if (!self) return;
        self->chosen_ = value;
        self->rebuild();
    });
    counts_ = watchLive(container_, posCategoryCountsProvider);
    countsSub_ = counts_->subscribe([self](const std::optional<std::map<QString, qint64>>& value) {
        if (!self) return;
        self->countMap_ = value.value_or(std::map<QString, qint64>{});
        self->rebuild();
    });
    countMap_ = counts_->valueOr({});
    rebuild();
}

CategoryFilterModel::~CategoryFilterModel() = default;

void CategoryFilterModel::setTexts(AppLocalizations* texts) {
    if (texts_ == texts) return;
    texts_ = texts;
    rebuild();
    Q_EMIT textsChanged();
}

const AppLocalizations& CategoryFilterModel::t() const { return texts_ ? *texts_ : englishTexts(); }

qint64 CategoryFilterModel::totalCount() const { return categoryCountShown(countMap_, QString(), false); }

QString CategoryFilterModel::countText() const {
    return t().common().itemCount(categoryCountShown(countMap_, chosen(), chosen_.has_value()));
}

QString CategoryFilterModel::totalText() const { return t().common().itemCount(totalCount()); }

void CategoryFilterModel::rebuild() {
    QStringList codes;
    for (const auto& [code, n] : countMap_) {
        if (n > 0) codes.push_back(code);
    }
    std::vector<CategoryChip> rows;
    for (const QString& group : orderedCategoryCodes(codes)) {
        const auto it = countMap_.find(group);
        rows.push_back({group, categoryNameIn(t(), group).value_or(group), posCategoryIcon(group),
                        it == countMap_.end() ? 0 : it->second, chosen_ == group});
    }
    setRows(std::move(rows));
    Q_EMIT stateChanged();
}

void CategoryFilterModel::choose(const QString& code) {
    container_.read(posCategoryProvider).set(code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    container_.read(browseLimitProvider).set(50);
}

QHash<int, QByteArray> CategoryFilterModel::roleNames() const {
    return {{CodeRole, "code"},   {LabelRole, "label"},         {IconRole, "glyph"},
            {CountRole, "count"}, {CountTextRole, "countText"}, {SelectedRole, "selected"}};
}

QVariant CategoryFilterModel::roleData(const CategoryChip& row, int role) const {
    switch (role) {
        case CodeRole: return row.code;
        case Qt::DisplayRole:
        case LabelRole: return row.label;
        case IconRole: return row.icon;
        case CountRole: return row.count;
        case CountTextRole: return QString::number(row.count);
        case SelectedRole: return row.selected;
        default: return {};
    }
}

}  // namespace tavelko
