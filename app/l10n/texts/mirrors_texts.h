#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Texts of the server mirrors: the device list's last-seen times, the low-stock sharing
// sheet and its problems. The last-seen counts take the singular form only for 1.
class MirrorsTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // server mirrors and devices.
    Q_INVOKABLE virtual QString mrSeenNever() const = 0;
    Q_INVOKABLE virtual QString mrSeenJustNow() const = 0;
    Q_INVOKABLE virtual QString mrSeenMinutesAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString mrSeenHoursAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString mrSeenDaysAgo(qint64 n) const = 0;
    Q_INVOKABLE virtual QString mrSharingTitle() const = 0;
    Q_INVOKABLE virtual QString mrSeeIntro() const = 0;
    Q_INVOKABLE virtual QString mrSeeShop() const = 0;
    Q_INVOKABLE virtual QString mrSeeProducts() const = 0;
    Q_INVOKABLE virtual QString mrSharingAlerts() const = 0;
    Q_INVOKABLE virtual QString mrSharingNever() const = 0;
    Q_INVOKABLE virtual QString mrSharingOffers() const = 0;
    Q_INVOKABLE virtual QString mrSharingFooter() const = 0;
    Q_INVOKABLE virtual QString mrSwitchTitle() const = 0;
    Q_INVOKABLE virtual QString mrSwitchOn() const = 0;
    Q_INVOKABLE virtual QString mrSwitchOff() const = 0;
    Q_INVOKABLE virtual QString mrNoLocation() const = 0;
    Q_INVOKABLE virtual QString mrSharingSaved() const = 0;
    Q_INVOKABLE virtual QString mrNothingChanged() const = 0;
    Q_INVOKABLE virtual QString mrSharingSessionEnded() const = 0;
    Q_INVOKABLE virtual QString mrSharingNotAllowed() const = 0;
    Q_INVOKABLE virtual QString mrSharingNotFound() const = 0;
    Q_INVOKABLE virtual QString mrSharingOffline() const = 0;
    Q_INVOKABLE virtual QString mrSharingUnavailable() const = 0;
};

// The set of each language, one file each.
MirrorsTexts* newMirrorsTextsEn();
MirrorsTexts* newMirrorsTextsHi();
MirrorsTexts* newMirrorsTextsKn();

}  // namespace tavelko
