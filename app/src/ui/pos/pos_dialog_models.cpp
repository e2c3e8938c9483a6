#include "ui/pos/pos_dialog_models.h"

#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/stock_short_text.h"
#include "l10n/texts/billing_state_texts.h"
#include "providers/page_stack.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"
#include "ui/pos/pos_dialogs.h"

namespace tavelko {

QString styledFromBoldMarks(const QString& marked) {
    QString out;
    QString plain;
    bool bold = false;
    auto flush = [&] {
        out += plain.toHtmlEscaped();
        plain.clear();
    };
    for (const QChar ch : marked) {
        if (ch == QChar(0xE000) && !bold) {
            flush();
            out += QStringLiteral("<b>");
            bold = true;
        } else if (ch == QChar(0xE001) && bold) {
            flush();
            out += QStringLiteral("</b>");
            bold = false;
        } else if (ch != QChar(0xE000) && ch != QChar(0xE001)) {
            plain += ch;
        }
    }
    flush();
    if (bold) out += QStringLiteral("</b>");
    return out;
}

namespace {
const AppLocalizations& textsOr(const AppLocalizations* t) { return t ? *t : englishTexts(); }
}  // namespace

// --- completion ----------------------------------------------------------------------

CompleteBillDialogModel::CompleteBillDialogModel(QObject* parent) : CompleteBillDialogModel(uiContainer(), parent) {}

CompleteBillDialogModel::CompleteBillDialogModel(Container& container, QObject* parent)
    : QObject(parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::completeBillDialog)) {
    connect(page_.get(), &ShownPage::openChanged, this, &CompleteBillDialogModel::openChanged);
    connect(page_.get(), &ShownPage::openChanged, this, &CompleteBillDialogModel::textChanged);
}

CompleteBillDialogModel::~CompleteBillDialogModel() = default;

bool CompleteBillDialogModel::isOpen() const { return page_->isOpen(); }

void CompleteBillDialogModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT textChanged();
}

QString CompleteBillDialogModel::markedText() const {
    const QVariantMap p = page_->payload();
    if (p.isEmpty()) return {};
    const AppLocalizations& t = textsOr(texts_);
    auto amount = [&p](const char* key) { return markBold(posRupees(p.value(QLatin1String(key)).toLongLong())); };
    const QString kind = p.value(QStringLiteral("kind")).toString();
    if (kind == QLatin1String("split"))
        return t.billingState().bsCompleteSplit(amount("cash"), amount("upi"), amount("total"));
    if (kind == QLatin1String("upi")) return t.billingState().bsCompleteUpi(amount("total"));
    return t.billingState().bsCompleteCash(amount("total"));
}

void CompleteBillDialogModel::answer(bool yes) { page_->answer(yes); }

// --- short stock ---------------------------------------------------------------------

NotEnoughStockDialogModel::NotEnoughStockDialogModel(QObject* parent)
    : NotEnoughStockDialogModel(uiContainer(), parent) {}

NotEnoughStockDialogModel::NotEnoughStockDialogModel(Container& container, QObject* parent)
    : QObject(parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::notEnoughStockDialog)) {
    connect(page_.get(), &ShownPage::openChanged, this, &NotEnoughStockDialogModel::openChanged);
    connect(page_.get(), &ShownPage::openChanged, this, &NotEnoughStockDialogModel::textChanged);
}

NotEnoughStockDialogModel::~NotEnoughStockDialogModel() = default;

bool NotEnoughStockDialogModel::isOpen() const { return page_->isOpen(); }

bool NotEnoughStockDialogModel::offersStockIn() const {
    return page_->payload().value(QStringLiteral("owner")).toBool();
}

void NotEnoughStockDialogModel::setTexts(AppLocalizations* texts) {
    if (texts == texts_) return;
    texts_ = texts;
    Q_EMIT textChanged();
}

QString NotEnoughStockDialogModel::text() const {
    const QVariantMap p = page_->payload();
    if (p.isEmpty()) return {};
    return notEnoughStockText(stockShortFromPayload(p), textsOr(texts_));
}

void NotEnoughStockDialogModel::answer(bool stockIn) { page_->answer(stockIn && offersStockIn()); }

}  // namespace tavelko
