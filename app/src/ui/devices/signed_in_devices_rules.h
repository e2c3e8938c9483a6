#pragma once

#include "data/devices/device_admin_service.h"
#include "data/session/session_outcomes.h"
#include "domain/admin_problem_kind.h"
#include "domain/device_identity.h"
#include "domain/shop_device.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavelko {

class AppLocalizations;

// The pure rules of the signed-in devices screen: what each row says and which sentence a
// problem or a blocked sign-out shows. Labels and counter codes are the server's text and
// go in as they are.

// The screen's sentence for a problem of its calls.
QString devicesProblemText(const AppLocalizations& texts, AdminProblemKind kind, std::optional<qint64> retryAfter);

// "Last seen …" for a seenAgo.
QString seenText(const AppLocalizations& texts, SeenAgo ago);

// One device row: the icon, the title line and the muted line under it (may be empty).
struct SignInDeviceRowText {
    QString id;  // the session's id; empty for this device without a session
    bool computer = false;
    QString name;
    QString detail;
    bool operator==(const SignInDeviceRowText&) const = default;
};

// What the rows are made of besides the sessions.
struct SignInDevicesContext {
    std::optional<QString> deviceLabel;  // this installation's label
    std::optional<DeviceIdentity> identity;
    bool salesperson = false;
    qint64 nowMs = 0;
};

// The first session marked as this device, or nothing.
const SignedInSession* thisDeviceSession(const std::vector<SignedInSession>& sessions);
// The "This device" row, from this device's session when the list has one.
SignInDeviceRowText thisDeviceRow(const AppLocalizations& texts, const std::vector<SignedInSession>& sessions,
                                  const SignInDevicesContext& context);
// The rows of every other session, in the list's order.
std::vector<SignInDeviceRowText> otherDeviceRows(const AppLocalizations& texts,
                                                 const std::vector<SignedInSession>& sessions, qint64 nowMs);

// The red banner after a sign-out from all devices that did not happen; nothing for an
// outcome that signed out (or for an ended session, which shows its own notice).
std::optional<QString> signOutAllBanner(const AppLocalizations& texts, const SignOutAllOutcome& outcome);

}  // namespace tavelko
