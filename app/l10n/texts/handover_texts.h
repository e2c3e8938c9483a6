#pragma once

#include "l10n/text_area.h"

namespace tavelko {

// The handover screens: the helper's token dialog and sent carts, the counter's inbox of
// waiting carts. Counts use the one-form for exactly 1 only, in every language.
class HandoverTexts : public TextArea {
    Q_OBJECT
public:
    using TextArea::TextArea;

    // "1 item", "3 items".
    Q_INVOKABLE virtual QString itemCount(qint64 count) const = 0;
    Q_INVOKABLE virtual QString keep() const = 0;

    // Token dialog.
    Q_INVOKABLE virtual QString tdTitle() const = 0;
    Q_INVOKABLE virtual QString tdDone() const = 0;
    Q_INVOKABLE virtual QString tdGone() const = 0;
    Q_INVOKABLE virtual QString tdRefused() const = 0;
    Q_INVOKABLE virtual QString tdTakenBack() const = 0;
    Q_INVOKABLE virtual QString tdCollected() const = 0;
    Q_INVOKABLE virtual QString tdWaitingSend() const = 0;
    Q_INVOKABLE virtual QString tdWaitingToken() const = 0;
    Q_INVOKABLE virtual QString tdTellCashier() const = 0;
    // The server's token beside a different hub token.
    Q_INVOKABLE virtual QString tdServerNumber(qint64 token) const = 0;

    // Sent carts and taking one back; `label` is a token label or a bill number.
    Q_INVOKABLE virtual QString scTitle() const = 0;
    Q_INVOKABLE virtual QString scEmpty() const = 0;
    Q_INVOKABLE virtual QString scSent() const = 0;
    Q_INVOKABLE virtual QString scTakenBack() const = 0;
    Q_INVOKABLE virtual QString scCollected() const = 0;
    Q_INVOKABLE virtual QString scRefused() const = 0;
    Q_INVOKABLE virtual QString scWaiting() const = 0;
    Q_INVOKABLE virtual QString scOverWifi() const = 0;
    Q_INVOKABLE virtual QString scTakeBack() const = 0;
    Q_INVOKABLE virtual QString tbTitle(const QString& label) const = 0;
    Q_INVOKABLE virtual QString tbText() const = 0;

    // The counter's inbox; `code` is the helper's counter code.
    Q_INVOKABLE virtual QString ibEmpty() const = 0;
    Q_INVOKABLE virtual QString ibHeading() const = 0;
    Q_INVOKABLE virtual QString ibFrom(const QString& code) const = 0;
    Q_INVOKABLE virtual QString ibBillIt() const = 0;
    Q_INVOKABLE virtual QString ibReject() const = 0;
    Q_INVOKABLE virtual QString rjTitle(const QString& label) const = 0;
    Q_INVOKABLE virtual QString rjText() const = 0;
};

// The set of each language, one file each.
HandoverTexts* newHandoverTextsEn();
HandoverTexts* newHandoverTextsHi();
HandoverTexts* newHandoverTextsKn();

}  // namespace tavelko
