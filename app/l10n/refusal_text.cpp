#include "l10n/refusal_text.h"

#include "l10n/texts/common_texts.h"
#include "l10n/texts/lan_texts.h"
#include "l10n/texts/refusals_texts.h"

#include <QHash>
#include <QRegularExpression>
#include <QRegularExpressionMatch>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {
namespace {

using FixedText = QString (RefusalsTexts::*)() const;

// The English text of each member is the sentence its producer makes.
const FixedText kExactSentences[] = {&RefusalsTexts::rfUpiLimit,
                                     &RefusalsTexts::rfSendsToCounter,
                                     &RefusalsTexts::rfMobileNumber,
                                     &RefusalsTexts::rfBillAlreadyDone,
                                     &RefusalsTexts::rfBillEmpty,
                                     &RefusalsTexts::rfMethodUnavailable,
                                     &RefusalsTexts::rfConfirmUpiFirst,
                                     &RefusalsTexts::rfCashPartRange,
                                     &RefusalsTexts::rfUpiPartTooLarge,
                                     &RefusalsTexts::rfNothingByUpi,
                                     &RefusalsTexts::rfBillChanged,
                                     &RefusalsTexts::rfBillChangedSinceConfirmed,
                                     &RefusalsTexts::rfBillTooLarge,
                                     &RefusalsTexts::rfDiscountNegative,
                                     &RefusalsTexts::rfDiscountOver100,
                                     &RefusalsTexts::rfDiscountType,
                                     &RefusalsTexts::rfDiscountOverBill,
                                     &RefusalsTexts::rfEnterAmount,
                                     &RefusalsTexts::rfEnterPercent,
                                     &RefusalsTexts::rfItemNumberDigits,
                                     &RefusalsTexts::rfQuantityAfterStar,
                                     &RefusalsTexts::rfQuantityDecimals,
                                     &RefusalsTexts::rfQuantityPositive,
                                     &RefusalsTexts::rfQuantityTooLarge,
                                     &RefusalsTexts::rfOwnerUpiSettings,
                                     &RefusalsTexts::rfEnterShopName,
                                     &RefusalsTexts::rfEnterUpiId,
                                     &RefusalsTexts::rfShopNameChars,
                                     &RefusalsTexts::rfShopNameLength,
                                     &RefusalsTexts::rfOwnerDiscovery,
                                     &RefusalsTexts::rfPasteCoordinates,
                                     &RefusalsTexts::rfCoordinateRange,
                                     &RefusalsTexts::rfOutsideIndia,
                                     &RefusalsTexts::rfEnterProductName,
                                     &RefusalsTexts::rfNameTooLong,
                                     &RefusalsTexts::rfBarcodeDigits,
                                     &RefusalsTexts::rfEnterItemNumber,
                                     &RefusalsTexts::rfItemNumberMin,
                                     &RefusalsTexts::rfSellingPriceFormat,
                                     &RefusalsTexts::rfPurchasePriceFormat,
                                     &RefusalsTexts::rfPriceTooLarge,
                                     &RefusalsTexts::rfSellingPricePositive,
                                     &RefusalsTexts::rfEnterCounted,
                                     &RefusalsTexts::rfNumberDecimals,
                                     &RefusalsTexts::rfTooLarge,
                                     &RefusalsTexts::rfSayWhatHappened,
                                     &RefusalsTexts::rfChooseCategory,
                                     &RefusalsTexts::rfOwnerAddsItems,
                                     &RefusalsTexts::rfNameOnlyForOthers,
                                     &RefusalsTexts::rfChooseUnit,
                                     &RefusalsTexts::rfEnterSellingPrice,
                                     &RefusalsTexts::rfLowStockNegative,
                                     &RefusalsTexts::rfOpeningPositive,
                                     &RefusalsTexts::rfEnterPurchasePrice,
                                     &RefusalsTexts::rfItemAlreadyAdded,
                                     &RefusalsTexts::rfQuantityMoreThanZero,
                                     &RefusalsTexts::rfProductGone,
                                     &RefusalsTexts::rfChoosePriceDate,
                                     &RefusalsTexts::rfOwnerTakesStockOff,
                                     &RefusalsTexts::rfNothingToTakeOff,
                                     &RefusalsTexts::rfChooseReason,
                                     &RefusalsTexts::rfEnterDrawerCash,
                                     &RefusalsTexts::rfShiftAlreadyOpen,
                                     &RefusalsTexts::rfEnterCountedAmounts,
                                     &RefusalsTexts::rfNoShiftOpen,
                                     &RefusalsTexts::rfNoShiftOnDevice,
                                     &RefusalsTexts::rfOwnerKeepsShifts,
                                     &RefusalsTexts::rfHelperSendsCart,
                                     &RefusalsTexts::rfCartAlreadySent,
                                     &RefusalsTexts::rfCartEmpty,
                                     &RefusalsTexts::rfHelperTakesCartBack,
                                     &RefusalsTexts::rfCartNotHere,
                                     &RefusalsTexts::rfCartTooLateToTakeBack,
                                     &RefusalsTexts::rfCounterHoldsCarts,
                                     &RefusalsTexts::rfCartNotWaiting,
                                     &RefusalsTexts::rfCartUnreadable,
                                     &RefusalsTexts::rfCounterTurnsCartDown,
                                     &RefusalsTexts::rfOwnerKeepsProfit,
                                     &RefusalsTexts::rfProfitUnreadable,
                                     &RefusalsTexts::rfOwnerKeepsReports,
                                     &RefusalsTexts::rfReportsUnreadable};

const QHash<QString, FixedText>& exactSentences() {
    static const QHash<QString, FixedText> table = [] {
        QHash<QString, FixedText> t;
        for (FixedText text : kExactSentences) t.insert((englishTexts().refusals().*text)(), text);
        return t;
    }();
    return table;
}

// Capture classes, spelled out so that they mean the same whatever the engine's defaults.
// digits: ASCII digits; word: no white space; text: no line terminator; noColon: anything but ":".
const QString kDigits = QStringLiteral("([0-9]+)");
const QString kWord = QStringLiteral(
    "([^\\t\\n\\x{0B}\\f\\r \\x{00A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}\\x{202F}\\x{205F}\\x{3000}\\x{FEFF}]+)");
const QString kText = QStringLiteral("([^\\n\\r\\x{2028}\\x{2029}]+)");
const QString kNoColon = QStringLiteral("([^:]+)");

// Fixed words are given as plain text; captures as one of the classes above.
struct Fragment {
    QString regex;
    Fragment(const char* fixedWords) : regex(QRegularExpression::escape(QString::fromUtf8(fixedWords))) {}
    Fragment(const QString& capture) : regex(capture) {}
};

QRegularExpression sentenceForm(std::initializer_list<Fragment> fragments) {
    QString pattern;
    for (const Fragment& p : fragments) pattern += p.regex;
    QRegularExpression re(QRegularExpression::anchoredPattern(pattern));
    re.optimize();
    return re;
}

// A number capture written back plainly: leading zeros go, whatever its length.
QString plainNumber(const QString& digits) {
    qsizetype i = 0;
    while (i + 1 < digits.size() && digits.at(i) == QLatin1Char('0')) ++i;
    return digits.mid(i);
}

// A count capture as a number, or nothing when it does not fit one.
std::optional<qint64> countOf(const QString& digits) {
    const QString plain = plainNumber(digits);
    if (plain.size() > 18) return std::nullopt;
    return plain.toLongLong();
}

using Render = std::function<std::optional<QString>(const AppLocalizations&, const QRegularExpressionMatch&)>;
struct SentenceForm {
    QRegularExpression re;
    Render render;
};

const std::vector<SentenceForm>& sentenceForms() {
    static const std::vector<SentenceForm> forms = [] {
        std::vector<SentenceForm> f;
        f.push_back({sentenceForm({"At most ", kDigits, " characters"}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfAtMostChars(plainNumber(m.captured(1))));
                     }});
        f.push_back({sentenceForm({"The note can be at most ", kDigits, " characters"}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfNoteAtMostChars(plainNumber(m.captured(1))));
                     }});
        f.push_back({sentenceForm({"This barcode is already used by ", kText, " (#", kDigits, ")"}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfBarcodeUsedBy(m.captured(1), m.captured(2)));
                     }});
        f.push_back({sentenceForm({"Item #", kDigits, " not found"}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfItemNotFound(plainNumber(m.captured(1))));
                     }});
        f.push_back({sentenceForm({"Item number #", kDigits, " is already used by ", kText}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfItemNumberUsedBy(m.captured(1), m.captured(2)));
                     }});
        f.push_back({sentenceForm({"Only ", kWord, " ", kWord, " in stock. You cannot take off more than that."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfOnlyInStock(m.captured(1), m.captured(2)));
                     }});
        f.push_back({sentenceForm({kText, " is not on this device yet. Try again after the next update."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.refusals().rfNotOnDeviceYet(m.captured(1)));
                     }});
        f.push_back({sentenceForm({"Cart ", kNoColon, ": this counter took payment, but ", kText,
                                   ". The server will accept only one sale for it. Check that the customer was not "
                                   "charged twice."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.lan().lanCartPaidBut(m.captured(1), lanReason(l, m.captured(2))));
                     }});
        f.push_back({sentenceForm({"A message to the shop's Wi-Fi hub about cart ", kWord, " was dropped: ", kText,
                                   ". The counters may not agree on that cart."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.lan().lanMessageDropped(m.captured(1), lanWhy(l, m.captured(2))));
                     }});
        f.push_back({sentenceForm({"A message to the shop's Wi-Fi hub about cart ", kWord, " (", kText,
                                   ") could not be delivered in 24 hours and was dropped. The counters may not "
                                   "agree on that cart."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.lan().lanMessageUndelivered(m.captured(1), lanWhat(l, m.captured(2))));
                     }});
        // The producer repeats the counter code at the end; the sender's code is used for both.
        f.push_back({sentenceForm({"Cart ", kWord, " from ", kWord, " (Token #", kDigits, ", ", kText,
                                   ") came over the shop's Wi-Fi and was not finished in 24 hours, so it was taken "
                                   "off this counter's list. Check with ",
                                   kWord, " that the customer was served."}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) {
                         return std::optional(l.lan().lanCartExpired(m.captured(1), m.captured(2),
                                                                     plainNumber(m.captured(3)), m.captured(4)));
                     }});
        f.push_back({sentenceForm({"A sale at counter ", kWord, " (", kDigits,
                                   QStringLiteral(" items?\\) that this counter heard of over the shop's Wi-Fi never "
                                                  "reached the server in 24 hours\\. The stock it took off here was "
                                                  "put back\\. Check that counter's sales\\.")}),
                     [](const AppLocalizations& l, const QRegularExpressionMatch& m) -> std::optional<QString> {
                         const auto n = countOf(m.captured(2));
                         if (!n) return std::nullopt;
                         return l.lan().lanStockExpired(m.captured(1), l.common().itemCount(*n));
                     }});
        return f;
    }();
    return forms;
}

bool matches(const QRegularExpression& re, const QString& text, QRegularExpressionMatch* out = nullptr) {
    QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch()) return false;
    if (out) *out = m;
    return true;
}

// A phrase with a hub code in parentheses, or nothing.
std::optional<QString> codeIn(const char* fixedWords, const QString& phrase) {
    static QHash<QString, QRegularExpression> cache;
    const QString key = QString::fromUtf8(fixedWords);
    auto it = cache.find(key);
    if (it == cache.end()) it = cache.insert(key, sentenceForm({fixedWords, " (", kText, ")"}));
    QRegularExpressionMatch m;
    if (phrase.size() > kRefusalPatternMaxLength || !matches(*it, phrase, &m)) return std::nullopt;
    return m.captured(1);
}

}  // namespace

QString refusalText(const QString& message, const AppLocalizations& l10n) {
    const auto& exact = exactSentences();
    if (const auto it = exact.constFind(message); it != exact.constEnd()) return (l10n.refusals().*(it.value()))();
    if (message.size() > kRefusalPatternMaxLength) return message;
    for (const SentenceForm& form : sentenceForms()) {
        QRegularExpressionMatch m;
        if (!matches(form.re, message, &m)) continue;
        if (auto text = form.render(l10n, m)) return *text;
        return message;
    }
    return message;
}

QString lanReason(const AppLocalizations& l10n, const QString& reason) {
    if (reason == englishTexts().lan().lanReasonOtherCounter()) return l10n.lan().lanReasonOtherCounter();
    if (reason == englishTexts().lan().lanReasonAlreadyBilled()) return l10n.lan().lanReasonAlreadyBilled();
    if (const auto code = codeIn("the hub refused", reason)) return l10n.lan().lanReasonHubRefused(*code);
    return reason;
}

QString lanWhy(const AppLocalizations& l10n, const QString& why) {
    if (why == englishTexts().lan().lanWhyUnreadable()) return l10n.lan().lanWhyUnreadable();
    if (const auto code = codeIn("it refused the cart", why)) return l10n.lan().lanWhyCartRefused(*code);
    if (const auto code = codeIn("the hub refused to cancel it", why)) return l10n.lan().lanWhyCancelRefused(*code);
    return why;
}

QString lanWhat(const AppLocalizations& l10n, const QString& what) {
    const AppLocalizations& en = englishTexts();
    if (what == en.lan().lanWhatSubmit()) return l10n.lan().lanWhatSubmit();
    if (what == en.lan().lanWhatClaim()) return l10n.lan().lanWhatClaim();
    if (what == en.lan().lanWhatComplete()) return l10n.lan().lanWhatComplete();
    if (what == en.lan().lanWhatCancel()) return l10n.lan().lanWhatCancel();
    return what;
}

QStringList knownRefusalSentences() {
    QStringList out;
    for (FixedText text : kExactSentences) out << (englishTexts().refusals().*text)();
    return out;
}

}  // namespace tavelko
