/*
 * Declares the wording for events the server or the device turned down, as an interface with one
 * implementation per language. A caller combines up to three parts: a title with its detail, the
 * effect of the refusal, and its cause. Values come in as finished text, so formatting is done
 * before the call. Q_INVOKABLE lets QML call the methods by name, so a rename can break a caller
 * without a compile error. Since the methods are pure virtual, a new one has to be added to every
 * language set before that set can be created.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Refused outbox events: their titles, details and why they matter.
class RefusedEventsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Refused outbox events: titles and details.
    Q_INVOKABLE virtual QString reSaleUnknown() const = 0;
    Q_INVOKABLE virtual QString reSaleTitle(const QString& bill) const = 0;
    // Both parameters are plain strings, so the compiler will not notice if the item text and the
    // amount are swapped.
    Q_INVOKABLE virtual QString reSaleDetail(const QString& items, const QString& amount) const = 0;
    Q_INVOKABLE virtual QString reNewItem(const QString& name) const = 0;
    Q_INVOKABLE virtual QString reUnknownName() const = 0;
    Q_INVOKABLE virtual QString reStockIn(const QString& name) const = 0;
    Q_INVOKABLE virtual QString reAnItem() const = 0;
    Q_INVOKABLE virtual QString reQuantity(const QString& quantity) const = 0;
    Q_INVOKABLE virtual QString reReduceStock(const QString& name) const = 0;
    Q_INVOKABLE virtual QString reShiftOpen() const = 0;
    Q_INVOKABLE virtual QString reShiftClose() const = 0;
    Q_INVOKABLE virtual QString reQuoteAccept() const = 0;
    Q_INVOKABLE virtual QString reQuoteDecline() const = 0;
    Q_INVOKABLE virtual QString reChange() const = 0;
    // Refused outbox events: why it matters.
    Q_INVOKABLE virtual QString rePartial(const QString& quantity) const = 0;
    Q_INVOKABLE virtual QString reEffectSale() const = 0;
    Q_INVOKABLE virtual QString reEffectStockIn() const = 0;
    Q_INVOKABLE virtual QString reEffectStockOut() const = 0;
    Q_INVOKABLE virtual QString reEffectProductCreate() const = 0;
    Q_INVOKABLE virtual QString reEffectShiftOpen() const = 0;
    Q_INVOKABLE virtual QString reEffectShiftClose() const = 0;
    Q_INVOKABLE virtual QString reEffectQuoteAccept() const = 0;
    Q_INVOKABLE virtual QString reEffectQuoteDecline() const = 0;
    Q_INVOKABLE virtual QString reEffectOther() const = 0;
    Q_INVOKABLE virtual QString reCauseProductRefused() const = 0;
    Q_INVOKABLE virtual QString reCauseUnreadable() const = 0;
    Q_INVOKABLE virtual QString reCauseUnsupported() const = 0;
    Q_INVOKABLE virtual QString reCauseInvalid() const = 0;
    Q_INVOKABLE virtual QString reCauseUnknownOffer() const = 0;
    Q_INVOKABLE virtual QString reCauseUnknownItem() const = 0;
    Q_INVOKABLE virtual QString reCauseMaybeDeleted() const = 0;
    Q_INVOKABLE virtual QString reCauseClash() const = 0;
    // For use when there is a status to show; reCauseRefused() says the same without one.
    Q_INVOKABLE virtual QString reCauseRefusedWith(const QString& status) const = 0;
    Q_INVOKABLE virtual QString reCauseRefused() const = 0;
};

// The set of each language, one file each.
RefusedEventsTexts* newRefusedEventsTextsEn();
// Returns the base type, so callers depend on this interface and never on a language's own class.
RefusedEventsTexts* newRefusedEventsTextsHi();
RefusedEventsTexts* newRefusedEventsTextsKn();

}  // namespace tavelko
