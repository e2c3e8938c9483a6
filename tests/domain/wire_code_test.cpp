#include "domain/cart_state.h"
#include "domain/discount_type.h"
#include "domain/outbox_event_type.h"
#include "domain/payment_method.h"

#include "domain_fixture.h"

#include <iterator>
#include <set>

namespace tavelko {
namespace {

TEST(WireCodes, PaymentMethodsReadBackExactlyAndNothingElseReads) {
    const std::vector<std::pair<PaymentMethod, const char*>> names = {
        {PaymentMethod::cash, "CASH"},
        {PaymentMethod::upiDirect, "UPI_DIRECT"},
        {PaymentMethod::upiGateway, "UPI_GATEWAY"},
        {PaymentMethod::pending, "PENDING"},
        {PaymentMethod::split, "SPLIT"},
    };
    ASSERT_EQ(names.size(), std::size(kAllPaymentMethods));
    for (const auto& [method, name] : names) {
        EXPECT_EQ(wireName(method), QString::fromUtf8(name));
        EXPECT_EQ(fromWire<PaymentMethod>(QString::fromUtf8(name)), method) << name;
    }
    for (const char* other : {"", "cash", "Cash", " CASH", "CASH ", "UPI", "CARD", "SPLIT\n"})
        EXPECT_EQ(fromWire<PaymentMethod>(QString::fromUtf8(other)), std::nullopt) << other;
    EXPECT_EQ(fromWire<PaymentMethod>(testing::hostileLong()), std::nullopt);
}

TEST(WireCodes, OutboxEventTypesReadBackExactlyAndNothingElseReads) {
    const std::vector<std::pair<OutboxEventType, const char*>> names = {
        {OutboxEventType::saleDelta, "SALE_DELTA"},
        {OutboxEventType::productCreate, "PRODUCT_CREATE"},
        {OutboxEventType::stockInBatch, "STOCK_IN_BATCH"},
        {OutboxEventType::stockOutAdjustment, "STOCK_OUT_ADJUSTMENT"},
        {OutboxEventType::shiftOpen, "SHIFT_OPEN"},
        {OutboxEventType::shiftClose, "SHIFT_CLOSE"},
        {OutboxEventType::billHandover, "BILL_HANDOVER"},
        {OutboxEventType::billHandoverCancel, "BILL_HANDOVER_CANCEL"},
        {OutboxEventType::quoteAccept, "QUOTE_ACCEPT"},
        {OutboxEventType::quoteDecline, "QUOTE_DECLINE"},
    };
    ASSERT_EQ(names.size(), std::size(kAllOutboxEventTypes));
    std::set<OutboxEventType> seen;
    for (const auto& [type, name] : names) {
        seen.insert(type);
        EXPECT_EQ(wireName(type), QString::fromUtf8(name));
        EXPECT_EQ(fromWire<OutboxEventType>(QString::fromUtf8(name)), type) << name;
    }
    EXPECT_EQ(seen.size(), names.size());
    for (const char* other : {"", "sale_delta", "SALE", "SALE_DELTA ", "LOW_STOCK_SHARE", "BILL_HANDOVER_"})
        EXPECT_EQ(fromWire<OutboxEventType>(QString::fromUtf8(other)), std::nullopt) << other;
}

// Every member of `all` reads back from its own text and from nothing else: not another
// member's text, not a near miss, not a long junk text.
template <typename E, std::size_t N>
void expectRoundTrips(const E (&all)[N], const std::vector<std::pair<E, const char*>>& names,
                      std::initializer_list<const char*> nearMisses) {
    ASSERT_EQ(names.size(), N);
    std::set<E> seen;
    std::set<QString> texts;
    for (const auto& [value, name] : names) {
        seen.insert(value);
        texts.insert(wireName(value));
        EXPECT_EQ(wireName(value), QString::fromUtf8(name));
        EXPECT_EQ(fromWire<E>(QString::fromUtf8(name)), value) << name;
    }
    EXPECT_EQ(seen.size(), N) << "a member is listed twice";
    EXPECT_EQ(texts.size(), N) << "two members share a text";
    for (E value : all) EXPECT_EQ(fromWire<E>(wireName(value)), value) << wireName(value).toStdString();
    for (const char* other : nearMisses) EXPECT_EQ(fromWire<E>(QString::fromUtf8(other)), std::nullopt) << other;
    EXPECT_EQ(fromWire<E>(QString()), std::nullopt);
    EXPECT_EQ(fromWire<E>(testing::hostileLong()), std::nullopt);
}

TEST(WireCodes, EachOutboxEventKindHasItsOwnPathAndOnlyThosePathsNameAKind) {
    // Type text and request path, as devices send them and the server routes them.
    const std::vector<std::pair<const char*, const char*>> table = {
        {"SALE_DELTA", "/bills/settle"},
        {"PRODUCT_CREATE", "/inventory/products"},
        {"STOCK_IN_BATCH", "/inventory/stock-in"},
        {"STOCK_OUT_ADJUSTMENT", "/inventory/stock-out"},
        {"SHIFT_OPEN", "/shifts/open"},
        {"SHIFT_CLOSE", "/shifts/close"},
        {"BILL_HANDOVER", "/bills/handover"},
        {"BILL_HANDOVER_CANCEL", "/bills/handover/cancel"},
        {"QUOTE_ACCEPT", "/restock/quotes/accept"},
        {"QUOTE_DECLINE", "/restock/quotes/decline"},
    };
    ASSERT_EQ(table.size(), std::size(kAllOutboxEventTypes));
    std::set<OutboxEventType> seen;
    for (const auto& [name, path] : table) {
        SCOPED_TRACE(name);
        const auto type = fromWire<OutboxEventType>(QString::fromUtf8(name));
        ASSERT_TRUE(type.has_value());
        seen.insert(*type);
        EXPECT_EQ(requestPath(*type), QString::fromUtf8(path));
        EXPECT_EQ(outboxEventTypeOfPath(QString::fromUtf8(path)), type);
    }
    EXPECT_EQ(seen.size(), table.size());
    for (const char* other : {"", "/", "/bills", "/bills/settle/", "bills/settle", "/BILLS/SETTLE", "/bills/settle?x=1",
                              "/restock/quotes", "/inventory/products/p-1", "SALE_DELTA"})
        EXPECT_EQ(outboxEventTypeOfPath(QString::fromUtf8(other)), std::nullopt) << other;
}

TEST(WireCodes, DiscountTypesAndCartStatesReadBackExactlyAndNothingElseReads) {
    expectRoundTrips(kAllDiscountTypes, {{DiscountType::flat, "FLAT"}, {DiscountType::percent, "PERCENT"}},
                     {"flat", "Flat", "PERCENT ", "PERCENTAGE", "%", "AMOUNT"});
    expectRoundTrips(kAllHandoverCartStates,
                     {{HandoverCartState::waiting, "WAITING"},
                      {HandoverCartState::sent, "SENT"},
                      {HandoverCartState::collected, "COLLECTED"},
                      {HandoverCartState::refused, "REFUSED"},
                      {HandoverCartState::takenBack, "TAKEN_BACK"}},
                     {"waiting", "TAKENBACK", "TAKEN BACK", "CLAIMED", "CANCELLED", " SENT"});
    expectRoundTrips(kAllHubCartStates,
                     {{HubCartState::waiting, "WAITING"},
                      {HubCartState::claimed, "CLAIMED"},
                      {HubCartState::collected, "COLLECTED"},
                      {HubCartState::cancelled, "CANCELLED"}},
                     {"claimed", "CANCELED", "SENT", "TAKEN_BACK", "WAITING\n"});
}

}  // namespace
}  // namespace tavelko
