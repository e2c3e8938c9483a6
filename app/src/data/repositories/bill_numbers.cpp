/*
 * Keeps the running bill number as text in one local_meta row and turns it into bill numbers.
 */
#include "data/repositories/bill_numbers.h"

#include "data/repositories/local_meta_store.h"

#include <stdexcept>

namespace tavelko {

qint64 storedNextBillNumber(db::Db& d) {
    const auto stored = readMeta(d, kNextBillNumberKey);
    if (!stored) return 1;
    bool ok = false;
    const qint64 n = stored->toLongLong(&ok);
    if (!ok) throw std::runtime_error("next_bill_number does not hold a number");
    return n;
}

QString takeNextBillNumber(db::Db& d, const QString& counterCode) {
    const qint64 n = storedNextBillNumber(d);
    // The row holds the number to hand out next: with none stored, this call uses 1 and stores 2.
    writeMeta(d, kNextBillNumberKey, QString::number(n + 1));
    // Four digits is a minimum: 7 becomes 0007, 12345 stays whole.
    return counterCode + QLatin1Char('-') + QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

void raiseNextBillNumberTo(db::Db& d, qint64 n) {
    if (n > 0 && storedNextBillNumber(d) < n) writeMeta(d, kNextBillNumberKey, QString::number(n));
}

}  // namespace tavelko
