#pragma once

#include "providers/container.h"
#include "providers/pos_prompt.h"
#include "providers/shop_network_ports.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

namespace tavelko {

// Opens the UPI payment page for a draft (a dialog on the wide layout, a page on the
// phone). Answers true when the page closed with a completed sale. The default opens
// nothing and answers false.
class UpiPaymentPagePort {
public:
    virtual ~UpiPaymentPagePort() = default;
    virtual QCoro::Task<bool> open(QString draftId, qint64 totalPaise, std::optional<qint64> cashPaise) {
        Q_UNUSED(draftId);
        Q_UNUSED(totalPaise);
        Q_UNUSED(cashPaise);
        co_return false;
    }
};

// Opens the owner's UPI settings sheet; answers true after a save. The default opens
// nothing and answers false; the views' start-up puts the sheet behind it.
class UpiSettingsSheetPort {
public:
    virtual ~UpiSettingsSheetPort() = default;
    virtual QCoro::Task<bool> open() { co_return false; }
};

// The question of the bill's "Clear" buttons (ClearBillDialog); payload {"isCart": bool},
// answered true for "Clear".
inline const Provider<PosPrompt> clearBillPromptProvider{
    "clearBillPromptProvider", [](Container&) { return std::make_shared<PosPrompt>(); }};

inline const Provider<UpiPaymentPagePort> upiPaymentPagePortProvider{
    "upiPaymentPagePortProvider", [](Container&) { return std::make_shared<UpiPaymentPagePort>(); }};
inline const Provider<UpiSettingsSheetPort> upiSettingsSheetPortProvider{
    "upiSettingsSheetPortProvider", [](Container&) { return std::make_shared<UpiSettingsSheetPort>(); }};

}  // namespace tavelko
