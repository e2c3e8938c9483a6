#pragma once

#include "domain/wire_code.h"

#include <QString>

namespace tavelko {

// The kinds of outbox event this device writes or explains.
enum class OutboxEventType {
    saleDelta,
    productCreate,
    stockInBatch,
    stockOutAdjustment,
    shiftOpen,
    shiftClose,
    billHandover,
    billHandoverCancel,
    quoteAccept,
    quoteDecline,
};
inline constexpr OutboxEventType kAllOutboxEventTypes[] = {
    OutboxEventType::saleDelta,          OutboxEventType::productCreate,      OutboxEventType::stockInBatch,
    OutboxEventType::stockOutAdjustment, OutboxEventType::shiftOpen,          OutboxEventType::shiftClose,
    OutboxEventType::billHandover,       OutboxEventType::billHandoverCancel, OutboxEventType::quoteAccept,
    OutboxEventType::quoteDecline,
};

// What the wire knows of a kind: the type text stored with the event and the path it is
// posted to. The app's sync worker and the local server both read it from here.
struct OutboxEventWire {
    const char* type;
    const char* path;
};
OutboxEventWire outboxEventWire(OutboxEventType type);

QString wireName(OutboxEventType type);
template <>
std::optional<OutboxEventType> fromWire<OutboxEventType>(QStringView text);

// The request path of a kind, and the kind posted to a path (nothing for any other path).
QString requestPath(OutboxEventType type);
std::optional<OutboxEventType> outboxEventTypeOfPath(QStringView path);

// The owner's answers to a restock offer ("QUOTE_ACCEPT", "QUOTE_DECLINE").
bool isQuoteEvent(OutboxEventType type);

}  // namespace tavelko
