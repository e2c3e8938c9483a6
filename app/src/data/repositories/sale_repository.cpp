#include "data/repositories/sale_repository.h"

#include "data/repositories/bill_numbers.h"
#include "data/repositories/lan_action_queue.h"
#include "data/repositories/local_meta_store.h"
#include "data/repositories/refusals.h"
#include "data/repositories/sale_event.h"
#include "domain/customer_phone.h"
#include "domain/split_bill.h"

namespace tavelko {

namespace {
const QString kCash = QStringLiteral("CASH");
const QString kUpi = QStringLiteral("UPI_DIRECT");
const QString kSplit = QStringLiteral("SPLIT");
const QString kConfirmUpi = QStringLiteral("Confirm that the UPI payment was received first");
const QString kNothingByUpi = QStringLiteral("There is nothing to pay by UPI");
const QString kBillChanged = QStringLiteral("The bill changed. Show the QR again");

QString splitSentence(SplitProblem p) {
    switch (p) {
        case SplitProblem::nothingToPay: return kNothingByUpi;
        case SplitProblem::noCash:
        case SplitProblem::cashCoversAll:
            return QStringLiteral("The cash part must be more than 0 and less than the bill. If cash covers it all, "
                                  "take Cash");
        case SplitProblem::upiTooLarge: return QStringLiteral("The UPI part is more than ₹1,00,000. Take more of it in cash");
    }
    return kNothingByUpi;
}
}  // namespace

SaleRepository::SaleRepository(db::AppDatabase* database, DraftBillRepository* drafts, ProductRepository* products,
                               SyncOutboxRepository* outbox, const Uuid7Generator* ids, NowMillis clock)
    : db_(database), drafts_(drafts), products_(products), outbox_(outbox), ids_(ids), clock_(std::move(clock)) {}

QCoro::Task<CompletedSale> SaleRepository::completeSale(QString draftId, DeviceIdentity identity,
                                                        SaleExpectations expect) {
    if (!identity.canCompleteSale()) throw SaleRefused(QStringLiteral("This device sends the bill to the cash counter"));
    auto task = db_->transaction(
        [this, draftId, identity, expect](db::Tx& tx) { return completeSale(tx, draftId, identity, expect); });
    co_return co_await std::move(task);
}

CompletedSale SaleRepository::completeSale(db::Tx& outer, const QString& draftId, const DeviceIdentity& identity,
                                           const SaleExpectations& expect) const {
    if (!identity.canCompleteSale()) throw SaleRefused(QStringLiteral("This device sends the bill to the cash counter"));
    return outer.transaction([&](db::Tx& tx) {
        const auto draft = DraftBillRepository::draft(tx, draftId);
        if (!draft) throw SaleRefused(QStringLiteral("This bill was already completed or cleared"));
        const auto lines = DraftBillRepository::items(tx, draftId);
        if (lines.empty()) throw SaleRefused(QStringLiteral("The bill has no items"));

        const QString method = draft->paymentMethod.value_or(kCash);
        if (method != kCash && method != kUpi && method != kSplit) {
            throw SaleRefused(QStringLiteral("This payment method is not available yet"));
        }

        std::vector<BillLine> billLines;
        for (const auto& l : lines) billLines.push_back({l.qtyMilli, l.unitPricePaise});
        BillTotals totals;
        try {
            totals = computeBillTotals(billLines, draft->discountType, draft->discountValue);
        } catch (const std::overflow_error&) {
            throw SaleRefused(kBillTooLargeSentence);
        }
        if (totals.error) throw SaleRefused(*totals.error);
        const qint64 total = totals.totalPaise;

        if (method == kUpi) {
            if (!expect.upiConfirmed) throw SaleRefused(kConfirmUpi);
            if (total < 1) throw SaleRefused(kNothingByUpi);
            if (total > kUpiLimitPaise) {
                throw SaleRefused(QStringLiteral("UPI takes up to ₹1,00,000. Take cash or split the bill"));
            }
        }
        if (expect.expectedNetPaise && *expect.expectedNetPaise != total) throw SaleRefused(kBillChanged);

        std::optional<std::vector<PaymentPart>> payments;
        if (method == kSplit) {
            const SplitResult split = computeSplit(draft->cashPartPaise, total);
            if (split.problem) throw SaleRefused(splitSentence(*split.problem));
            if (!expect.upiConfirmed) throw SaleRefused(kConfirmUpi);
            if (expect.expectedCashPaise && *expect.expectedCashPaise != split.parts->cash) {
                throw SaleRefused(kBillChanged);
            }
            payments = std::vector<PaymentPart>{{PaymentPart::kCash, split.parts->cash},
                                                {PaymentPart::kUpiDirect, split.parts->upi}};
        }

        std::optional<QString> phone;
        if (draft->customerPhone && !draft->customerPhone->trimmed().isEmpty()) {
            phone = parseCustomerPhone(*draft->customerPhone);
            if (!phone) throw SaleRefused(QStringLiteral("Enter a 10-digit mobile number"));
        }

        const auto shorts = DraftBillRepository::shortLinesOf(tx, lines);
        if (!shorts.empty()) throw SaleRefused(stockRefusalText(shorts), shorts);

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
        outbox_->enqueue(tx, eventId, QStringLiteral("SALE_DELTA"), compactJson(buildSaleDeltaEvent(args)));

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
