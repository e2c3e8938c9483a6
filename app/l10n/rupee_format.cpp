#include "l10n/rupee_format.h"

#include "domain/money.h"
#include "l10n/catalog_text.h"
#include "l10n/clock_text.h"

namespace tavelko {

namespace {

const QString kRupee = QStringLiteral("₹");

unsigned long long magnitudeOf(qint64 v) {
    return v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
}

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

}  // namespace

QString groupIndianDigits(const QString& digits) {
    const qsizetype n = digits.size();
    if (n <= 3) return digits;
    QString out;
    out.reserve(n + n / 2);
    const qsizetype head = n - 3;  // digits before the last group, in pairs from the right
    qsizetype i = 0;
    if (head % 2 == 1) out.append(digits[i++]);
    while (i < head) {
        if (!out.isEmpty()) out.append(u',');
        out.append(digits.mid(i, 2));
        i += 2;
    }
    out.append(u',');
    out.append(digits.mid(head));
    return out;
}

QString formatRupees(qint64 paise) {
    const QString plain = money_detail::formatMagnitude(magnitudeOf(paise), 2);
    const qsizetype point = plain.indexOf(u'.');
    QString out = paise < 0 ? QStringLiteral("-") : QString();
    out += kRupee + groupIndianDigits(plain.left(point)) + plain.mid(point);
    return out;
}

QString formatRupeesWhole(qint64 paise) {
    const qint64 rupees = roundHalfAwayFromZero(paise, 100);
    QString out = rupees < 0 ? QStringLiteral("-") : QString();
    out += kRupee + groupIndianDigits(QString::number(magnitudeOf(rupees)));
    return out;
}

QString formatShortDateTime(const QDateTime& local, const AppLocalizations& l10n) {
    const QDate d = local.date();
    return QString::number(d.day()) + u' ' + monthShortIn(l10n, d.month()) + QStringLiteral(", ") +
           clockText(l10n, local.time());
}

QString formatDayMonth(const QDateTime& local, const AppLocalizations& l10n) {
    const QDate d = local.date();
    return QString::number(d.day()) + u' ' + monthShortIn(l10n, d.month());
}

QString formatShopDate(const QString& shopDate, const AppLocalizations& l10n) {
    if (shopDate.size() != 10 || shopDate[4] != u'-' || shopDate[7] != u'-') return shopDate;
    for (qsizetype i : {0, 1, 2, 3, 5, 6, 8, 9})
        if (!isAsciiDigit(shopDate[i])) return shopDate;
    const int month = shopDate.mid(5, 2).toInt();
    if (month < 1 || month > 12) return shopDate;
    const int day = shopDate.mid(8, 2).toInt();
    return QString::number(day) + u' ' + monthShortIn(l10n, month) + u' ' + shopDate.left(4);
}

}  // namespace tavelko
