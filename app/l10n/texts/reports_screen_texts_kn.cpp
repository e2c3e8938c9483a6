// ReportsScreenTexts in Kannada.
#include "l10n/texts/reports_screen_texts.h"

#include <array>

namespace tavelko {
namespace {

// Builds the Kannada wording of the reports screen: fixed labels come back as literals, while
// lines with a count, amount or name are joined around their arguments in Kannada word order.
// Three local helpers serve the class below: one writes whole numbers as plain digits, the other
// two turn a month or weekday number into a name and give an empty string when it is out of range.
// No text is stored between calls, so a result depends on the arguments alone. The class is local
// to this file, and the factory function at the end is the way to get one.
QString n(qint64 v) { return QString::number(v); }

// Months count from 1, so 1 reads entry 0 and 12 reads entry 11; 0 or 13 gives an empty string.
QString monthName(int month) {
    static const std::array<const char*, 12> names{"ಜನವರಿ", "ಫೆಬ್ರವರಿ", "ಮಾರ್ಚ್",   "ಏಪ್ರಿಲ್",   "ಮೇ",    "ಜೂನ್",
                                                   "ಜುಲೈ", "ಆಗಸ್ಟ್",  "ಸೆಪ್ಟೆಂಬರ್", "ಅಕ್ಟೋಬರ್", "ನವೆಂಬರ್", "ಡಿಸೆಂಬರ್"};
    // The range test has to come before the cast: month 0 would turn into a huge size_t and read
    // far outside the array. The table holds UTF-8 bytes, hence fromUtf8.
    return month >= 1 && month <= 12 ? QString::fromUtf8(names[static_cast<size_t>(month - 1)]) : QString();
}

// Days count from 0 for Monday to 6 for Sunday, unlike the months above. A day outside that range
// gives an empty string, where rkWeekdayShort in ReportsTexts falls back to Sunday.
QString weekdayName(int day) {
    static const std::array<const char*, 7> names{"ಸೋಮ", "ಮಂಗಳ", "ಬುಧ", "ಗುರು", "ಶುಕ್ರ", "ಶನಿ", "ಭಾನು"};
    return day >= 0 && day <= 6 ? QString::fromUtf8(names[static_cast<size_t>(day)]) : QString();
}

class ReportsScreenTextsKn final : public ReportsScreenTexts {
public:
    ReportsScreenTextsKn() : ReportsScreenTexts(AppLanguage::Kn) {}

    QString rsTitle() const override { return QStringLiteral("ವರದಿಗಳು"); }
    QString rsTabOverview() const override { return QStringLiteral("ಸಾರಾಂಶ"); }
    QString rsTabProducts() const override { return QStringLiteral("ಸಾಮಾನುಗಳು"); }
    QString rsTabStock() const override { return QStringLiteral("ಸ್ಟಾಕ್ ಎಚ್ಚರಿಕೆ"); }
    // The comma is added without looking at either part, so an empty rest leaves it hanging after
    // the shop name.
    QString rsShopAnd(const QString& shop, const QString& rest) const override {
        return shop + QStringLiteral(", ") + rest;
    }
    QString rsAsking() const override {
        return QStringLiteral(
            "ಈ ದಿನಾಂಕಗಳ ಅಂಕಿಗಳನ್ನು ಸರ್ವರ್‌ನಿಂದ ಕೇಳುತ್ತಿದ್ದೇವೆ…");
    }
    QString rsOffline() const override {
        return QStringLiteral(
            "ನೀವು ಆರಿಸಿದ ದಿನಾಂಕಗಳ ಅಂಕಿಗಳನ್ನು ಪ್ರತಿ ಬಾರಿ ಸರ್ವರ್‌ನಿಂದ ಕೇಳಲಾಗುತ್ತದೆ, ಈ ಸಾಧನದಲ್ಲಿ ಇಡುವುದಿಲ್ಲ. ಇಂಟರ್ನೆಟ್‌ಗೆ ಸಂಪರ್ಕಿಸಿ ಮತ್ತೆ ಪ್ರಯತ್ನಿಸಿ.");
    }
    QString rpTitle() const override { return QStringLiteral("ದಿನಾಂಕಗಳನ್ನು ಆರಿಸಿ"); }
    QString rpPickFirst() const override { return QStringLiteral("ಮೊದಲ ದಿನವನ್ನು ಒತ್ತಿ"); }
    QString rpPickLast() const override { return QStringLiteral("ಈಗ ಕೊನೆಯ ದಿನವನ್ನು ಒತ್ತಿ"); }
    // Exactly 1 takes the singular noun; 0 takes the plural like any other count, so 0 gives "0
    // ದಿನಗಳು".
    QString rpDays(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ದಿನ") : n(count) + QStringLiteral(" ದಿನಗಳು");
    }
    // Both limits are just words here and nothing in this class enforces them. If the allowed
    // range changes, this text has to change with it.
    QString rpUpTo366() const override { return QStringLiteral("ಹೆಚ್ಚೆಂದರೆ 366 ದಿನಗಳು, ಕಳೆದ ಎರಡು ವರ್ಷಗಳ ಒಳಗೆ"); }
    QString rpCancel() const override { return QStringLiteral("ರದ್ದುಮಾಡಿ"); }
    QString rpShow() const override { return QStringLiteral("ತೋರಿಸಿ"); }
    QString rpEarlier() const override { return QStringLiteral("ಹಿಂದಿನ ತಿಂಗಳು"); }
    QString rpLater() const override { return QStringLiteral("ಮುಂದಿನ ತಿಂಗಳು"); }
    // The year is written as plain digits without grouping, so month 3 of 2024 gives "ಮಾರ್ಚ್
    // 2024". A month outside 1 to 12 leaves a space followed by the year.
    QString rpMonthYear(int month, int year) const override { return monthName(month) + QLatin1Char(' ') + n(year); }
    QString rpWeekday(int day) const override { return weekdayName(day); }
    QString saRunningLow() const override { return QStringLiteral("ಕಡಿಮೆ ಉಳಿದಿದೆ"); }
    QString saItems(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಸಾಮಾನು") : n(count) + QStringLiteral(" ಸಾಮಾನುಗಳು");
    }
    QString saNoneOut() const override { return QStringLiteral("ಯಾವುದೂ ಖಾಲಿಯಾಗಿಲ್ಲ"); }
    // The verb changes with the count as well as the number, so the two forms are separate
    // phrases. A count of 0 would read "0 ಖಾಲಿಯಾಗಿವೆ"; saNoneOut has the wording for that case,
    // and the caller has to choose it.
    QString saOut(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಖಾಲಿಯಾಗಿದೆ") : n(count) + QStringLiteral(" ಖಾಲಿಯಾಗಿವೆ");
    }
    QString saSlowStock() const override { return QStringLiteral("ನಿಧಾನ ಸ್ಟಾಕ್"); }
    // The case ending sits on the noun and differs between one and many, so it cannot be split off
    // into a shared suffix.
    QString saTiedUp(qint64 count) const override {
        return count == 1 ? QStringLiteral("1 ಸಾಮಾನಿನಲ್ಲಿ ಸಿಲುಕಿದೆ") : n(count) + QStringLiteral(" ಸಾಮಾನುಗಳಲ್ಲಿ ಸಿಲುಕಿದೆ");
    }
    QString saLowStock() const override { return QStringLiteral("ಕಡಿಮೆ ಸ್ಟಾಕ್"); }
    QString saLowNoteWide() const override {
        return QStringLiteral(
            "ಎಚ್ಚರಿಕೆ ಮಟ್ಟದಲ್ಲಿ ಅಥವಾ ಅದಕ್ಕಿಂತ ಕಡಿಮೆ ಇರುವ ಸಾಮಾನುಗಳು, ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆಯೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ, ಸಾಮಾನು ತೆರೆಯಲು ಸಾಲನ್ನು ಕ್ಲಿಕ್ ಮಾಡಿ");
    }
    QString saLowNotePhone() const override { return QStringLiteral("ತೆರೆಯಲು ಸಾಮಾನನ್ನು ಒತ್ತಿ"); }
    QString saOwnerDeviceNote() const override {
        return QStringLiteral(
            "ಸ್ಟಾಕ್ IN ಬಟನ್‌ಗಳು ಮತ್ತು ರೀಸ್ಟಾಕ್ ಬ್ಯಾನರ್ ಮಾಲೀಕರ ಸಾಧನದಲ್ಲಿ ಮಾತ್ರ ಕಾಣುತ್ತವೆ. ಕ್ಯಾಷಿಯರ್ ಮತ್ತು ಸಹಾಯಕರ ಸಾಧನಗಳಲ್ಲಿ ಈ ಪಟ್ಟಿ ಅವುಗಳಿಲ್ಲದೆ ಕಾಣುತ್ತದೆ, ಉಳಿದ ದಿನಗಳು, ಲಾಭ ಅಥವಾ ವೆಚ್ಚವೂ ಕಾಣುವುದಿಲ್ಲ.");
    }
    // The 7 days are part of the sentence and are not read from any setting, so they must agree
    // with the rule that decides when the dash is shown.
    QString saDaysLeftNote() const override {
        return QStringLiteral(
            "7 ದಿನಕ್ಕಿಂತ ಕಡಿಮೆ ಮಾರಾಟ ಇರುವ ಸಾಮಾನುಗಳಿಗೆ ಉಳಿದ ದಿನಗಳ ಬದಲು ಡ್ಯಾಶ್ ಕಾಣುತ್ತದೆ. ಇಂಟರ್ನೆಟ್ ಇಲ್ಲದೆಯೂ ಕೆಲಸ ಮಾಡುತ್ತದೆ.");
    }
    QString ptProducts() const override { return QStringLiteral("ಸಾಮಾನುಗಳು"); }
    QString ptNoSales() const override { return QStringLiteral("ಈ ಅವಧಿಯಲ್ಲಿ ಯಾವುದೇ ಮಾರಾಟ ಆಗಿಲ್ಲ"); }
    // The opening words about profit order stand in both branches; a change to one needs the same
    // change in the other.
    QString ptSorted(qint64 count) const override {
        return count == 1 ? QStringLiteral("ಲಾಭದ ಕ್ರಮದಲ್ಲಿ, 1 ಸಾಮಾನು")
                          : QStringLiteral("ಲಾಭದ ಕ್ರಮದಲ್ಲಿ, ") + n(count) + QStringLiteral(" ಸಾಮಾನುಗಳು");
    }
    QString ptHeadProduct() const override { return QStringLiteral("ಸಾಮಾನು"); }
    QString ptHeadQty() const override { return QStringLiteral("ಪ್ರಮಾಣ"); }
    QString ptHeadRevenue() const override { return QStringLiteral("ಮಾರಾಟ"); }
    QString ptHeadProfit() const override { return QStringLiteral("ಲಾಭ"); }
    QString ptHeadMargin() const override { return QStringLiteral("ಮಾರ್ಜಿನ್"); }
    QString ptHeadStock() const override { return QStringLiteral("ಸ್ಟಾಕ್"); }
    QString ptHeadDaysLeft() const override { return QStringLiteral("ಉಳಿದ ದಿನಗಳು"); }
    // Kannada names the total first, so the arguments are used in reverse: shown 10 and total 42
    // give "42 ರಲ್ಲಿ ಮೇಲಿನ 10 ತೋರಿಸುತ್ತಿದ್ದೇವೆ". Both are qint64, so the compiler will not notice
    // a swapped call.
    QString ptShowing(qint64 shown, qint64 total) const override {
        return n(total) + QStringLiteral(" ರಲ್ಲಿ ಮೇಲಿನ ") + n(shown) + QStringLiteral(" ತೋರಿಸುತ್ತಿದ್ದೇವೆ");
    }
    QString ptBeforeDiscounts() const override { return QStringLiteral("ಈ ಅಂಕಿಗಳು ಬಿಲ್ ರಿಯಾಯಿತಿಗೆ ಮುಂಚಿನವು."); }
    QString ptTurnedOff(const QString& name) const override { return name + QStringLiteral(" (ಆಫ್ ಆಗಿದೆ)"); }
    QString ptDiscountsGiven() const override { return QStringLiteral("ನೀಡಿದ ರಿಯಾಯಿತಿ"); }
    // The percent sign is added here, so the argument must come without one.
    QString ptOfSales(const QString& percent) const override {
        return QStringLiteral("ಮಾರಾಟದ ") + percent + QStringLiteral("%");
    }
    QString ptProfitAfter() const override { return QStringLiteral("ರಿಯಾಯಿತಿಯ ನಂತರದ ಲಾಭ"); }
    QString ptStockValue() const override { return QStringLiteral("ವೆಚ್ಚದಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ"); }
    QString ptStockValueLine(const QString& value) const override {
        return QStringLiteral("ವೆಚ್ಚದಲ್ಲಿ ಸ್ಟಾಕ್ ಮೌಲ್ಯ: ") + value;
    }
    QString ptSellsALot() const override { return QStringLiteral("ಹೆಚ್ಚು ಮಾರಾಟ, ಕಡಿಮೆ ಗಳಿಕೆ"); }
    QString ptCheckPrice() const override { return QStringLiteral("ಬೆಲೆ ನೋಡಿ"); }
    // A quantity of 12, unit "kg" and margin 8 give "12 kg ಮಾರಾಟ, ಮಾರ್ಜಿನ್ 8%". The margin arrives
    // without its percent sign.
    QString ptSoldMargin(const QString& qty, const QString& unit, const QString& margin) const override {
        return qty + QLatin1Char(' ') + unit + QStringLiteral(" ಮಾರಾಟ, ಮಾರ್ಜಿನ್ ") + margin + QStringLiteral("%");
    }
    QString ptProfitWord() const override { return QStringLiteral("ಲಾಭ"); }
    // As in ptShowing, the larger figure is written first: shown 3 of count 9 ends in "9 ರಲ್ಲಿ 3".
    // The 30 days are fixed words.
    QString ptSlowNote(qint64 shown, qint64 count) const override {
        return QStringLiteral("30 ದಿನಗಳಲ್ಲಿ ಮಾರಾಟವಿಲ್ಲ, ") + n(count) + QStringLiteral(" ರಲ್ಲಿ ") + n(shown);
    }
    QString ptTiedUpAtCost() const override { return QStringLiteral("ವೆಚ್ಚದಲ್ಲಿ ಸಿಲುಕಿದೆ"); }
    QString ptNoSlow() const override { return QStringLiteral("ನಿಧಾನ ಸ್ಟಾಕ್ ಇಲ್ಲ"); }
    // Starts with a comma because it continues a line already begun; it does not read well alone.
    // The same holds for ptLastSold.
    QString ptNoSale90() const override { return QStringLiteral(", 90 ದಿನಗಳಲ್ಲಿ ಮಾರಾಟವಿಲ್ಲ"); }
    // 1 day has its own form, and 0 days falls into the plural branch as "0 ದಿನಗಳ ಹಿಂದೆ".
    QString ptLastSold(qint64 days) const override {
        return days == 1 ? QStringLiteral(", ಕೊನೆಯದಾಗಿ 1 ದಿನದ ಹಿಂದೆ ಮಾರಾಟ")
                         : QStringLiteral(", ಕೊನೆಯದಾಗಿ ") + n(days) + QStringLiteral(" ದಿನಗಳ ಹಿಂದೆ ಮಾರಾಟ");
    }
    // The amount leads in both forms. In the singular the space after it is inside the literal, so
    // trimming that literal would glue the amount to the 1.
    QString ptTiedUpPhone(const QString& amount, qint64 count) const override {
        return count == 1 ? amount + QStringLiteral(" 1 ನಿಧಾನ ಸಾಮಾನಿನಲ್ಲಿ ಸಿಲುಕಿದೆ")
                          : amount + QStringLiteral(" ") + n(count) + QStringLiteral(" ನಿಧಾನ ಸಾಮಾನುಗಳಲ್ಲಿ ಸಿಲುಕಿದೆ");
    }
};

}  // namespace

// Stands outside the unnamed namespace so that other files can link to it. Each call allocates a
// new object and keeps no pointer to it, so its lifetime is up to the caller.
ReportsScreenTexts* newReportsScreenTextsKn() { return new ReportsScreenTextsKn(); }

}  // namespace tavelko
