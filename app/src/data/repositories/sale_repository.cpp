#include "data/repositories/sale_repository.h"

#include "data/repositories/bill_numbers.h"
#include "data/repositories/lan_action_repository.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"
#include "data/repositories/sale_event.h"
#include "domain/customer_phone.h"
#include "domain/split_bill.h"

namespace tavelko {

namespace {
RefusalCode splitRefusal(SplitProblem p) {
    switch (p) {
        case SplitProblem::nothingToPay: return RefusalCode::nothingByUpi;
        case SplitProblem::noCash:
        case SplitProblem::cashCoversAll: return RefusalCode::cashPartRange;
        case SplitProblem::upiTooLarge: return RefusalCode::upiPartTooLarge;
    }
    return RefusalCode::nothingByUpi;
}

// The methods a sale can be completed with here; nothing for the others.
std::optional<PaymentMethod> saleMethodOf(const db::DraftBill& draft) {
    if (!draft.paymentMethod) return PaymentMethod::cash;
    const auto method = fromWire<PaymentMethod>(*draft.paymentMethod);
    if (!method) return std::nullopt;
    switch (*method) {
        case PaymentMethod::cash:
        case PaymentMethod::upiDirect:
        case PaymentMethod::split: return method;
        case PaymentMethod::upiGateway:
        case PaymentMethod::pending: return std::nullopt;
    }
    return std::nullopt;
}
}  // namespace

SaleRepository::SaleRepository(db::AppDatabase* database, DraftBillRepository* drafts, ProductRepository* products,
                               SyncOutboxRepository* outbox, const Uuid7Generator* ids, NowMillis clock)
    : db_(database), drafts_(drafts), products_(products), outbox_(outbox), ids_(ids), clock_(std::move(clock)) {}

QCoro::Task<CompletedSale> SaleRepository::completeSale(QString draftId, DeviceIdentity identity,
                                                        SaleExpectations expect) {
    if (!identity.canCompleteSale()) throw SaleRefused(RefusalCode::sendsToCounter);
    auto task = db_->transaction(
        [this, draftId, identity, expect](db::Tx& tx) { return completeSale(tx, draftId, identity, expect); });
    co_return co_await std::move(task);
}

CompletedSale SaleRepository::completeSale(db::Tx& outer, const QString& draftId, const DeviceIdentity& identity,
                                           const SaleExpectations& expect) const {
    if (!identity.canCompleteSale()) throw SaleRefused(RefusalCode::sendsToCounter);
    return outer.transaction([&](db::Tx& tx) {
        const auto draft = DraftBillRepository::draft(tx, draftId);
        if (!draft) throw SaleRefused(RefusalCode::billAlreadyDone);
        const auto lines = DraftBillRepository::items(tx, draftId);
        if (lines.empty()) throw SaleRefused(RefusalCode::billEmpty);

        const auto saleMethod = saleMethodOf(*draft);
        if (!saleMethod) throw SaleRefused(RefusalCode::methodUnavailable);
        const PaymentMethod method = *saleMethod;
        // A UPI page asks for a new code; a cash confirmation for a fresh look at the bill.
        const RefusalCode changed =
            expect.upiConfirmed ? RefusalCode::billChanged : RefusalCode::billChangedSinceConfirmed;
        if (expect.expectedMethod && *expect.expectedMethod != method) throw SaleRefused(changed);

        std::vector<BillLine> billLines;
        for (const auto& l : lines) billLines.push_back({l.qtyMilli, l.unitPricePaise});
        BillTotals totals;
        try {
            totals = computeBillTotals(billLines, draft->discountType, draft->discountValue);
        } catch (const std::overflow_error&) {
            throw SaleRefused(RefusalCode::billTooLarge);
        }
        if (totals.error) throw SaleRefused(*totals.error);
        const qint64 total = totals.totalPaise;

        if (method == PaymentMethod::upiDirect) {
            if (!expect.upiConfirmed) throw SaleRefused(RefusalCode::confirmUpiFirst);
            if (total < 1) throw SaleRefused(RefusalCode::nothingByUpi);
            if (total > kUpiLimitPaise) throw SaleRefused(RefusalCode::upiLimit);
        }
        if (expect.expectedNetPaise && *expect.expectedNetPaise != total) throw SaleRefused(changed);

        std::optional<std::vector<PaymentPart>> payments;
        if (method == PaymentMethod::split) {
            const SplitResult split = computeSplit(draft->cashPartPaise, total);
            if (split.problem) throw SaleRefused(splitRefusal(*split.problem));
            if (!expect.upiConfirmed) throw SaleRefused(RefusalCode::confirmUpiFirst);
            if (expect.expectedCashPaise && *expect.expectedCashPaise != split.parts->cash) {
                throw SaleRefused(RefusalCode::billChanged);
            }
            payments = std::vector<PaymentPart>{{PaymentMethod::cash, split.parts->cash},
                                                {PaymentMethod::upiDirect, split.parts->upi}};
        }

        std::optional<QString> phone;
        if (draft->customerPhone && !draft->customerPhone->trimmed().isEmpty()) {
            phone = parseCustomerPhone(*draft->customerPhone);
            if (!phone) throw SaleRefused(RefusalCode::mobileNumber);
        }

        const auto shorts = DraftBillRepository::shortLinesOf(tx, lines);
        if (!shorts.empty()) throw SaleRefused::notEnoughStock(shorts);

        // Writes begin here.
        const auto incoming = tx.selectOne(db_->incomingHandovers(), QStringLiteral("WHERE bill_id = ?"), {draftId});
        const QString billNumber = incoming ? incoming->billNumber : takeNextBillNumber(tx, identity.counterCode);
        const QString eventId = ids_->next();
        const auto shift = tx.selectOne(db_->counterShifts(), QStringLiteral("WHERE closed_at_ms IS NULL LIMIT 1"));
        const qint64 now = clock_();

        SaleDeltaEventArgs args;
        args.billId = draftId;
        args.billNumber = billNumber;
        args.customerPhone = phone;
        args.deviceId = identity.deviceId;
        args.discountType = draft->discountType;
        args.discountValue = draft->discountValue;
        args.eventId = eventId;
        for (const auto& l : lines) args.items.push_back({l.shopProductId, l.qtyMilli, l.unitPricePaise});
        args.occurredAt = now;
        args.paymentMethod = method;
        args.payments = payments;
        if (shift) args.shiftId = shift->id;
        args.shopId = identity.shopId;
        outbox_->enqueue(tx, eventId, OutboxEventType::saleDelta, compactJson(buildSaleDeltaEvent(args)));

        for (const auto& l : lines) ProductRepository::decrementStock(tx, l.shopProductId, l.qtyMilli);
        DraftBillRepository::discard(tx, draftId);
        if (incoming) {
            tx.deleteWhere(db_->incomingHandovers(), QStringLiteral("bill_id = ?"), {draftId});
            if (incoming->inLan) queueLanAction(tx, kLanComplete, draftId, clock_());
        }
        return CompletedSale{billNumber, totals, phone};
    });
}

QCoro::Task<void> SaleRepository::raiseNextBillNumberTo(qint64 n) {
    if (n <= 0) co_return;
    auto task = db_->transaction([n](db::Tx& tx) { tavelko::raiseNextBillNumberTo(tx, n); });
    co_await std::move(task);
}

}  // namespace tavelko
