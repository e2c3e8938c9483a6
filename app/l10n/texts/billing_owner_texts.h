/*
 * Defines the phrases for the owner's menu, its save notes and its sign-out and unpair dialogs,
 * leaving the words to one subclass per language. A factory creates the subclass and returns it as
 * the shared base type. Qt can then invoke a phrase by name, and the virtual call picks the right
 * language. Since the phrases are pure virtual, a new one must be worded in each subclass before
 * that language compiles again.
 */
#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The owner's menu on the billing screen and its notes.
class BillingOwnerTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString oaUpiSettings() const = 0;
    Q_INVOKABLE virtual QString oaCustomerSearch() const = 0;
    Q_INVOKABLE virtual QString oaSignOut() const = 0;
    Q_INVOKABLE virtual QString oaUnpairDevice() const = 0;
    Q_INVOKABLE virtual QString oaRoleOwner() const = 0;
    Q_INVOKABLE virtual QString oaRoleCashier() const = 0;
    Q_INVOKABLE virtual QString oaRoleHelper() const = 0;
    Q_INVOKABLE virtual QString oaDeviceInfo(const QString& counterCode, const QString& role) const = 0;
    Q_INVOKABLE virtual QString oaAdded(const QString& name, const QString& itemNumber) const = 0;
    Q_INVOKABLE virtual QString oaBroughtBack(const QString& name, const QString& itemNumber) const = 0;
    // The quantity is text, so its decimals and rounding are settled before the call.
    Q_INVOKABLE virtual QString oaInStock(const QString& name, const QString& qty, const QString& unit) const = 0;
    Q_INVOKABLE virtual QString oaSavedSending() const = 0;
    Q_INVOKABLE virtual QString oaSavedSent() const = 0;
    Q_INVOKABLE virtual QString oaSavedRefused() const = 0;
    Q_INVOKABLE virtual QString oaSavedNotYet() const = 0;
    Q_INVOKABLE virtual QString oaUnpairTitle() const = 0;
    Q_INVOKABLE virtual QString oaSignOutTitle() const = 0;
    Q_INVOKABLE virtual QString oaUnpairText() const = 0;
    Q_INVOKABLE virtual QString oaSignOutText() const = 0;
    Q_INVOKABLE virtual QString oaUnpair() const = 0;
    // Takes the count as a number, since the grammar of the sentence depends on it.
    Q_INVOKABLE virtual QString oaUnsentChanges(qint64 n) const = 0;
    Q_INVOKABLE virtual QString oaNeedsAttention(qint64 n) const = 0;
    Q_INVOKABLE virtual QString oaSettingsLine() const = 0;
};

// The set of each language, one file each.
BillingOwnerTexts* newBillingOwnerTextsEn();
BillingOwnerTexts* newBillingOwnerTextsHi();
BillingOwnerTexts* newBillingOwnerTextsKn();

}  // namespace tavelko
