// ReportsScreenTexts in Hindi.
#include "l10n/texts/reports_screen_texts.h"

#include <array>

namespace tavelko {
namespace {

// Builds the Hindi wording of the reports screen, with the word order that Hindi needs, so in
// several sentences the values appear in a different order from the parameters. Counts and years
// are written in the digits 0 to 9, and month and weekday names come from range-checked tables.
// Strings from the caller go in unchanged, so signs and units must be there already unless the
// sentence adds them. No state is kept, and the factory at the end is the way in for other code,
// as the rest is local to this file.
QString n(qint64 v) { return QString::number(v); }

// Takes months from 1 to 12 and reads one place lower in the table, so 1 is "जनवरी" and 12 is
// "दिसंबर". Any other number gives an empty string.
QString monthName(int month) {
    static const std::array<const char*, 12> names{"जनवरी", "फ़रवरी", "मार्च",  "अप्रैल",  "मई",   "जून",
                                                   "जुलाई",  "अगस्त",  "सितंबर", "अक्टूबर", "नवंबर", "दिसंबर"};
    // The names are UTF-8 bytes with several bytes to a letter, so fromUtf8 is needed: reading
    // them as Latin-1 would turn each byte into a character of its own.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[static_cast<size_t>(month - 1)]) : QString();
}

// Monday is 0 and Sunday is 6, with no shift as there is for months. The names are short forms
// such as "सोम" and "शुक्र", which differ in width, so a calendar heading has to allow for the
// longest.
QString weekdayName(int day) {
    static const std::array<const char*, 7> names{"सोम", "मंगल", "बुध", "गुरु", "शुक्र", "शनि", "रवि"};
    return day >= 0 && day <= 6 ? QString::fromUtf8(names[static_cast<size_t>(day)]) : QString();
}

class ReportsScreenTextsHi final : public ReportsScreenTexts {
public:
    // This value ties the object to Hindi in the base, so it has to agree with the words below and
    // with the Hi factory.
    ReportsScreenTextsHi() : ReportsScreenTexts(AppLanguage::Hi) {}

    QString rsTitle() const override { return QStringLiteral("रिपोर्ट"); }
    QString rsTabOverview() const override { return QStringLiteral("सारांश"); }
    QString rsTabProducts() const override { return QStringLiteral("सामान"); }
    QString rsTabStock() const override { return QStringLiteral("स्टॉक अलर्ट"); }
    QString rsShopAnd(const QString& shop, const QString& rest) const override {
        return shop + QStringLiteral(", ") + rest;
    }
    QString rsAsking() const override { return QStringLiteral("इन तारीख़ों के आँकड़े सर्वर से मँगा रहे हैं…"); }
    QString rsOffline() const override {
        return QStringLiteral(
            "अपनी चुनी तारीख़ों के आँकड़े हर बार सर्वर से मँगाए जाते हैं, इस डिवाइस पर नहीं रखे जाते। इंटरनेट से जुड़ें और फिर कोशिश करें।");
    }
    QString rpTitle() const override { return QStringLiteral("तारीख़ें चुनें"); }
    QString rpPickFirst() const override { return QStringLiteral("पहला दिन चुनें"); }
    QString rpPickLast() const override { return QStringLiteral("अब आख़िरी दिन चुनें"); }
    // "दिन" is the same for one and for many, so both branches give the same text for 1. The test
    // keeps the count rule visible but changes no wording here.
    QString rpDays(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 दिन") : n(count) + QStringLiteral(" दिन");
    }
    QString rpUpTo366() const override { return QStringLiteral("ज़्यादा से ज़्यादा 366 दिन, पिछले दो साल के अंदर"); }
    QString rpCancel() const override { return QStringLiteral("रद्द करें"); }
    QString rpShow() const override { return QStringLiteral("दिखाएँ"); }
    QString rpEarlier() const override { return QStringLiteral("पिछला महीना"); }
    QString rpLater() const override { return QStringLiteral("अगला महीना"); }
    // The order is month, space, year, as in "मार्च 2025". A month out of range leaves the space
    // and the year.
    QString rpMonthYear(int month, int year) const override { return monthName(month) + QLatin1Char(' ') + n(year); }
    QString rpWeekday(int day) const override { return weekdayName(day); }
    QString saRunningLow() const override { return QStringLiteral("कम बचा है"); }
    // "सामान" also stays the same in the plural, so 1 gives "1 सामान" and 5 gives "5 सामान".
    QString saItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 सामान") : n(count) + QStringLiteral(" सामान");
    }
    QString saNoneOut() const override { return QStringLiteral("कोई भी ख़त्म नहीं हुआ"); }
    // Here the two forms do differ, because the verb follows the number: 1 gives "1 ख़त्म हो गया",
    // while 4 gives "4 ख़त्म हो गए". A count of 0 takes the plural verb, and saNoneOut is the
    // separate wording for none.
    QString saOut(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ख़त्म हो गया") : n(count) + QStringLiteral(" ख़त्म हो गए");
    }
    QString saSlowStock() const override { return QStringLiteral("धीमा स्टॉक"); }
    // The count comes first in Hindi, so 3 gives "3 सामान में फँसा". The amount that is tied up is
    // not part of this text.
    QString saTiedUp(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 सामान में फँसा") : n(count) + QStringLiteral(" सामान में फँसा");
    }
    QString saLowStock() const override { return QStringLiteral("कम स्टॉक"); }
    QString saLowNoteWide() const override {
        return QStringLiteral("अलर्ट लेवल पर या उससे कम सामान, बिना इंटरनेट भी चलता है, सामान खोलने के लिए लाइन पर क्लिक करें");
    }
    QString saLowNotePhone() const override { return QStringLiteral("खोलने के लिए सामान पर टैप करें"); }
    QString saOwnerDeviceNote() const override {
        return QStringLiteral(
            "स्टॉक IN बटन और रीस्टॉक बैनर सिर्फ़ मालिक के डिवाइस पर दिखते हैं। कैशियर और हेल्पर के डिवाइस पर यह सूची इनके बिना दिखती है, और बचे दिन, मुनाफ़ा या लागत भी नहीं दिखते।");
    }
    // The 7 days are fixed words that describe when the dash appears. Nothing here applies that
    // threshold, so the text has to follow the rule wherever it is set.
    QString saDaysLeftNote() const override {
        return QStringLiteral(
            "जिन सामान की बिक्री 7 दिन से कम की है, उनके बचे दिन की जगह डैश दिखता है। बिना इंटरनेट भी चलता है।");
    }
    QString ptProducts() const override { return QStringLiteral("सामान"); }
    QString ptNoSales() const override { return QStringLiteral("इस समय में कोई बिक्री नहीं हुई"); }
    // The sort is named by the word for profit, "मुनाफ़े", which is the inflected form of the
    // column head "मुनाफ़ा", so a new name for that column cannot simply be pasted in.
    QString ptSorted(qint64 count) const override {
        return count == 1 ? QStringLiteral("मुनाफ़े के क्रम में, 1 सामान")
                          : QStringLiteral("मुनाफ़े के क्रम में, ") + n(count) + QStringLiteral(" सामान");
    }
    QString ptHeadProduct() const override { return QStringLiteral("सामान"); }
    QString ptHeadQty() const override { return QStringLiteral("मात्रा"); }
    // Revenue is headed with the word for sales, the same word that ptOfSales and ptNoSales use,
    // so changing it in one place would split the terms on the screen.
    QString ptHeadRevenue() const override { return QStringLiteral("बिक्री"); }
    QString ptHeadProfit() const override { return QStringLiteral("मुनाफ़ा"); }
    QString ptHeadMargin() const override { return QStringLiteral("मार्जिन"); }
    QString ptHeadStock() const override { return QStringLiteral("स्टॉक"); }
    QString ptHeadDaysLeft() const override { return QStringLiteral("बचे दिन"); }
    // The total is written before the number shown, the reverse of the parameters: shown 20 and
    // total 134 give "134 में से ऊपर के 20 दिखा रहे हैं". Swapping the two to match the signature
    // would reverse the meaning.
    QString ptShowing(qint64 shown, qint64 total) const override {
        return n(total) + QStringLiteral(" में से ऊपर के ") + n(shown) + QStringLiteral(" दिखा रहे हैं");
    }
    QString ptBeforeDiscounts() const override { return QStringLiteral("ये आँकड़े बिल की छूट से पहले के हैं।"); }
    QString ptTurnedOff(const QString& name) const override { return name + QStringLiteral(" (बंद है)"); }
    QString ptDiscountsGiven() const override { return QStringLiteral("दी गई छूट"); }
    // The figure follows the words and gets its sign here, so "4.5" gives "बिक्री का 4.5%".
    QString ptOfSales(const QString& percent) const override {
        return QStringLiteral("बिक्री का ") + percent + QStringLiteral("%");
    }
    QString ptProfitAfter() const override { return QStringLiteral("छूट के बाद मुनाफ़ा"); }
    QString ptStockValue() const override { return QStringLiteral("लागत पर स्टॉक की क़ीमत"); }
    QString ptStockValueLine(const QString& value) const override {
        return QStringLiteral("लागत पर स्टॉक की क़ीमत: ") + value;
    }
    QString ptSellsALot() const override { return QStringLiteral("ख़ूब बिकता है, कमाई कम"); }
    QString ptCheckPrice() const override { return QStringLiteral("दाम देखें"); }
    // Only margin has its percent sign added, while the unit must be passed in: "12", "kg" and "8"
    // give "12 kg बिका, मार्जिन 8%".
    QString ptSoldMargin(const QString& qty, const QString& unit, const QString& margin) const override {
        return qty + QLatin1Char(' ') + unit + QStringLiteral(" बिका, मार्जिन ") + margin + QStringLiteral("%");
    }
    QString ptProfitWord() const override { return QStringLiteral("मुनाफ़ा"); }
    // As in ptShowing, the whole comes before the part: shown 5 and count 12 end in "12 में से 5".
    // The 30 days are fixed in the text.
    QString ptSlowNote(qint64 shown, qint64 count) const override {
        return QStringLiteral("30 दिन में कोई बिक्री नहीं, ") + n(count) + QStringLiteral(" में से ") + n(shown);
    }
    QString ptTiedUpAtCost() const override { return QStringLiteral("लागत पर फँसा"); }
    QString ptNoSlow() const override { return QStringLiteral("कोई धीमा स्टॉक नहीं"); }
    QString ptNoSale90() const override { return QStringLiteral(", 90 दिन में कोई बिक्री नहीं"); }
    // Begins with a comma and a space because it is added to the end of a line. A value of 1 gives
    // "1 दिन पहले", and 0 would read "0 दिन पहले".
    QString ptLastSold(qint64 days) const override {
        return days == 1 ? QStringLiteral(", आख़िरी बार 1 दिन पहले बिका")
                         : QStringLiteral(", आख़िरी बार ") + n(days) + QStringLiteral(" दिन पहले बिका");
    }
    // A single space separates amount and count, so "₹900" with 3 starts "₹900 3 धीमे सामान". The
    // amount needs its currency sign, or the two numbers would run together for the reader.
    QString ptTiedUpPhone(const QString& amount, qint64 count) const override {
        return count == 1 ? amount + QStringLiteral(" 1 धीमे सामान में फँसा")
                          : amount + QStringLiteral(" ") + n(count) + QStringLiteral(" धीमे सामान में फँसा");
    }
};

}  // namespace

// Each call makes a separate object with no parent, and the receiver is responsible for deleting
// or parenting it.
ReportsScreenTexts* newReportsScreenTextsHi() { return new ReportsScreenTextsHi(); }

}  // namespace tavelko
