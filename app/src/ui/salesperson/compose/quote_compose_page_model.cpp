#include "ui/salesperson/compose/quote_compose_page_model.h"

#include "core/async.h"
#include "data/session/session_controller.h"
#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/restock_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/salesperson_compose_texts.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/quote_providers.h"
#include "providers/session_providers.h"
#include "providers/ui_container.h"
#include "ui/common/amount_field_text.h"
#include "ui/salesperson/compose/quote_compose_opener.h"
#include "ui/salesperson/compose/quote_compose_text.h"
#include "ui/salesperson/notices/pages_closer.h"

#include <QPointer>
#include <QVariant>

#include <algorithm>

namespace tavelko {

// --- the cards ---

std::vector<ComposeLineRow> composeLineRows(const QuoteComposeState& state, const DraftCheck& check,
                                            const AppLocalizations& texts) {
    const SalespersonComposeTexts& t = texts.salespersonCompose();
    std::vector<ComposeLineRow> rows;
    rows.reserve(state.draft.size());
    for (size_t i = 0; i < state.draft.size(); ++i) {
        const DraftLine& line = state.draft[i];
        const LineCheck lineCheck = i < check.lines.size() ? check.lines[i] : LineCheck{};
        ComposeLineRow row;
        row.index = static_cast<int>(i);
        row.productName = line.item.productName;
        row.unit = unitLabel(line.item.unitType);
        row.stockLine = t.qcStockLine(formatQuantityIn(line.item.availableMilli, line.item.unitType),
                                      formatQuantityIn(line.item.thresholdMilli, line.item.unitType));
        row.selected = line.selected;
        row.quantityText = line.quantityText;
        row.priceText = line.priceText;
        row.priceLabel = t.qcPricePer(row.unit);
        if (state.showErrors && line.selected) {
            if (lineCheck.quantityIssue) row.quantityError = issueText(texts, *lineCheck.quantityIssue, false);
            if (lineCheck.priceIssue) row.priceError = issueText(texts, *lineCheck.priceIssue, true);
        }
        if (line.selected && lineCheck.lineTotalPaise)
            row.lineTotal = t.qcLineTotal(formatRupees(*lineCheck.lineTotalPaise));
        rows.push_back(std::move(row));
    }
    return rows;
}

QHash<int, QByteArray> ComposeLineListModel::roleNames() const {
    return {{KeyRole, "key"},
            {ProductNameRole, "productName"},
            {StockLineRole, "stockLine"},
            {SelectedRole, "selected"},
            {QuantityTextRole, "quantityText"},
            {PriceTextRole, "priceText"},
            {UnitRole, "unit"},
            {PriceLabelRole, "priceLabel"},
            {QuantityErrorRole, "quantityError"},
            {PriceErrorRole, "priceError"},
            {LineTotalRole, "lineTotal"}};
}

QVariant ComposeLineListModel::roleData(const ComposeLineRow& row, int role) const {
    switch (role) {
        case KeyRole: return QStringLiteral("compose-line-") + QString::number(row.index);
        case Qt::DisplayRole:
        case ProductNameRole: return row.productName;
        case StockLineRole: return row.stockLine;
        case SelectedRole: return row.selected;
        case QuantityTextRole: return row.quantityText;
        case PriceTextRole: return row.priceText;
        case UnitRole: return row.unit;
        case PriceLabelRole: return row.priceLabel;
        case QuantityErrorRole: return row.quantityError;
        case PriceErrorRole: return row.priceError;
        case LineTotalRole: return row.lineTotal;
        default: return {};
    }
}

// --- the page ---

QuoteComposePageModel::QuoteComposePageModel(QObject* parent) : QuoteComposePageModel(uiContainer(), parent) {}

QuoteComposePageModel::QuoteComposePageModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      session_(container.readShared(sessionControllerProvider)),
      pages_(container.readShared(pageStackProvider)),
      messages_(container.readShared(posMessagesProvider)),
      lines_(new ComposeLineListModel(this)) {
    sessionSub_ = session_->states().subscribe([this](const SessionStatePtr&) { followSession(); });
    connect(pages_.get(), &PageStack::openCountChanged, this, &QuoteComposePageModel::followStack);
}

QuoteComposePageModel::~QuoteComposePageModel() {
    sessionSub_.reset();
    release();
}

void QuoteComposePageModel::setPageId(int id) {
    if (id == pageId_) return;
    release();
    pageId_ = id;
    announced_ = false;
    closing_ = false;
    const std::optional<ShopLowStock> lowStock = lowStockOfComposePage(pages_->propertiesOf(id));
    if (lowStock) {
        shopName_ = lowStock->shopName;
        // The page's own controller, for as long as the page is open.
        controller_ = makeQuoteCompose(container(), *lowStock);
        stateSub_ = controller_->subscribe([this](const QuoteComposeState& s) { follow(s); });
        follow(controller_->state());
    }
    Q_EMIT changed();
    followSession();
}

void QuoteComposePageModel::release() {
    stateSub_.reset();
    // Dropped: a send still waiting is not reported here.
    controller_.reset();
}

void QuoteComposePageModel::follow(const QuoteComposeState& state) {
    state_ = state;
    check_ = state.check();
    showRows();
    Q_EMIT changed();
    if (!state.sent || announced_ || closing_) return;
    announced_ = true;
    closing_ = true;
    const SentQuote sent = *state.sent;
    std::weak_ptr<PageStack> weakPages = pages_;
    std::weak_ptr<PosMessages> weakMessages = messages_;
    const int mine = pageId_;
    const QString said = t().salespersonCompose().qcSent(shopName_);
    // Later: the controller is still telling its watchers about this state.
    QMetaObject::invokeMethod(
        this,
        [weakPages, weakMessages, mine, said, sent] {
            const std::shared_ptr<PageStack> pages = weakPages.lock();
            if (!pages) return;
            const std::vector<int> open = pages->openPages();
            if (std::find(open.begin(), open.end(), mine) == open.end()) return;
            if (const std::shared_ptr<PosMessages> messages = weakMessages.lock()) messages->say(said);
            pages->close(mine, QVariant::fromValue(sent));
        },
        Qt::QueuedConnection);
}

void QuoteComposePageModel::showRows() {
    if (!state_) {
        lines_->show({});
        return;
    }
    lines_->show(composeLineRows(*state_, check_, t()));
}

void QuoteComposePageModel::textsSet() {
    showRows();
    ViewModel::textsSet();
}

void QuoteComposePageModel::followSession() {
    if (closing_ || pageId_ < 0 || session_->state()->is<SessionSalesperson>()) return;
    closing_ = true;
    closePageAndAboveLater(this, pages_, pageId_);
}

void QuoteComposePageModel::followStack() {
    if (!controller_ || pageId_ < 0) return;
    const std::vector<int> open = pages_->openPages();
    if (std::find(open.begin(), open.end(), pageId_) != open.end()) return;
    // The page closed: its controller and draft go with it, before the view itself does.
    release();
}

QString QuoteComposePageModel::title() const { return t().salespersonCompose().qcTitle(shopName_); }

QString QuoteComposePageModel::problemText() const {
    if (!state_ || !state_->problem) return {};
    return composeProblemText(*state_->problem, t());
}

bool QuoteComposePageModel::locked() const { return state_ && state_->phase == ComposePhase::locked; }

bool QuoteComposePageModel::sending() const { return state_ && state_->phase == ComposePhase::sending; }

bool QuoteComposePageModel::editable() const { return controller_ && state_ && state_->editable(); }

QString QuoteComposePageModel::totalText() const {
    return offerItemsText(check_.selectedCount, t()) + QStringLiteral(" · ") + formatRupees(check_.totalPaise);
}

QString QuoteComposePageModel::issueText() const {
    if (!state_ || !check_.issue) return {};
    // "Tick at least one item." waits for a send; the two limits show as soon as they are crossed.
    if (*check_.issue == DraftIssue::nothingSelected && !state_->showErrors) return {};
    return draftIssueText(t(), *check_.issue);
}

void QuoteComposePageModel::setSelected(int index, bool value) {
    if (controller_) controller_->setSelected(index, value);
}

void QuoteComposePageModel::setQuantity(int index, const QString& text) {
    if (!controller_ || !state_ || index < 0 || index >= static_cast<int>(state_->draft.size())) return;
    const QString kept = digitsAndPoint(text);
    // A dropped character changes nothing, and so leaves a shown problem in place.
    if (kept == state_->draft[static_cast<size_t>(index)].quantityText) return;
    controller_->setQuantity(index, kept);
}

void QuoteComposePageModel::setPrice(int index, const QString& text) {
    if (!controller_ || !state_ || index < 0 || index >= static_cast<int>(state_->draft.size())) return;
    const QString kept = digitsAndPoint(text);
    if (kept == state_->draft[static_cast<size_t>(index)].priceText) return;
    controller_->setPrice(index, kept);
}

void QuoteComposePageModel::send() {
    if (!controller_) return;
    // The controller guards its own answer: once the page dropped it, the answer is dropped.
    launchGuarded(controller_->send(), [] {});
}

void QuoteComposePageModel::startOver() {
    if (controller_) controller_->startOver();
}

}  // namespace tavelko
