/*
 * Folds the bill, the header, the UPI part and two timed screens, each held in its own fields,
 * into one published snapshot. Setters store their input and call compose(), which drops timed
 * screens that have run out, asks candidate() for the screen that now wins, and publishes it under
 * the next revision if its content differs. current() takes the same step first, so a read can
 * also change the snapshot.
 */
#include "data/phone/customer_display_controller.h"

#include <utility>

namespace tavelko {

namespace {

QString defaultSampleName() { return QStringLiteral("Sample"); }

}  // namespace

CustomerDisplayController::CustomerDisplayController(NowMillis clock)
    : clock_(std::move(clock)), sampleName_(defaultSampleName()) {}

void CustomerDisplayController::setHeader(const std::optional<QString>& counter,
                                          const std::optional<QString>& shopName) {
    if (counter == counter_ && shopName == shopName_) return;
    counter_ = counter;
    shopName_ = shopName;
    compose();
}

void CustomerDisplayController::setBill(std::vector<DisplayBillLine> lines, const BillTotals& totals) {
    lines_ = std::move(lines);
    // candidate() takes totals_, not lines_, as the sign that a bill exists, so an empty bill must
    // drop the totals it came with.
    totals_ = lines_.empty() ? std::nullopt : std::optional<BillTotals>(totals);
    compose();
}

void CustomerDisplayController::showUpi(const DisplayUpi& upi) {
    upi_ = upi;
    compose();
}

void CustomerDisplayController::clearUpi() {
    if (!upi_) return;
    upi_.reset();
    compose();
}

void CustomerDisplayController::showPaid(qint64 netPaise) {
    paidNetPaise_ = netPaise;
    paidUntilMs_ = clock_() + kPaidShowMs;
    // Left in place, the UPI screen would come back after the paid one while the held bill still
    // has that total.
    upi_.reset();
    compose();
}

void CustomerDisplayController::showSample(const QString& name) {
    sampleName_ = name;
    sampleUntilMs_ = clock_() + kSampleShowMs;
    compose();
}

DisplaySnapshot CustomerDisplayController::current() {
    compose();
    return snapshot_.get();
}

void CustomerDisplayController::restart() {
    counter_.reset();
    shopName_.reset();
    lines_.clear();
    totals_.reset();
    upi_.reset();
    paidNetPaise_.reset();
    paidUntilMs_.reset();
    sampleName_ = defaultSampleName();
    sampleUntilMs_.reset();
    // Set directly, since compose() would count the revision on instead of going back to 1.
    snapshot_.set(DisplaySnapshot{});
}

// Paid wins over the sample, and the sample over the real bill. A sample shown at 0 ms and a
// payment at 1000 ms give paid until 3000, then the sample again until 5000.
DisplaySnapshot CustomerDisplayController::candidate() const {
    const qint64 rev = snapshot_.get().rev;
    if (paidNetPaise_) {
        return buildBillSnapshot(counter_, {}, rev, shopName_, DisplayState::paid,
                                 BillTotals{0, 0, *paidNetPaise_, std::nullopt});
    }
    if (sampleUntilMs_) {
        const std::vector<DisplayBillLine> sample{{sampleName_, 1000, std::nullopt, 5000},
                                                  {sampleName_, 2000, std::nullopt, 5000}};
        return buildBillSnapshot(counter_, sample, rev, shopName_, DisplayState::bill,
                                 BillTotals{15000, 0, 15000, std::nullopt});
    }
    // If the bill goes from 15000 to 20000 paise, a UPI part of 15000 gives way to the plain bill;
    // it is kept, and shows again if the total returns.
    if (totals_ && upi_ && upi_->netPaise == totals_->totalPaise)
        return buildBillSnapshot(counter_, lines_, rev, shopName_, DisplayState::upi, *totals_, upi_);
    if (!totals_) return buildBillSnapshot(counter_, {}, rev, shopName_, DisplayState::idle, BillTotals{});
    return buildBillSnapshot(counter_, lines_, rev, shopName_, DisplayState::bill, *totals_);
}

void CustomerDisplayController::compose() {
    if (disposed_) return;
    const qint64 now = clock_();
    if (paidUntilMs_ && now >= *paidUntilMs_) {
        paidNetPaise_.reset();
        paidUntilMs_.reset();
    }
    if (sampleUntilMs_ && now >= *sampleUntilMs_) sampleUntilMs_.reset();
    const DisplaySnapshot next = candidate();
    const DisplaySnapshot& shown = snapshot_.get();
    if (next.sameContent(shown)) return;
    snapshot_.set(next.withRev(shown.rev + 1));
}

}  // namespace tavelko
