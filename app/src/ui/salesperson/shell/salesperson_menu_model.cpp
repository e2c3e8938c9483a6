/*
 * Builds the rows of the salesperson's menu and carries out the one chosen. A row's value string
 * makes the round trip: entries() hands it out and chooseAsync() compares it to pick the page,
 * sheet or sign-out to open. Choices run as guarded coroutines, so the menu can be gone by the
 * time one finishes; sign-out, which touches the model after its wait, checks for that.
 */
#include "ui/salesperson/shell/salesperson_menu_model.h"

#include "core/async.h"
#include "domain/shell_layout.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/shell_texts.h"
#include "providers/feature_ports.h"
#include "providers/page_stack.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"
#include "ui/language_sheet/language_sheet.h"
#include "ui/salesperson/setup/seller_setup_pages.h"
#include "ui/salesperson/shell/salesperson_sign_out.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

namespace tavelko {

namespace {

// Each of these strings is both the value that chooseAsync matches and the tail of the row's key,
// so changing one changes both.
const QString kCoverage = QStringLiteral("coverage");
const QString kDetails = QStringLiteral("details");
const QString kSignInDevices = QStringLiteral("sign-in-devices");
const QString kLanguage = QStringLiteral("language");
const QString kSignOut = QStringLiteral("sign-out");

// A menu action that failed leaves the menu as it was.
void menuFailed() {}

}  // namespace

SalespersonMenuModel::SalespersonMenuModel(QObject* parent) : SalespersonMenuModel(uiContainer(), parent) {}

SalespersonMenuModel::SalespersonMenuModel(Container& container, QObject* parent) : ViewModel(container, parent) {}

SalespersonMenuModel::~SalespersonMenuModel() = default;

void SalespersonMenuModel::setInRail(bool inRail) {
    if (inRail == inRail_) return;
    inRail_ = inRail;
    Q_EMIT changed();
}

void SalespersonMenuModel::setWindowWidth(qreal w) {
    if (w == width_) return;
    width_ = w;
    Q_EMIT changed();
}

void SalespersonMenuModel::setWindowHeight(qreal h) {
    if (h == height_) return;
    height_ = h;
    Q_EMIT changed();
}

// In a page header the answer depends on the window's size, which is why both size setters emit
// changed().
bool SalespersonMenuModel::showsMenuButton() const { return inRail_ || !useSideRail(width_, height_); }

QVariantList SalespersonMenuModel::entries() const {
    // The local t hides the method of the same name, hence this->t().
    const ShellTexts& t = this->t().shell();
    QVariantList list;
    const std::pair<QString, QString> rows[] = {
        {kCoverage, t.spMyCoverage()},
        {kDetails, t.spMyDetails()},
        {kSignInDevices, t.spSignInDevices()},
        // The language row draws its own label.
        {kLanguage, QString()},
        {kSignOut, t.spSignOut()},
    };
    // The coverage row, for example, gets the value "coverage" and the key
    // "salesperson-menu-coverage".
    for (const auto& [value, label] : rows) {
        list.append(QVariantMap{{QStringLiteral("value"), value},
                                {QStringLiteral("key"), QStringLiteral("salesperson-menu-") + value},
                                {QStringLiteral("label"), label}});
    }
    return list;
}

void SalespersonMenuModel::choose(const QString& value) { launchGuarded(chooseAsync(value), menuFailed); }

// Taken by value so that the coroutine owns the string; the reference given to choose() may not
// last through the waits. A value that matches no entry does nothing.
QCoro::Task<void> SalespersonMenuModel::chooseAsync(QString value) {
    Container& c = container();
    if (value == kCoverage) {
        co_await openSellerCoveragePage(c.readShared(pageStackProvider));
    } else if (value == kDetails) {
        co_await openSellerProfilePage(c.readShared(pageStackProvider));
    } else if (value == kSignInDevices) {
        // The local pointer keeps the screens object alive until its page is done.
        std::shared_ptr<DeviceScreens> screens = c.readShared(deviceScreensProvider);
        co_await screens->openSignInDevices();
    } else if (value == kLanguage) {
        co_await showLanguageSheet(c);
    } else if (value == kSignOut) {
        co_await signOut();
    }
}

QCoro::Task<void> SalespersonMenuModel::signOut() {
    // A second choice while the question or the sign-out is still open is dropped, so the user is
    // asked once.
    if (signingOut_) co_return;
    signingOut_ = true;
    QPointer<SalespersonMenuModel> self(this);
    // Read before the wait, while the model and its container are certain to be there.
    std::shared_ptr<PosMessages> messages = container().readShared(posMessagesProvider);
    SalespersonSignOutResult result;
    try {
        result = co_await signOutSalesperson(container(), SignOutQuestion::always);
    } catch (...) {
        // Without this, one failed sign-out would make every later one on this model return at the
        // first check. The exception then goes on to choose()'s failure handler.
        if (self) self->signingOut_ = false;
        throw;
    }
    if (!self) co_return;
    self->signingOut_ = false;
    // Said only while the menu is still shown.
    if (result.blocked()) messages->say(self->t().shell().spSignOutBlocked());
}

}  // namespace tavelko
