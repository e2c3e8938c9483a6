#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the signed-in devices screen: where this account is signed in, signing one
// device out, signing out everywhere, and the screen's problem sentences. Counts take the
// one-form for exactly 1 and the other-form for every other count, in every language.
class SignedInTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    Q_INVOKABLE virtual QString sdRefresh() const = 0;
    Q_INVOKABLE virtual QString sdSessionEnded() const = 0;
    Q_INVOKABLE virtual QString sdSignInAgain() const = 0;
    Q_INVOKABLE virtual QString sdTryAgain() const = 0;
    Q_INVOKABLE virtual QString sdThisDevice() const = 0;
    Q_INVOKABLE virtual QString sdOtherDevices() const = 0;
    Q_INVOKABLE virtual QString sdNoOthers() const = 0;
    Q_INVOKABLE virtual QString sdCountersTitle() const = 0;
    Q_INVOKABLE virtual QString sdCountersLine() const = 0;
    Q_INVOKABLE virtual QString sdSignOutAllLine() const = 0;
    Q_INVOKABLE virtual QString sdSignOutAll() const = 0;
    Q_INVOKABLE virtual QString sdLimitNote() const = 0;
    // Row texts: the name of a device without a label, the roles, the counter part.
    Q_INVOKABLE virtual QString sdPhone() const = 0;
    Q_INVOKABLE virtual QString sdShopkeeper() const = 0;
    Q_INVOKABLE virtual QString sdSalesperson() const = 0;
    Q_INVOKABLE virtual QString sdCounter(const QString& code) const = 0;
    Q_INVOKABLE virtual QString sdSeenJustNow() const = 0;
    Q_INVOKABLE virtual QString sdSeenMinutes(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdSeenHours(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdSeenDays(qint64 n) const = 0;
    // Signing one device out.
    Q_INVOKABLE virtual QString sdSignOut() const = 0;
    Q_INVOKABLE virtual QString sdSignOutOneTitle(const QString& name) const = 0;
    Q_INVOKABLE virtual QString sdSignOutOneBody() const = 0;
    Q_INVOKABLE virtual QString sdCancel() const = 0;
    Q_INVOKABLE virtual QString sdSignedOut(const QString& name) const = 0;
    // Signing out everywhere.
    Q_INVOKABLE virtual QString sdAllBodySeller() const = 0;
    Q_INVOKABLE virtual QString sdAllBody() const = 0;
    Q_INVOKABLE virtual QString sdRemoveCounters() const = 0;
    Q_INVOKABLE virtual QString sdRemoveWarning() const = 0;
    Q_INVOKABLE virtual QString sdAllConfirm() const = 0;
    Q_INVOKABLE virtual QString sdUnsent(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdAttention(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdStillSignedIn() const = 0;
    Q_INVOKABLE virtual QString sdCountersRemoved(qint64 n) const = 0;
    // Problems.
    Q_INVOKABLE virtual QString sdNotAllowed() const = 0;
    Q_INVOKABLE virtual QString sdNotAccepted() const = 0;
    Q_INVOKABLE virtual QString sdTooManyUnknown() const = 0;
    Q_INVOKABLE virtual QString sdTooManySeconds(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdTooManyMinutes(qint64 n) const = 0;
    Q_INVOKABLE virtual QString sdOffline() const = 0;
    Q_INVOKABLE virtual QString sdUnavailable() const = 0;
};

SignedInTexts* newSignedInTextsEn();
SignedInTexts* newSignedInTextsHi();
SignedInTexts* newSignedInTextsKn();

}  // namespace tavelko
