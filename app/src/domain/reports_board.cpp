/*
 * Turns the JSON text of the three report boards into plain structs and derives the small figures
 * the report views need from them. Each parser decodes the text, runs strict field readers over it
 * and gives nothing at the first broken rule; only the products board's discount group may be
 * missing on its own. The figures are pure functions that share no state, so they can be called in
 * any order. Their sums and products are formed in 128 bits and go through saturate or ratio
 * before they are returned as 64-bit values.
 */
#include "domain/reports_board.h"

#include "domain/json_read.h"
#include "domain/money.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>

namespace tavelko {

namespace {

using Json = nlohmann::ordered_json;

// --- readers of single values; nothing when the value breaks its rule ---

using json_read::member;

std::optional<QString> text(const Json& obj, const char* key) { return json_read::nonEmptyText(obj, key); }

// Zero is a valid count; a negative number is treated like an unreadable one.
std::optional<qint64> count(const Json& obj, const char* key) {
    const auto n = json_read::integer(obj, key);
    if (!n || *n < 0) return std::nullopt;
    return n;
}

std::optional<qint64> money(const Json& obj, const char* key, bool mayBeNegative) {
    return json_read::paise(obj, key, mayBeNegative);
}

std::optional<qint64> quantity(const Json& obj, const char* key, bool mayBeNegative) {
    return json_read::milli(obj, key, mayBeNegative);
}

std::optional<bool> flag(const Json& obj, const char* key) { return json_read::boolean(obj, key); }

// Compares against ASCII on purpose: QChar::isDigit would also accept the digits of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The whole of `t` is "(0|[1-9][0-9]{0,5})\.[0-9]", ASCII digits only.
bool unsignedTenthsShape(QStringView t) {
    const qsizetype n = t.size();
    // The shortest valid text is "0.0". The length test has to come first, as the two index reads
    // after it rely on it.
    if (n < 3 || t[n - 2] != u'.' || !isDigit(t[n - 1])) return false;
    const QStringView whole = t.first(n - 2);
    if (whole.isEmpty() || whole.size() > 6) return false;
    for (const QChar c : whole)
        if (!isDigit(c)) return false;
    // A leading zero is allowed only as the lone whole digit: "0.5" passes, "05.0" does not.
    return whole.size() == 1 || whole[0] != u'0';
}

bool isTenthsText(const QString& t) { return unsignedTenthsShape(t); }
bool isPercentText(const QString& t) {
    // Only one minus is stripped, so "-2.5" passes while "--2.5" fails on its second sign.
    return t.startsWith(u'-') ? unsignedTenthsShape(QStringView(t).mid(1)) : unsignedTenthsShape(t);
}

// Absent or null gives an empty inner value; a present value must pass `ok`.
template <class Ok>
std::optional<std::optional<QString>> optionalShaped(const Json& obj, const char* key, Ok ok) {
    // The outer optional says whether the field keeps its rule, the inner one whether it has a
    // value. Callers test the outer one only, so a null margin keeps the product, while a margin
    // of "12", lacking its decimal, rejects it.
    const auto* v = member(obj, key);
    if (!v || v->is_null()) return std::optional<QString>{};
    auto t = json_read::asText(*v);
    if (!t || !ok(*t)) return std::nullopt;
    return std::optional<QString>{std::move(*t)};
}

// Checks the date without handing it on; the boards do not keep their range.
bool shopDate(const Json& obj, const char* key) {
    const auto t = json_read::text(obj, key);
    return t && parseLocalDate(*t);
}

std::optional<Json> decode(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // With exceptions switched off, malformed or empty text comes back as a discarded value, so no
    // caller needs a try block.
    Json j = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// Reads every element of an array with `read`; one unreadable element fails the list.
template <class T, class Read>
std::optional<std::vector<T>> listOf(const Json* array, Read read) {
    // A missing key arrives here as a null pointer and fails like a value of the wrong type. An
    // empty array is fine and gives an empty list.
    if (!array || !array->is_array()) return std::nullopt;
    std::vector<T> out;
    out.reserve(array->size());
    for (const Json& element : *array) {
        if (!element.is_object()) return std::nullopt;
        auto v = read(element);
        if (!v) return std::nullopt;
        out.push_back(std::move(*v));
    }
    return out;
}

// Reads all fields first and judges them together. For margin and daysLeft the test looks at the
// outer optional, so "no value" passes. Profit and stock may be below zero, quantity and revenue
// may not.
std::optional<BoardProduct> product(const Json& o) {
    auto id = text(o, "shopProductId");
    auto name = text(o, "productName");
    auto unit = text(o, "unitType");
    const auto active = flag(o, "isActive");
    const auto qty = quantity(o, "quantity", false);
    const auto revenue = money(o, "revenue", false);
    const auto profit = money(o, "profit", true);
    auto margin = optionalShaped(o, "margin", isPercentText);
    const auto stock = quantity(o, "stock", true);
    auto daysLeft = optionalShaped(o, "daysLeft", isTenthsText);
    // The item code must be present and valid although the struct does not carry it; an item
    // without it fails its whole list.
    const auto code = count(o, "shopItemCode");
    if (!id || !name || !unit || !active || !qty || !revenue || !profit || !margin || !stock || !daysLeft || !code)
        return std::nullopt;
    return BoardProduct{std::move(*id), std::move(*name), std::move(*unit), *active, *qty, *revenue, *profit,
                        std::move(*margin), *stock, std::move(*daysLeft)};
}

std::optional<RunningOutItem> runningItem(const Json& o) {
    auto id = text(o, "shopProductId");
    auto name = text(o, "productName");
    const auto stock = quantity(o, "stock", true);
    const auto perDay = quantity(o, "perDay", false);
    // Unlike in product, daysLeft is mandatory here: an absent or null value rejects the item.
    const auto daysLeft = json_read::text(o, "daysLeft");
    const auto code = count(o, "shopItemCode");
    const auto unit = text(o, "unitType");
    if (!id || !name || !stock || !perDay || !daysLeft || !isTenthsText(*daysLeft) || !code || !unit)
        return std::nullopt;
    return RunningOutItem{std::move(*id), std::move(*name), *stock, *perDay, *daysLeft};
}

std::optional<SlowStockItem> slowItem(const Json& o) {
    auto id = text(o, "shopProductId");
    auto name = text(o, "productName");
    auto unit = text(o, "unitType");
    const auto stock = quantity(o, "stock", false);
    // Three outcomes are kept apart: outer empty means a broken value, inner empty means no recent
    // sale, and a number is the days since the last one. Merging the first two would let a
    // malformed field pass as "no sale".
    std::optional<std::optional<qint64>> lastSold;
    if (const auto* v = member(o, "lastSoldDaysAgo"); !v || v->is_null()) {
        lastSold = std::optional<qint64>{};
    } else if (const auto n = count(o, "lastSoldDaysAgo")) {
        lastSold = std::optional<qint64>{*n};
    }
    const auto tiedUp = money(o, "tiedUpAtCost", false);
    const auto code = count(o, "shopItemCode");
    if (!id || !name || !unit || !stock || !lastSold || !tiedUp || !code) return std::nullopt;
    return SlowStockItem{std::move(*id), std::move(*name), std::move(*unit), *stock, *lastSold, *tiedUp};
}

qint64 saturate(__int128 v) { return money_detail::saturate64(v); }

// The rounded quotient, held within 64 bits; `whole` is positive.
qint64 ratio(__int128 numerator, qint64 whole) { return saturate(money_detail::roundDiv(numerator, whole)); }

// Gives 0 for a cell the grid does not have, so the figures accept a grid of any shape. The
// negative tests come before the casts, which would otherwise turn -1 into a huge index.
qint64 at(const HourGrid& hours, int dayIndex, int hour) {
    if (dayIndex < 0 || hour < 0 || static_cast<size_t>(dayIndex) >= hours.size()) return 0;
    const auto& row = hours[static_cast<size_t>(dayIndex)];
    return static_cast<size_t>(hour) < row.size() ? row[static_cast<size_t>(hour)] : 0;
}

std::optional<qint64> signedTenths(const QString& t) { return parseDecimal(t, 1, true); }

}  // namespace

QString daysLeftLookName(DaysLeftLook look) {
    switch (look) {
        case DaysLeftLook::none: return QStringLiteral("none");
        case DaysLeftLook::out: return QStringLiteral("out");
        case DaysLeftLook::underOne: return QStringLiteral("underOne");
        case DaysLeftLook::soon: return QStringLiteral("soon");
        case DaysLeftLook::fine: return QStringLiteral("fine");
    }
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new look lacks its case.
    return {};
}

std::optional<ProductsBoard> parseProductsBoard(const QString& json) {
    const auto root = decode(json);
    if (!root) return std::nullopt;
    const Json& o = *root;
    ProductsBoard board;
    const auto total = count(o, "total");
    if (!total || !shopDate(o, "from") || !shopDate(o, "to")) return std::nullopt;
    board.total = *total;
    const auto* top = member(o, "top");
    if (!top || !top->is_object()) return std::nullopt;
    const std::pair<ProductMeasure, const char*> measures[] = {
        {ProductMeasure::quantity, "quantity"}, {ProductMeasure::revenue, "revenue"}, {ProductMeasure::profit, "profit"}};
    // All three lists must be there, though each may be empty, so a parsed board has an entry in
    // `top` for every measure.
    for (const auto& [measure, key] : measures) {
        auto list = listOf<BoardProduct>(member(*top, key), product);
        if (!list) return std::nullopt;
        board.top[measure] = std::move(*list);
    }
    auto items = listOf<BoardProduct>(member(o, "items"), product);
    if (!items) return std::nullopt;
    board.items = std::move(*items);
    // The discount group alone may fail without failing the board.
    const auto discount = money(o, "discount", false);
    const auto netSales = money(o, "netSales", false);
    const auto before = money(o, "profitBeforeDiscounts", true);
    const auto after = money(o, "profitAfterDiscounts", true);
    // All four or none: figures computed from one another are not shown as a partial set. Both
    // profits may be negative, discount and net sales may not.
    if (discount && netSales && before && after) board.discounts = ProductDiscounts{*discount, *netSales, *before, *after};
    return board;
}

std::optional<OutlookBoard> parseOutlookBoard(const QString& json) {
    const auto root = decode(json);
    if (!root) return std::nullopt;
    const Json& o = *root;
    OutlookBoard board;
    // Has to read as text, but is neither kept nor checked as a date.
    if (!json_read::text(o, "asOf")) return std::nullopt;
    auto running = listOf<RunningOutItem>(member(o, "running"), runningItem);
    if (!running) return std::nullopt;
    board.running = std::move(*running);
    const auto* slow = member(o, "slow");
    if (!slow || !slow->is_object()) return std::nullopt;
    const auto slowCount = count(*slow, "count");
    const auto slowTied = money(*slow, "tiedUpAtCost", false);
    auto slowItems = listOf<SlowStockItem>(member(*slow, "items"), slowItem);
    const auto value = money(o, "stockValueAtCost", false);
    if (!slowCount || !slowTied || !slowItems || !value) return std::nullopt;
    board.slowCount = *slowCount;
    board.slowTiedUpAtCost = *slowTied;
    board.slowItems = std::move(*slowItems);
    board.stockValueAtCost = *value;
    return board;
}

std::optional<HoursBoard> parseHoursBoard(const QString& json) {
    const auto root = decode(json);
    if (!root) return std::nullopt;
    const Json& o = *root;
    HoursBoard board;
    const auto bills = count(o, "billCount");
    if (!bills || !shopDate(o, "from") || !shopDate(o, "to")) return std::nullopt;
    board.billCount = *bills;
    const auto* hours = member(o, "hours");
    // The size is enforced here because `at` reads a missing cell as 0: a cut-off grid would
    // otherwise pass as quiet hours.
    if (!hours || !hours->is_array() || hours->size() != 7) return std::nullopt;
    for (const Json& row : *hours) {
        if (!row.is_array() || row.size() != 24) return std::nullopt;
        std::vector<qint64> counts;
        counts.reserve(24);
        for (const Json& v : row) {
            // The JSON library stores a parsed integer without a minus sign as unsigned. One above
            // the qint64 maximum must be refused before the cast, which would make it negative. A
            // value such as 3.0 is a float and fails the board.
            if (v.is_number_unsigned()) {
                if (v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                    return std::nullopt;
                counts.push_back(static_cast<qint64>(v.get<std::uint64_t>()));
            } else if (v.is_number_integer() && v.get<std::int64_t>() >= 0) {
                counts.push_back(v.get<std::int64_t>());
            } else {
                return std::nullopt;
            }
        }
        board.hours.push_back(std::move(counts));
    }
    const auto* payments = member(o, "payments");
    if (!payments || !payments->is_object()) return std::nullopt;
    const auto cash = money(*payments, "cash", false);
    const auto upi = money(*payments, "upi", false);
    if (!cash || !upi) return std::nullopt;
    board.cashPaise = *cash;
    board.upiPaise = *upi;
    return board;
}

std::vector<BoardProduct> sellsALotEarnsLittle(const std::vector<BoardProduct>& items) {
    if (items.empty()) return {};
    std::vector<BoardProduct> sorted = items;
    // Works on a copy, so the caller's order stays. The stable sort keeps equal quantities in the
    // order they came, which decides who makes the cut on a tie.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BoardProduct& a, const BoardProduct& b) { return a.quantity > b.quantity; });
    // A fifth rounded up: 5 items give 1, 6 give 2, 11 give 3. It never exceeds the item count, so
    // the indexing below stays in range.
    const size_t k = std::max<size_t>(1, (sorted.size() + 4) / 5);
    std::vector<BoardProduct> out;
    for (size_t i = 0; i < k; ++i) {
        const BoardProduct& p = sorted[i];
        // The filter runs after the cut, so nobody moves up to replace a product that earns
        // enough; the result can be empty.
        if (p.quantity > 0 && isLowMargin(p.margin)) out.push_back(p);
    }
    return out;
}

bool isLowMargin(const std::optional<QString>& margin) {
    if (!margin) return false;
    const auto tenths = signedTenths(*margin);
    // "4.9" reads as 49 and is low, "5.0" reads as 50 and is not; a negative margin is low too.
    return tenths && *tenths < 50;
}

std::optional<ReportRange> previousPeriodOf(const ReportRange& range) {
    if (range.key == ReportRangeKey::today || range.key == ReportRangeKey::thisMonth) return std::nullopt;
    const auto from = parseLocalDate(range.from);
    const auto to = parseLocalDate(range.to);
    if (!from || !to) return std::nullopt;
    // Both ends count, so a range spans d + 1 days. For 2024-03-08 to 2024-03-14, d is 6 and the
    // result is 2024-03-01 to 2024-03-07, ending the day before the range starts. Key and label
    // are carried over unchanged.
    const qint64 d = daysBetween(*from, *to);
    return ReportRange{range.key, range.label, formatLocalDate(addDays(*from, -(d + 1))),
                       formatLocalDate(addDays(*from, -1))};
}

QString tenthsText(qint64 tenths) {
    // Negates in unsigned arithmetic, because the lowest qint64 has no positive counterpart. The
    // sign is lost: -5 and 5 both give "0.5".
    const unsigned long long a = tenths < 0 ? 0ULL - static_cast<unsigned long long>(tenths)
                                            : static_cast<unsigned long long>(tenths);
    return QString::number(a / 10) + u'.' + QString::number(a % 10);
}

std::optional<qint64> percentTenthsOf(qint64 part, qint64 whole) {
    if (whole <= 0) return std::nullopt;
    // Scaled by 1000 so that the result is in tenths of a percent: 1 of 8 gives 125, meaning 12.5
    // %. The cast comes before the multiplication, which could overflow 64 bits.
    return ratio(static_cast<__int128>(part) * 1000, whole);
}

std::optional<qint64> percentOf(qint64 part, qint64 whole) {
    if (whole <= 0) return std::nullopt;
    // Whole percent: 1 of 3 gives 33, where percentTenthsOf gives 333.
    return ratio(static_cast<__int128>(part) * 100, whole);
}

std::optional<qint64> changeTenths(qint64 now, qint64 before) {
    // A change has no meaning against a base of zero or less, so there is no figure then.
    if (before <= 0) return std::nullopt;
    // The cast widens the subtraction as well as the product. From 120 to 150 is 30 * 1000 / 120 =
    // 250, a rise of 25.0 %; a fall comes out negative.
    return ratio((static_cast<__int128>(now) - before) * 1000, before);
}

std::optional<qint64> averageBillPaise(qint64 totalPaise, qint64 billCount) {
    if (billCount <= 0) return std::nullopt;
    return ratio(totalPaise, billCount);
}

std::optional<qint64> wholeDays(const QString& daysLeft) {
    const auto tenths = parseDecimal(daysLeft, 1, false);
    if (!tenths) return std::nullopt;
    // "6.9" reads as 69 and gives 6; "0.4" gives 0.
    return *tenths / 10;
}

std::vector<qint64> hourRowOf(const HourGrid& hours) {
    std::vector<qint64> row;
    row.reserve(15);
    // Index i of the result is hour 7 + i; bills outside these hours are left out. The sum is
    // clipped once at the end, not after each day.
    for (int h = 7; h <= 21; ++h) {
        __int128 sum = 0;
        for (int d = 0; d < 7; ++d) sum += at(hours, d, h);
        row.push_back(saturate(sum));
    }
    return row;
}

std::optional<BusyTimes> busyTimesOf(const HourGrid& hours) {
    __int128 all = 0;
    for (int d = 0; d < 7; ++d)
        for (int h = 0; h < 24; ++h) all += at(hours, d, h);
    // Without a single bill there is neither a peak nor a quiet time to name.
    if (all < 1) return std::nullopt;

    // Bills in hours s and s + 1 over the given days, both ends included. This is why s stops at
    // 22 below.
    const auto window = [&](int firstDay, int lastDay, int s) {
        __int128 v = 0;
        for (int d = firstDay; d <= lastDay; ++d) v += static_cast<__int128>(at(hours, d, s)) + at(hours, d, s + 1);
        return v;
    };
    BusyTimes out;
    // Below any count the hours reader accepts, so the first window sets a peak even when it holds
    // 0 bills.
    __int128 best = -1;
    const struct {
        WeekdayGroup group;
        int firstDay, lastDay, weight;
    } groups[] = {{WeekdayGroup::weekdays, 0, 4, 2}, {WeekdayGroup::weekend, 5, 6, 5}};
    for (const auto& g : groups) {
        for (int s = 0; s <= 22; ++s) {
            // Weighted so that five weekdays and two weekend days compare as averages per day.
            const __int128 v = window(g.firstDay, g.lastDay, s) * g.weight;
            // Strictly greater, so a tie stays with the weekdays and with the earlier hour. As an
            // example of the weights, 20 weekday bills score 40 and 10 weekend bills score 50: 4 a
            // day against 5 a day, and the weekend wins.
            if (v > best) {
                best = v;
                out.group = g.group;
                out.peak = HourBlock{s};
            }
        }
    }
    __int128 quietest = 0;
    // Quiet time is sought only among blocks from 10-12 to 16-18, so the night hours cannot win.
    // All seven days are added without weights, and the earliest block wins a tie.
    for (int s = 10; s <= 16; ++s) {
        const __int128 v = window(0, 6, s);
        if (s == 10 || v < quietest) {
            quietest = v;
            out.quiet = HourBlock{s};
        }
    }
    return out;
}

BusyHours busyHoursOf(const HourGrid& hours) {
    BusyHours out;
    // The result is 7 x 8 even for a short or empty grid; missing days simply stay 0.
    out.blocks.assign(7, std::vector<qint64>(8, 0));
    __int128 other = 0;
    for (int d = 0; d < 7; ++d) {
        if (static_cast<size_t>(d) >= hours.size()) continue;
        const auto& row = hours[static_cast<size_t>(d)];
        for (int h = 0; h < 24 && static_cast<size_t>(h) < row.size(); ++h) {
            const qint64 v = row[static_cast<size_t>(h)];
            if (h < 6 || h >= 22) {
                other += v;
                continue;
            }
            // Hours 6 and 7 go to block 0, 13 to block 3, 20 and 21 to block 7. The range test
            // above keeps the index within 0 to 7.
            qint64& block = out.blocks[static_cast<size_t>(d)][static_cast<size_t>((h - 6) / 2)];
            block = saturate(static_cast<__int128>(block) + v);
            // Taking the maximum while adding is right only because counts are not negative: a
            // block never shrinks afterwards.
            out.maxBlockBills = std::max(out.maxBlockBills, block);
        }
    }
    out.otherBills = saturate(other);
    return out;
}

DaysLeftLook daysLeftLook(const std::optional<QString>& daysLeft, std::optional<qint64> localStock,
                          qint64 boardStock) {
    if (!daysLeft) return DaysLeftLook::none;
    // The server's figure was made for another stock: it is out of date.
    if (localStock && *localStock != boardStock) return DaysLeftLook::none;
    // Tested after the stock comparison, so a changed local stock hides "out" as well. Zero, and
    // the negative stock a board may carry, both count as out, whatever the text says.
    if (boardStock < 1) return DaysLeftLook::out;
    const auto tenths = parseDecimal(*daysLeft, 1, false);
    if (!tenths) return DaysLeftLook::none;
    // "0.9" is underOne, "1.0" to "7.0" are soon, and "7.1" is the first fine value.
    if (*tenths < 10) return DaysLeftLook::underOne;
    if (*tenths > 70) return DaysLeftLook::fine;
    return DaysLeftLook::soon;
}

}  // namespace tavelko
