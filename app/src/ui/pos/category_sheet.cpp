#include "ui/pos/category_sheet.h"

#include "domain/catalog.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "providers/page_stack.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"

#include <QVariantMap>

namespace tavelko {

namespace {
const QString kCurrent = QStringLiteral("current");
}

QCoro::Task<std::optional<QString>> showCategorySheet(Container& container, std::optional<QString> current) {
    // The stack goes with the container: an answer that comes as it goes counts for nothing.
    QPointer<PageStack> pages = &container.read(pageStackProvider);
    QVariantMap payload;
    if (current) payload.insert(kCurrent, *current);
    const QVariant answer = co_await pages->show(views::categorySheet, payload);
    if (!pages || !answer.isValid() || answer.typeId() != QMetaType::QString) co_return std::nullopt;
    const QString code = answer.toString();
    // Only a group of the catalogue is an answer.
    if (!isProductCategory(code) || findCategory(code)->parentCode) co_return std::nullopt;
    co_return code;
}

std::optional<QString> categorySheetTicked(const std::optional<QString>& current) {
    if (!current || !isProductCategory(*current)) return std::nullopt;
    return categoryGroupOf(*current);
}

CategorySheetModel::CategorySheetModel(QObject* parent) : CategorySheetModel(uiContainer(), parent) {}

CategorySheetModel::CategorySheetModel(Container& container, QObject* parent)
    : KeyedListModel(parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::categorySheet)) {
    connect(page_.get(), &ShownPage::openChanged, this, &CategorySheetModel::openChanged);
    connect(page_.get(), &ShownPage::openChanged, this, &CategorySheetModel::rebuild);
    rebuild();
}

CategorySheetModel::~CategorySheetModel() = default;

void CategorySheetModel::setTexts(AppLocalizations* texts) {
    if (texts_ == texts) return;
    texts_ = texts;
    rebuild();
    Q_EMIT textsChanged();
}

bool CategorySheetModel::isOpen() const { return page_->isOpen(); }

void CategorySheetModel::rebuild() {
    const AppLocalizations& t = texts_ ? *texts_ : englishTexts();
    std::optional<QString> current;
    const QVariant v = page_->payload().value(kCurrent);
    if (v.isValid()) current = v.toString();
    const std::optional<QString> ticked = categorySheetTicked(current);
    std::vector<CategorySheetRow> rows;
    for (const ProductCategory& group : topLevelCategories()) {
        rows.push_back({group.code, categoryNameOf(group.code, t), categoryExampleIn(t, group.code).value_or(QString()),
                        ticked == group.code});
    }
    setRows(std::move(rows));
}

void CategorySheetModel::pick(const QString& code) { page_->answer(code); }

void CategorySheetModel::dismiss() { page_->dismiss(); }

QHash<int, QByteArray> CategorySheetModel::roleNames() const {
    return {{CodeRole, "code"}, {NameRole, "name"}, {ExampleRole, "example"}, {SelectedRole, "selected"}};
}

QVariant CategorySheetModel::roleData(const CategorySheetRow& row, int role) const {
    switch (role) {
        case CodeRole: return row.code;
        case Qt::DisplayRole:
        case NameRole: return row.name;
        case ExampleRole: return row.example;
        case SelectedRole: return row.selected;
        default: return {};
    }
}

}  // namespace tavelko
