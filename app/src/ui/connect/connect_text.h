#pragma once

#include "data/phone/display_snapshot.h"
#include "data/phone/phone_host_controller.h"
#include "data/phone/phone_protocol.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The rules of what the connect-devices dialog writes, apart from its view.

// Whole seconds until the offer expires, rounded up and held between 0 and 99,999.
qint64 connectCountdownSeconds(qint64 expiresAtMs, qint64 nowMs);
// Those seconds as minutes, ":" and two digits of seconds: "4:59", "0:07", "0:00".
QString connectCountdownText(qint64 expiresAtMs, qint64 nowMs);

// A 6-digit join code as its first three digits, a blank and its last three; a code of
// another length unchanged.
QString groupedJoinCode(const QString& code);
// The addresses a phone types, joined by " / "; each carries ":" and the port when the
// server is not on its usual port.
QString typedAddresses(const QStringList& addresses, std::optional<quint16> port);
// "No camera? Type the address … and the code …." as styled text, the addresses and the code
// in bold (escaped); empty while the state has no code.
QString connectAddressLine(const PhoneHostState& state, const AppLocalizations& t);

// How long ago a phone's last scan was: whole seconds under a minute, whole minutes after.
QString scanAgeText(qint64 scanAtMs, qint64 nowMs, const AppLocalizations& t);

// The chip of a phone's job; none is a phone still choosing.
QString phoneJobText(const std::optional<PhoneJob>& job, const AppLocalizations& t);

// The line under a joined phone: what it is doing, red when it stopped answering.
struct PhoneDetail {
    QString text;
    bool red = false;
    bool operator==(const PhoneDetail&) const = default;
};
PhoneDetail phoneDetail(const PhoneSessionView& phone, DisplayState display, qint64 nowMs, const AppLocalizations& t);

}  // namespace tavelko
