#pragma once

#include "domain/bill_math.h"

#include <nlohmann/json.hpp>

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace tavelko {

enum class DisplayState { idle, bill, upi, paid };
QString displayStateCode(DisplayState state);  // "idle", "bill", "upi", "paid"

struct DisplayLine {
    QString name;
    qint64 qtyMilli = 0;
    std::optional<QString> unit;  // only "KG", "GM", "LTR" or "ML"
    qint64 unitPricePaise = 0;
    qint64 linePaise = 0;
    nlohmann::ordered_json toJson() const;
    bool operator==(const DisplayLine&) const = default;
};

// The UPI part of a customer display.
struct DisplayUpi {
    QString link;
    qint64 qrPaise = 0;
    qint64 netPaise = 0;
    std::optional<qint64> cashPaise;
    nlohmann::ordered_json toJson() const;
    bool operator==(const DisplayUpi&) const = default;
};

// What every display phone shows. Revision 1 is the first, idle snapshot.
struct DisplaySnapshot {
    qint64 rev = 1;
    DisplayState state = DisplayState::idle;
    std::optional<QString> shopName;
    std::optional<QString> counter;
    std::vector<DisplayLine> lines;
    qint64 hidden = 0;
    qint64 grossPaise = 0;
    qint64 discountPaise = 0;
    qint64 netPaise = 0;
    std::optional<DisplayUpi> upi;

    DisplaySnapshot withRev(qint64 revision) const;
    nlohmann::ordered_json toJson() const;
    // The JSON without "rev"; equal contents show the same screen.
    nlohmann::ordered_json content() const;
    // Whether both show the same screen: their contents equal as JSON values, whatever the
    // order of members.
    bool sameContent(const DisplaySnapshot& other) const;
    bool operator==(const DisplaySnapshot&) const = default;
};

// One bill line as the billing side holds it, before it is cut to the display's size.
struct DisplayBillLine {
    QString name;
    qint64 qtyMilli = 0;
    std::optional<QString> unit;  // the product's unit code, any
    qint64 unitPricePaise = 0;
    bool operator==(const DisplayBillLine&) const = default;
};

inline constexpr int kDisplayMaxLines = 200;
inline constexpr int kDisplayMaxNameCodePoints = 120;
inline constexpr int kDisplayMaxShopNameCodePoints = 120;
inline constexpr int kDisplayMaxCounterCodePoints = 16;

// A snapshot of a bill: its last 200 lines (the rest counted in hidden), names trimmed and
// cut to 120 code points ("-" when blank), the header clipped (empty texts are none), each
// line's amount rounded half away from zero, units other than KG, GM, LTR and ML dropped,
// and the UPI part only with state upi. Never fails on its input.
DisplaySnapshot buildBillSnapshot(const std::optional<QString>& counter, const std::vector<DisplayBillLine>& lines,
                                  qint64 rev, const std::optional<QString>& shopName, DisplayState state,
                                  const BillTotals& totals, const std::optional<DisplayUpi>& upi = std::nullopt);

// The display route's answer: {"rev": n, "changed": false} when since is the revision, else
// the whole snapshot followed by "changed": true.
nlohmann::ordered_json displayAnswerJson(const DisplaySnapshot& snapshot, qint64 since);

}  // namespace tavelko
