#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// Counts, waiting after too many tries, device administration problems, QR codes and
// texts shared by several views.
class CommonTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // Counts.
    Q_INVOKABLE virtual QString itemCount(qint64 n) const = 0;
    Q_INVOKABLE virtual QString waitSeconds(qint64 n) const = 0;
    Q_INVOKABLE virtual QString waitMinutes(qint64 n) const = 0;
    // Salesperson overview: how many shops are short on how many of the user's items.
    Q_INVOKABLE virtual QString spOvShortBanner(qint64 shops, qint64 items) const = 0;
    // Waiting after too many tries.
    Q_INVOKABLE virtual QString tooManyTriesUnknown() const = 0;
    Q_INVOKABLE virtual QString tooManyTriesWait(const QString& wait) const = 0;
    // Problems of device administration.
    Q_INVOKABLE virtual QString adSessionEnded() const = 0;
    Q_INVOKABLE virtual QString adNotAllowed() const = 0;
    Q_INVOKABLE virtual QString adNotFound() const = 0;
    Q_INVOKABLE virtual QString adDeviceLimit() const = 0;
    Q_INVOKABLE virtual QString adInvalid() const = 0;
    Q_INVOKABLE virtual QString adOffline() const = 0;
    Q_INVOKABLE virtual QString adUnavailable() const = 0;
    // QR codes.
    Q_INVOKABLE virtual QString qrTooLong() const = 0;
    Q_INVOKABLE virtual QString qrPayLabel() const = 0;
    // Shared views and headers.
    Q_INVOKABLE virtual QString ownerOnly() const = 0;
    Q_INVOKABLE virtual QString hdrCounter(const QString& code) const = 0;

protected:
    // Fragments of the sentences above; each language orders them its own way.
    virtual QString spOvShops(qint64 n) const = 0;
    virtual QString spOvItems(qint64 n) const = 0;
};

// The set of each language, one file each.
CommonTexts* newCommonTextsEn();
CommonTexts* newCommonTextsHi();
CommonTexts* newCommonTextsKn();

}  // namespace tavelko
