#include "l10n/refused_event_text.h"

#include "domain/json_read.h"
#include "domain/money.h"
#include "domain/outbox_event_type.h"
#include "domain/sale_summary.h"
#include "domain/stock_adjust.h"
#include "l10n/catalog_text.h"
#include "l10n/rupee_format.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/refused_events_texts.h"

#include <nlohmann/json.hpp>

#include <QStringList>

#include <limits>

namespace tavelko {
namespace {

using Json = nlohmann::ordered_json;

using Type = std::optional<OutboxEventType>;

QString effectOf(Type type, const AppLocalizations& l) {
    if (!type) return l.refusedEvents().reEffectOther();
    switch (*type) {
        case OutboxEventType::saleDelta: return l.refusedEvents().reEffectSale();
        case OutboxEventType::stockInBatch: return l.refusedEvents().reEffectStockIn();
        case OutboxEventType::stockOutAdjustment: return l.refusedEvents().reEffectStockOut();
        case OutboxEventType::productCreate: return l.refusedEvents().reEffectProductCreate();
        case OutboxEventType::shiftOpen: return l.refusedEvents().reEffectShiftOpen();
        case OutboxEventType::shiftClose: return l.refusedEvents().reEffectShiftClose();
        case OutboxEventType::quoteAccept: return l.refusedEvents().reEffectQuoteAccept();
        case OutboxEventType::quoteDecline: return l.refusedEvents().reEffectQuoteDecline();
        case OutboxEventType::billHandover:
        case OutboxEventType::billHandoverCancel: return l.refusedEvents().reEffectOther();
    }
    return l.refusedEvents().reEffectOther();
}

bool isQuoteDecision(Type type) {
    return type == OutboxEventType::quoteAccept || type == OutboxEventType::quoteDecline;
}

QString causeOf(Type type, const std::optional<QString>& lastError, const AppLocalizations& l) {
    if (!lastError) return l.refusedEvents().reCauseRefused();
    const QString& e = *lastError;
    if (e == QLatin1String("PRODUCT_REFUSED")) return l.refusedEvents().reCauseProductRefused();
    if (e == QLatin1String("UNREADABLE")) return l.refusedEvents().reCauseUnreadable();
    if (e == QLatin1String("UNSUPPORTED")) return l.refusedEvents().reCauseUnsupported();
    if (e == QLatin1String("HTTP 400") || e == QLatin1String("HTTP 422")) return l.refusedEvents().reCauseInvalid();
    if (e == QLatin1String("HTTP 404")) {
        return isQuoteDecision(type) ? l.refusedEvents().reCauseUnknownOffer() : l.refusedEvents().reCauseUnknownItem();
    }
    if (e == QLatin1String("HTTP 409")) {
        return type == OutboxEventType::stockOutAdjustment ? l.refusedEvents().reCauseMaybeDeleted()
                                                           : l.refusedEvents().reCauseClash();
    }
    // An "HTTP " with nothing after it says no more than the general sentence.
    if (e.startsWith(QLatin1String("HTTP ")) && e.size() > 5) return l.refusedEvents().reCauseRefusedWith(e.mid(5));
    return l.refusedEvents().reCauseRefused();
}

QString reason(Type type, const std::optional<QString>& lastError, const AppLocalizations& l) {
    if (type == OutboxEventType::stockOutAdjustment) {
        if (const auto unfilled = partialUnfilledOf(lastError))
            return l.refusedEvents().rePartial(formatQuantity(*unfilled));
    }
    return causeOf(type, lastError, l) + QLatin1Char(' ') + effectOf(type, l);
}

std::optional<Json> payloadObject(const QString& payloadJson) {
    Json value = Json::parse(payloadJson.toStdString(), nullptr, /*allow_exceptions=*/false);
    if (!value.is_object()) return std::nullopt;
    return value;
}

// A caller's lookup must not turn a text into a failure.
std::optional<QString> nameOf(const ProductNameOf& productNameOf, const QString& productId) {
    if (!productNameOf) return std::nullopt;
    try {
        return productNameOf(productId);
    } catch (...) {
        return std::nullopt;
    }
}

QString productName(const std::optional<Json>& payload, const ProductNameOf& productNameOf,
                    const AppLocalizations& l) {
    const auto id = json_read::text(payload, "shopProductId");
    if (!id) return l.refusedEvents().reAnItem();
    return nameOf(productNameOf, *id).value_or(l.refusedEvents().reAnItem());
}

}  // namespace

RefusedEventText describeRefusedEvent(const QString& eventType, const AppLocalizations& l10n,
                                      const std::optional<QString>& lastError, const QString& payloadJson,
                                      const ProductNameOf& productNameOf, const QDateTime& occurredAt) {
    const Type type = fromWire<OutboxEventType>(eventType);
    RefusedEventText out;
    out.reasonText = reason(type, lastError, l10n);
    const std::optional<Json> payload = payloadObject(payloadJson);
    if (!type) {
        out.title = l10n.refusedEvents().reChange();
        return out;
    }
    switch (*type) {
        case OutboxEventType::saleDelta: {
            const qint64 fallbackAtMs = occurredAt.isValid() ? occurredAt.toMSecsSinceEpoch() : 0;
            if (const auto sale = parseSaleSummary(payloadJson, fallbackAtMs)) {
                out.title = l10n.refusedEvents().reSaleTitle(sale->billNumber);
                // Lines, not quantities: two kilos of rice are one line.
                out.detail =
                    l10n.refusedEvents().reSaleDetail(l10n.common().itemCount(static_cast<qint64>(sale->lines.size())),
                                                      formatRupees(sale->totals.totalPaise));
            } else {
                out.title = l10n.refusedEvents().reSaleUnknown();
            }
            break;
        }
        case OutboxEventType::productCreate:
            out.title = l10n.refusedEvents().reNewItem(
                json_read::text(payload, "productName").value_or(l10n.refusedEvents().reUnknownName()));
            break;
        case OutboxEventType::stockInBatch:
            out.title = l10n.refusedEvents().reStockIn(productName(payload, productNameOf, l10n));
            if (const auto q = json_read::text(payload, "quantityAdded"))
                out.detail = l10n.refusedEvents().reQuantity(*q);
            break;
        case OutboxEventType::stockOutAdjustment: {
            out.title = l10n.refusedEvents().reReduceStock(productName(payload, productNameOf, l10n));
            QStringList parts;
            if (const auto q = json_read::text(payload, "quantityRemoved"))
                parts << l10n.refusedEvents().reQuantity(*q);
            if (const auto code = json_read::text(payload, "reason")) parts << stockReasonLabel(*code, l10n);
            out.detail = parts.join(QStringLiteral(" · "));
            break;
        }
        case OutboxEventType::shiftOpen: out.title = l10n.refusedEvents().reShiftOpen(); break;
        case OutboxEventType::shiftClose: out.title = l10n.refusedEvents().reShiftClose(); break;
        case OutboxEventType::quoteAccept: out.title = l10n.refusedEvents().reQuoteAccept(); break;
        case OutboxEventType::quoteDecline: out.title = l10n.refusedEvents().reQuoteDecline(); break;
        case OutboxEventType::billHandover:
        case OutboxEventType::billHandoverCancel: out.title = l10n.refusedEvents().reChange(); break;
    }
    return out;
}

RefusedEventText describeRefusedEvent(const RefusedEvent& event, const AppLocalizations& l10n,
                                      const ProductNameOf& productNameOf) {
    return describeRefusedEvent(event.eventType, l10n, event.lastError, event.payloadJson, productNameOf,
                                QDateTime::fromMSecsSinceEpoch(event.createdAtMs, Qt::UTC));
}

std::optional<QString> refusedEventProductId(const QString& eventType, const QString& payloadJson) {
    const Type type = fromWire<OutboxEventType>(eventType);
    if (type != OutboxEventType::stockInBatch && type != OutboxEventType::stockOutAdjustment) return std::nullopt;
    return json_read::text(payloadObject(payloadJson), "shopProductId");
}

QString tooManyTriesText(std::optional<qint64> retryAfterSeconds, const AppLocalizations& l10n) {
    // A negative wait is no wait we could tell the user.
    if (!retryAfterSeconds || *retryAfterSeconds < 0) return l10n.common().tooManyTriesUnknown();
    const qint64 s = *retryAfterSeconds;
    if (s < 90) return l10n.common().tooManyTriesWait(l10n.common().waitSeconds(s));
    return l10n.common().tooManyTriesWait(l10n.common().waitMinutes(s / 60 + (s % 60 != 0 ? 1 : 0)));
}

}  // namespace tavelko
