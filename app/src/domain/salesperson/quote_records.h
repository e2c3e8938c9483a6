#pragma once

#include "domain/salesperson/feed_records.h"

#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

namespace tavelko {

// A salesperson's restock quotes: the records of quotes already sent, as the server answers
// them, and the draft a salesperson fills in for one shop with its checks and the body that
// sends it. Money is paise and quantities are milli-units; instants are UTC.

enum class SentQuoteStatus { sent, accepted, declined, cancelled, expired };

// "SENT", "ACCEPTED", "DECLINED", "CANCELLED", "EXPIRED".
QString sentQuoteStatusWire(SentQuoteStatus status);

struct SentQuoteLine {
    QString shopProductId;
    QString productName;
    QString categoryCode;
    QString unitType;
    qint64 quantityMilli = 0;
    qint64 unitPricePaise = 0;
    // As the server sent it; never worked out again here.
    qint64 lineTotalPaise = 0;
};

struct SentQuote {
    QString quoteId;
    QString shopName;
    SentQuoteStatus status = SentQuoteStatus::sent;
    QDateTime createdAt;
    QDateTime expiresAt;
    qint64 totalPaise = 0;
    std::vector<SentQuoteLine> lines;

    // A quote still open at its expiry has expired from that instant on.
    SentQuoteStatus statusAt(const QDateTime& now) const;
    bool canCancelAt(const QDateTime& now) const { return statusAt(now) == SentQuoteStatus::sent; }
};

struct SentQuotePage {
    std::vector<SentQuote> quotes;
    std::optional<QString> nextCursor;
};

// Each takes any decoded value (nothing for an empty body). One bad line makes its quote
// nothing, one bad quote its page. The answer to a send must carry "replayed"; other answers
// may carry it and it is ignored.
std::optional<SentQuotePage> parseSentQuotePage(const std::optional<nlohmann::ordered_json>& value);
std::optional<SentQuote> parseSentQuote(const std::optional<nlohmann::ordered_json>& value, bool withReplayed = false);

// One line of a quote being composed: a low item of the shop and what was typed for it.
struct DraftLine {
    LowStockItem item;
    bool selected = false;
    QString quantityText;  // units, as typed
    QString priceText;     // rupees per unit, as typed

    DraftLine copyWith(std::optional<bool> selected = std::nullopt, std::optional<QString> quantityText = std::nullopt,
                       std::optional<QString> priceText = std::nullopt) const;
};

enum class FieldIssue { empty, invalid, tooBig };
enum class DraftIssue { nothingSelected, tooManyLines, totalTooBig };

// A field with an issue has no value; a line not ticked has nothing at all.
struct LineCheck {
    std::optional<qint64> quantityMilli;
    std::optional<qint64> pricePaise;
    std::optional<qint64> lineTotalPaise;
    std::optional<FieldIssue> quantityIssue;
    std::optional<FieldIssue> priceIssue;
    bool operator==(const LineCheck&) const = default;
};

struct DraftCheck {
    std::vector<LineCheck> lines;  // one per draft line, at the same positions
    int selectedCount = 0;
    qint64 totalPaise = 0;  // over the ticked lines that have a total
    std::optional<DraftIssue> issue;
};

inline constexpr int kMaxQuoteLines = 30;
inline constexpr qint64 kMaxLineQuantityMilli = 100'000'000;
inline constexpr qint64 kMaxUnitPricePaise = 100'000'000;
inline constexpr qint64 kMaxQuoteTotalPaise = 1'000'000'000;

// One line per item, in order: the first 30 ticked, each with a suggested whole number of
// units and no price.
std::vector<DraftLine> startingDraft(const std::vector<LowStockItem>& items);
LineCheck checkLine(const DraftLine& line);
DraftCheck checkDraft(const std::vector<DraftLine>& draft);
// No draft issue and every ticked line has its quantity and its price.
bool draftIsComplete(const std::vector<DraftLine>& draft, const DraftCheck& check);
// {"quoteId", "shopId", "lines": [{"shopProductId", "quantity", "quotedUnitPrice"}]} of the
// ticked lines in draft order; nothing when the draft is not complete.
std::optional<nlohmann::ordered_json> buildSendBody(const std::vector<DraftLine>& draft, const QString& quoteId,
                                                    const QString& shopId);

}  // namespace tavelko
