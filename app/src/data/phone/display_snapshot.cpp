/*
 * Turns a bill into a display snapshot of bounded size and turns snapshots into JSON for the
 * phones. buildBillSnapshot() does the cutting and cleaning, so the JSON methods write what they
 * are given without checking it. content() decides which members belong to each state; toJson()
 * puts the revision in front of them, and sameContent() compares them. displayAnswerJson() uses
 * the revision alone to choose between a short answer and the whole snapshot.
 */
#include "data/phone/display_snapshot.h"

#include "domain/money.h"

#include <limits>
#include <string>

namespace tavelko {

namespace {

using nlohmann::ordered_json;

std::string utf8(const QString& text) { return text.toStdString(); }

ordered_json optionalText(const std::optional<QString>& text) {
    return text ? ordered_json(utf8(*text)) : ordered_json(nullptr);
}

// The first `limit` code points of the text.
QString clipCodePoints(const QString& text, int limit) {
    // `end` counts UTF-16 units while `count` counts code points. A surrogate pair moves `end` by
    // two, so the cut never falls inside a pair; a lone surrogate counts as one.
    qsizetype end = 0;
    for (int count = 0; end < text.size() && count < limit; ++count) {
        const bool pair = text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate();
        end += pair ? 2 : 1;
    }
    return text.left(end);
}

std::optional<QString> clipHeader(const std::optional<QString>& text, int limit) {
    // Only a text without characters becomes none. Unlike line names, headers are not trimmed, so
    // one made of spaces is kept.
    if (!text || text->isEmpty()) return std::nullopt;
    return clipCodePoints(*text, limit);
}

bool isDisplayUnit(const QString& unit) {
    return unit == u"KG" || unit == u"GM" || unit == u"LTR" || unit == u"ML";
}

// The line amount, saturated where 64 bits cannot hold it: a display never fails.
qint64 displayLinePaise(qint64 qtyMilli, qint64 unitPricePaise) {
    // The product is taken in 128 bits, as two 64-bit factors can overflow before the division. A
    // quantity of 1500 at 3333 paise gives 4999500, and divided by 1000 that is 4999.5, rounded to
    // 5000.
    const __int128 total = money_detail::roundDiv(static_cast<__int128>(qtyMilli) * unitPricePaise, 1000);
    if (total > std::numeric_limits<qint64>::max()) return std::numeric_limits<qint64>::max();
    if (total < std::numeric_limits<qint64>::min()) return std::numeric_limits<qint64>::min();
    return static_cast<qint64>(total);
}

}  // namespace

QString displayStateCode(DisplayState state) {
    switch (state) {
    case DisplayState::idle: return QStringLiteral("idle");
    case DisplayState::bill: return QStringLiteral("bill");
    case DisplayState::upi: return QStringLiteral("upi");
    case DisplayState::paid: return QStringLiteral("paid");
    }
    return QStringLiteral("idle");
}

ordered_json DisplayLine::toJson() const {
    ordered_json j = ordered_json::object();
    j["name"] = utf8(name);
    j["qtyMilli"] = qtyMilli;
    j["unitPricePaise"] = unitPricePaise;
    j["linePaise"] = linePaise;
    // A missing unit leaves the member out, whereas a missing cashPaise in DisplayUpi is written
    // as null.
    if (unit) j["unit"] = utf8(*unit);
    return j;
}

ordered_json DisplayUpi::toJson() const {
    ordered_json j = ordered_json::object();
    j["link"] = utf8(link);
    j["qrPaise"] = qrPaise;
    j["netPaise"] = netPaise;
    j["cashPaise"] = cashPaise ? ordered_json(*cashPaise) : ordered_json(nullptr);
    return j;
}

DisplaySnapshot DisplaySnapshot::withRev(qint64 revision) const {
    DisplaySnapshot copy = *this;
    copy.rev = revision;
    return copy;
}

ordered_json DisplaySnapshot::content() const {
    ordered_json j = ordered_json::object();
    j["state"] = utf8(displayStateCode(state));
    j["shopName"] = optionalText(shopName);
    j["counter"] = optionalText(counter);
    // Members are written only for the states that show them. As sameContent() compares this
    // output, a field left out here cannot by itself raise the revision: a paid snapshot differs
    // by net amount, never by its lines or gross.
    if (state == DisplayState::bill || state == DisplayState::upi) {
        ordered_json list = ordered_json::array();
        for (const DisplayLine& line : lines) list.push_back(line.toJson());
        j["lines"] = std::move(list);
        j["hidden"] = hidden;
        j["grossPaise"] = grossPaise;
        j["discountPaise"] = discountPaise;
        j["netPaise"] = netPaise;
    }
    if (state == DisplayState::upi) j["upi"] = upi ? upi->toJson() : ordered_json(nullptr);
    if (state == DisplayState::paid) j["netPaise"] = netPaise;
    return j;
}

ordered_json DisplaySnapshot::toJson() const {
    ordered_json j = ordered_json::object();
    j["rev"] = rev;
    // Held in a local: a temporary in the loop's range would be gone before the loop runs.
    const ordered_json members = content();
    // ordered_json keeps the order of insertion, so "rev" stays first and the members follow as
    // content() laid them out.
    for (const auto& [key, value] : members.items()) j[key] = value;
    return j;
}

bool DisplaySnapshot::sameContent(const DisplaySnapshot& other) const {
    // nlohmann::json keeps members in a map, so equality ignores their order.
    const nlohmann::json mine(content());
    const nlohmann::json theirs(other.content());
    return mine == theirs;
}

ordered_json displayAnswerJson(const DisplaySnapshot& snapshot, qint64 since) {
    // Tested for equality, not order: after a restart has put the revision back to 1, a phone that
    // still holds 7 gets the whole snapshot.
    if (since == snapshot.rev) {
        ordered_json j = ordered_json::object();
        j["rev"] = snapshot.rev;
        j["changed"] = false;
        return j;
    }
    ordered_json j = snapshot.toJson();
    j["changed"] = true;
    return j;
}

DisplaySnapshot buildBillSnapshot(const std::optional<QString>& counter, const std::vector<DisplayBillLine>& lines,
                                  qint64 rev, const std::optional<QString>& shopName, DisplayState state,
                                  const BillTotals& totals, const std::optional<DisplayUpi>& upi) {
    DisplaySnapshot snapshot;
    snapshot.rev = rev;
    snapshot.state = state;
    snapshot.shopName = clipHeader(shopName, kDisplayMaxShopNameCodePoints);
    snapshot.counter = clipHeader(counter, kDisplayMaxCounterCodePoints);
    // The newest lines are kept. With 250 lines `first` is 50, so 50 are counted as hidden and
    // indexes 50 to 249 are shown.
    const std::size_t first = lines.size() > kDisplayMaxLines ? lines.size() - kDisplayMaxLines : 0;
    snapshot.hidden = static_cast<qint64>(first);
    snapshot.lines.reserve(lines.size() - first);
    for (std::size_t i = first; i < lines.size(); ++i) {
        const DisplayBillLine& in = lines[i];
        DisplayLine out;
        // Trimmed before the cut, so leading spaces do not use up the code points allowed.
        const QString name = in.name.trimmed();
        out.name = name.isEmpty() ? QStringLiteral("-") : clipCodePoints(name, kDisplayMaxNameCodePoints);
        out.qtyMilli = in.qtyMilli;
        out.unitPricePaise = in.unitPricePaise;
        out.linePaise = displayLinePaise(in.qtyMilli, in.unitPricePaise);
        if (in.unit && isDisplayUnit(*in.unit)) out.unit = in.unit;
        snapshot.lines.push_back(std::move(out));
    }
    // Taken as given, not summed from the kept lines, so cutting a long bill does not change its
    // totals.
    snapshot.grossPaise = totals.subtotalPaise;
    snapshot.discountPaise = totals.discountPaise;
    snapshot.netPaise = totals.totalPaise;
    if (state == DisplayState::upi) snapshot.upi = upi;
    return snapshot;
}

}  // namespace tavelko
