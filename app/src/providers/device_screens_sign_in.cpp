/*
 * Opens the signed-in devices page and runs the computer sign-in approval. The approval is two
 * pages in a row: a scan whose text is parsed into a request id, then a screen given that id and
 * the approving role.
 */
#include "providers/device_screens.h"

#include "data/auth/sign_in_outcomes.h"
#include "domain/device_identity.h"
#include "providers/qr_code_test.h"
#include "providers/session_providers.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<void> AppDeviceScreens::openSignInDevices() { co_await pages_->show(views::signedInDevicesPage); }

QCoro::Task<void> AppDeviceScreens::startPcSignInApproval() {
    // The salesperson's shell approves as the salesperson; every other caller is the shop owner.
    const bool seller = c_.read(sessionControllerProvider).state()->is<SessionSalesperson>();
    // Settled before the scan, so a session change while scanning does not alter the role.
    const WelcomeRole approver = seller ? WelcomeRole::Seller : WelcomeRole::Shopkeeper;
    std::shared_ptr<PageStack> pages = pages_;
    // The scan page gets a bare pointer to this object, which must therefore live in this
    // coroutine until show returns.
    QrCodeTest accept([](const QString& text) { return parsePcSignInQr(text).has_value(); });
    QVariantMap scan{{QStringLiteral("accept"), QVariant::fromValue<QObject*>(&accept)},
                     {QStringLiteral("hintText"), QStringLiteral("qrsPcHint")},
                     {QStringLiteral("rejectedText"), QStringLiteral("qrsNotPcCode")}};
    const QVariant scanned = co_await pages->show(views::qrScanPage, std::move(scan));
    // A scan closed without a code gives no string, and the page host may have gone during the
    // wait.
    if (!pages->hasHost() || scanned.typeId() != QMetaType::QString) co_return;
    const std::optional<QString> requestId = parsePcSignInQr(scanned.toString());
    if (!requestId) co_return;
    QVariantMap approval{{QStringLiteral("requestId"), *requestId},
                         {QStringLiteral("approver"), welcomeRoleCode(approver)}};
    co_await pages->show(views::pcApprovalScreen, std::move(approval));
}

}  // namespace tavelko
