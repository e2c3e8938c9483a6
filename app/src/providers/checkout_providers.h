#pragma once

#include "providers/container.h"
#include "providers/page_stack.h"
#include "providers/shop_network_ports.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <utility>

namespace tavelko {

// Opens the UPI payment page for a draft: a dialog on the wide layout (`asDialog`), a page
// on the phone. Answers true when the page closed with a completed sale. The base opens
// nothing and answers false.
class UpiPaymentPagePort {
public:
    virtual ~UpiPaymentPagePort() = default;
    virtual QCoro::Task<bool> open(QString draftId, qint64 totalPaise, std::optional<qint64> cashPaise,
                                   bool asDialog) {
        Q_UNUSED(draftId);
        Q_UNUSED(totalPaise);
        Q_UNUSED(cashPaise);
        Q_UNUSED(asDialog);
        co_return false;
    }
};

// The UPI payment page (`views::upiPaymentPage`) through the page stack.
class PageStackUpiPaymentPagePort : public UpiPaymentPagePort {
public:
    explicit PageStackUpiPaymentPagePort(std::shared_ptr<PageStack> pages) : pages_(std::move(pages)) {}
    QCoro::Task<bool> open(QString draftId, qint64 totalPaise, std::optional<qint64> cashPaise,
                           bool asDialog) override;

private:
    std::shared_ptr<PageStack> pages_;
};

// Opens the owner's UPI settings sheet; answers true after a save. The base opens nothing
// and answers false.
class UpiSettingsSheetPort {
public:
    virtual ~UpiSettingsSheetPort() = default;
    virtual QCoro::Task<bool> open() { co_return false; }
};

// The UPI settings sheet (`views::upiSettingsSheet`) as a bottom sheet of the page
// stack: true after a save; false when it was dismissed or no page host is on screen.
QCoro::Task<bool> showUpiSettingsSheetOn(std::shared_ptr<PageStack> pages);

class PageStackUpiSettingsSheetPort : public UpiSettingsSheetPort {
public:
    explicit PageStackUpiSettingsSheetPort(std::shared_ptr<PageStack> pages) : pages_(std::move(pages)) {}
    QCoro::Task<bool> open() override { return showUpiSettingsSheetOn(pages_); }

private:
    std::shared_ptr<PageStack> pages_;
};

inline const Provider<UpiPaymentPagePort> upiPaymentPagePortProvider{
    "upiPaymentPagePortProvider",
    [](Container& c) { return std::make_shared<PageStackUpiPaymentPagePort>(c.readShared(pageStackProvider)); }};
inline const Provider<UpiSettingsSheetPort> upiSettingsSheetPortProvider{
    "upiSettingsSheetPortProvider",
    [](Container& c) { return std::make_shared<PageStackUpiSettingsSheetPort>(c.readShared(pageStackProvider)); }};

}  // namespace tavelko
