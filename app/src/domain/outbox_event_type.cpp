#include "domain/outbox_event_type.h"

namespace tavelko {

OutboxEventWire outboxEventWire(OutboxEventType type) {
    // The one table of event kinds: a kind missing here is a -Wswitch error.
    switch (type) {
        case OutboxEventType::saleDelta: return {"SALE_DELTA", "/bills/settle"};
        case OutboxEventType::productCreate: return {"PRODUCT_CREATE", "/inventory/products"};
        case OutboxEventType::stockInBatch: return {"STOCK_IN_BATCH", "/inventory/stock-in"};
        case OutboxEventType::stockOutAdjustment: return {"STOCK_OUT_ADJUSTMENT", "/inventory/stock-out"};
        case OutboxEventType::shiftOpen: return {"SHIFT_OPEN", "/shifts/open"};
        case OutboxEventType::shiftClose: return {"SHIFT_CLOSE", "/shifts/close"};
        case OutboxEventType::billHandover: return {"BILL_HANDOVER", "/bills/handover"};
        case OutboxEventType::billHandoverCancel: return {"BILL_HANDOVER_CANCEL", "/bills/handover/cancel"};
        case OutboxEventType::quoteAccept: return {"QUOTE_ACCEPT", "/restock/quotes/accept"};
        case OutboxEventType::quoteDecline: return {"QUOTE_DECLINE", "/restock/quotes/decline"};
    }
    return {"", ""};
}

QString wireName(OutboxEventType type) { return QString::fromLatin1(outboxEventWire(type).type); }

template <>
std::optional<OutboxEventType> fromWire<OutboxEventType>(QStringView text) {
    return readWireCode(kAllOutboxEventTypes, text);
}

QString requestPath(OutboxEventType type) { return QString::fromLatin1(outboxEventWire(type).path); }

bool isQuoteEvent(OutboxEventType type) {
    switch (type) {
        case OutboxEventType::quoteAccept:
        case OutboxEventType::quoteDecline: return true;
        case OutboxEventType::saleDelta:
        case OutboxEventType::productCreate:
        case OutboxEventType::stockInBatch:
        case OutboxEventType::stockOutAdjustment:
        case OutboxEventType::shiftOpen:
        case OutboxEventType::shiftClose:
        case OutboxEventType::billHandover:
        case OutboxEventType::billHandoverCancel: return false;
    }
    return false;
}

std::optional<OutboxEventType> outboxEventTypeOfPath(QStringView path) {
    for (OutboxEventType type : kAllOutboxEventTypes) {
        if (path == QLatin1String(outboxEventWire(type).path)) return type;
    }
    return std::nullopt;
}

}  // namespace tavelko
