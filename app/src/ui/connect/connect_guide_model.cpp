#include "ui/connect/connect_guide_model.h"

#include "l10n/app_localizations.h"
#include "l10n/texts/connect_texts.h"
#include "providers/page_stack.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"
#include "ui/theme/bold_markup.h"

#include <QVariantMap>

#include <array>

namespace tavelko {

namespace {
// The fixes by their own numbers, in the order shown: a fix keeps its number (its key)
// whatever its place.
constexpr std::array<int, 4> kFixes{1, 2, 5, 6};
}  // namespace

ConnectGuideLayout connectGuideLayout(qreal width) {
    if (width >= 900) return {30, true, true, 16, 3};
    if (width >= 600) return {16, false, false, 12, 2};
    return {16, false, false, 12, 1};
}

std::vector<ConnectFixCell> connectFixCells(int perRow) {
    perRow = std::max(perRow, 1);
    std::vector<ConnectFixCell> cells;
    for (int i = 0; i < int(kFixes.size()); ++i) cells.push_back({kFixes[size_t(i)], i + 1});
    while (cells.size() % size_t(perRow) != 0) cells.push_back({});
    return cells;
}

QCoro::Task<void> openConnectGuide(std::shared_ptr<PageStack> pages) {
    if (!pages) co_return;
    co_await pages->show(views::connectGuide);
}

ConnectGuideModel::ConnectGuideModel(QObject* parent) : ConnectGuideModel(uiContainer(), parent) {}

ConnectGuideModel::ConnectGuideModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::connectGuide)) {}

ConnectGuideModel::~ConnectGuideModel() = default;

void ConnectGuideModel::close() { page_->dismiss(); }

void ConnectGuideModel::setWidth(qreal width) {
    if (width == width_) return;
    width_ = width;
    layout_ = connectGuideLayout(width);
    Q_EMIT changed();
}

QString ConnectGuideModel::fixText(int shown, const QString& title, const QString& text) {
    return boldMarkup(QStringLiteral("**") + QString::number(shown) + QStringLiteral(". ") + title +
                      QStringLiteral("**")) +
           QStringLiteral("<br>") + boldMarkup(text);
}

QVariantList ConnectGuideModel::fixCells() const {
    const ConnectTexts& c = t().connect();
    QVariantList out;
    int empty = 0;
    for (const ConnectFixCell& cell : connectFixCells(layout_.fixesPerRow)) {
        QString title;
        QString text;
        switch (cell.ownNumber) {
            case 1: title = c.cgFix1Title(), text = c.cgFix1Text(); break;
            case 2: title = c.cgFix2Title(), text = c.cgFix2Text(); break;
            case 5: title = c.cgFix5Title(), text = c.cgFix5Text(); break;
            case 6: title = c.cgFix6Title(), text = c.cgFix6Text(); break;
            default: break;
        }
        const bool isEmpty = cell.ownNumber == 0;
        out.append(QVariantMap{{QStringLiteral("key"), isEmpty ? QStringLiteral("guide-fix-empty-%1").arg(++empty)
                                                               : QStringLiteral("guide-fix-%1").arg(cell.ownNumber)},
                               {QStringLiteral("text"), isEmpty ? QString() : fixText(cell.shown, title, text)},
                               {QStringLiteral("empty"), isEmpty}});
    }
    return out;
}

}  // namespace tavelko
