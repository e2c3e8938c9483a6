/*
 * Asks for a quantity on a dialog page and returns the answer to the coroutine that awaits it.
 * showQuantityPad puts the title and unit label into the page's payload and suspends;
 * QuantityPadModel watches the same page, reads the payload back, holds the typed text and answers
 * the page from submit(). The two halves meet only through the page stack and the payload keys.
 */
#include "ui/pos/quantity_pad.h"

#include "domain/money.h"
#include "domain/omni_query.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"
#include "providers/page_stack.h"
#include "providers/shown_page.h"
#include "providers/ui_container.h"

#include <QVariantMap>

namespace tavelko {

namespace {
const QString kTitle = QStringLiteral("title");
const QString kUnitLabel = QStringLiteral("unitLabel");
}  // namespace

QCoro::Task<std::optional<qint64>> showQuantityPad(Container& container, db::ShopProductRow product) {
    // The stack goes with the container: an answer that comes as it goes counts for nothing.
    QPointer<PageStack> pages = &container.read(pageStackProvider);
    QVariantMap payload;
    payload.insert(kTitle, QStringLiteral("#") + QString::number(product.shopItemCode) + QLatin1Char(' ') +
                               product.productName);
    payload.insert(kUnitLabel, unitLabel(product.unitType));
    // Without a page host nobody could answer: nothing.
    const QVariant answer = co_await pages->show(views::quantityPadDialog, payload);
    if (!pages || !answer.isValid()) co_return std::nullopt;
    bool ok = false;
    const qint64 qty = answer.toLongLong(&ok);
    // Counted in milli-units, so 1 is the least that passes; 0, a negative number or an answer
    // that is no number ends as nothing.
    if (!ok || qty < 1) co_return std::nullopt;
    co_return qty;
}

QuantityPadModel::QuantityPadModel(QObject* parent) : QuantityPadModel(uiContainer(), parent) {}

QuantityPadModel::QuantityPadModel(Container& container, QObject* parent)
    : ViewModel(container, parent),
      page_(std::make_unique<ShownPage>(container.read(pageStackProvider), views::quantityPadDialog)) {
    connect(page_.get(), &ShownPage::openChanged, this, &QuantityPadModel::pageChanged);
}

QuantityPadModel::~QuantityPadModel() = default;

bool QuantityPadModel::isOpen() const { return page_->isOpen(); }

QString QuantityPadModel::title() const { return page_->payload().value(kTitle).toString(); }

QString QuantityPadModel::unitLabel() const { return page_->payload().value(kUnitLabel).toString(); }

void QuantityPadModel::pageChanged() {
    // Each question starts afresh.
    text_.clear();
    error_.reset();
    Q_EMIT changed();
}

void QuantityPadModel::setText(const QString& text) {
    // The same text still passes while an error stands, so that the error clears; otherwise an
    // unchanged text sends no signal, which keeps a two-way binding from looping.
    if (text == text_ && !error_) return;
    text_ = text;
    error_.reset();
    Q_EMIT changed();
}

QString QuantityPadModel::error() const {
    if (!error_) return {};
    return refusalCodeText(*error_, t());
}

void QuantityPadModel::submit() {
    if (!isOpen()) return;
    const Checked<qint64> read = parseQuantityText(text_);
    if (!read.value) {
        // The fallback code makes sure error_ is set whenever no value was read, so a refusal is
        // never silent.
        error_ = read.error.value_or(RefusalCode::quantityDecimals);
        Q_EMIT changed();
        return;
    }
    page_->answer(QVariant::fromValue<qint64>(*read.value));
}

void QuantityPadModel::cancel() {
    if (isOpen()) page_->dismiss();
}

}  // namespace tavelko
