#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Approving a computer's sign-in from this device: the scanner page and the approval screen.
class PcApprovalTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // The scanner page.
    Q_INVOKABLE virtual QString qrsClose() const = 0;
    Q_INVOKABLE virtual QString qrsPcHint() const = 0;
    Q_INVOKABLE virtual QString qrsNotPcCode() const = 0;
    Q_INVOKABLE virtual QString qrsPermissionOff() const = 0;
    Q_INVOKABLE virtual QString qrsCannotStart() const = 0;

    // The approval screen.
    Q_INVOKABLE virtual QString pcaTitle() const = 0;
    Q_INVOKABLE virtual QString pcaLoading() const = 0;
    Q_INVOKABLE virtual QString pcaComputer(const QString& label) const = 0;
    Q_INVOKABLE virtual QString pcaAComputer() const = 0;
    Q_INVOKABLE virtual QString pcaAskedAt(const QString& time) const = 0;
    // A time of day in this language's usual form; `hour` 0 to 23.
    Q_INVOKABLE virtual QString pcaTimeOfDay(int hour, int minute) const = 0;
    Q_INVOKABLE virtual QString pcaRoleSeller() const = 0;
    Q_INVOKABLE virtual QString pcaRoleOwner() const = 0;
    Q_INVOKABLE virtual QString pcaSignsOutIn12Hours() const = 0;
    Q_INVOKABLE virtual QString pcaStaysFor30Days() const = 0;
    Q_INVOKABLE virtual QString pcaWarning() const = 0;
    Q_INVOKABLE virtual QString pcaApprove() const = 0;
    Q_INVOKABLE virtual QString pcaDeny() const = 0;
    Q_INVOKABLE virtual QString pcaApproved() const = 0;
    Q_INVOKABLE virtual QString pcaRefused() const = 0;
    Q_INVOKABLE virtual QString pcaClose() const = 0;
    // What the screen lock shows as its reason, and what a lock that did not confirm leaves.
    Q_INVOKABLE virtual QString pcaLockReason() const = 0;
    Q_INVOKABLE virtual QString pcaLockCancelled() const = 0;
    Q_INVOKABLE virtual QString pcaNoScreenLock() const = 0;
    // Problems of the request.
    Q_INVOKABLE virtual QString pcaNotFound() const = 0;
    Q_INVOKABLE virtual QString pcaExpired() const = 0;
    Q_INVOKABLE virtual QString pcaDecided() const = 0;
    Q_INVOKABLE virtual QString pcaNotOwner() const = 0;
    Q_INVOKABLE virtual QString pcaDeviceLimit() const = 0;
    Q_INVOKABLE virtual QString pcaSessionEnded() const = 0;
    Q_INVOKABLE virtual QString pcaOffline() const = 0;
    // A computer that asked for the other role, as the shop owner's or the salesperson's phone.
    Q_INVOKABLE virtual QString pcaWrongRoleAsOwner() const = 0;
    Q_INVOKABLE virtual QString pcaWrongRoleAsSeller() const = 0;
    Q_INVOKABLE virtual QString pcaApproverGone() const = 0;
};

// The set of each language, one file each.
PcApprovalTexts* newPcApprovalTextsEn();
PcApprovalTexts* newPcApprovalTextsHi();
PcApprovalTexts* newPcApprovalTextsKn();

}  // namespace tavelko
