#pragma once

#include "core/clock.h"
#include "core/observable.h"
#include "data/phone/display_snapshot.h"
#include "domain/bill_math.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavelko {

// Composes the one snapshot every display phone shows, from the bill, the header and the
// billing screen's UPI and payment events. It keeps no timer: the paid and sample screens
// end at the first composition after their time, which the phones' polling brings about.
class CustomerDisplayController {
public:
    static constexpr qint64 kPaidShowMs = 2000;
    static constexpr qint64 kSampleShowMs = 5000;

    explicit CustomerDisplayController(NowMillis clock = systemNowMillis());
    virtual ~CustomerDisplayController() = default;
    CustomerDisplayController(const CustomerDisplayController&) = delete;
    CustomerDisplayController& operator=(const CustomerDisplayController&) = delete;

    // Composes only when either differs from what is held.
    void setHeader(const std::optional<QString>& counter, const std::optional<QString>& shopName);
    // Without lines the bill has no totals: the display shows idle.
    void setBill(std::vector<DisplayBillLine> lines, const BillTotals& totals);
    // Shown while its net equals the bill's total.
    virtual void showUpi(const DisplayUpi& upi);
    virtual void clearUpi();
    // The sale as paid, for two seconds; removes the UPI part.
    virtual void showPaid(qint64 netPaise);
    // A two-line bill of 150 rupees named `name`, for five seconds.
    void showSample(const QString& name);

    // Composes, then answers what the phones are to show.
    DisplaySnapshot current();
    // The snapshot as last composed, without composing.
    const DisplaySnapshot& snapshot() const { return snapshot_.get(); }
    // Called after every change of the snapshot.
    Subscription subscribe(std::function<void(const DisplaySnapshot&)> fn) { return snapshot_.subscribe(std::move(fn)); }

    // Everything back as built: revision 1, idle, no header. For a new signed-in device.
    void restart();
    // Composes nothing more.
    void dispose() { disposed_ = true; }

private:
    void compose();
    DisplaySnapshot candidate() const;

    NowMillis clock_;
    bool disposed_ = false;
    std::optional<QString> counter_;
    std::optional<QString> shopName_;
    std::vector<DisplayBillLine> lines_;
    std::optional<BillTotals> totals_;
    std::optional<DisplayUpi> upi_;
    std::optional<qint64> paidNetPaise_;
    std::optional<qint64> paidUntilMs_;
    QString sampleName_;
    std::optional<qint64> sampleUntilMs_;
    Observable<DisplaySnapshot> snapshot_;
};

}  // namespace tavelko
