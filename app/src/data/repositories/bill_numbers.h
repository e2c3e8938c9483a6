#pragma once

#include "data/db/db.h"

#include <QString>

namespace tavelko {

// The device's running bill number, under local_meta "next_bill_number".
inline const QString kNextBillNumberKey = QStringLiteral("next_bill_number");

// Takes the next number inside the caller's transaction: counter code, "-", the number
// padded to four digits.
QString takeNextBillNumber(db::Db& d, const QString& counterCode);
// The stored next number, 1 without the key.
qint64 storedNextBillNumber(db::Db& d);
// Makes the next number at least n inside the caller's transaction; it never goes down.
void raiseNextBillNumberTo(db::Db& d, qint64 n);

}  // namespace tavelko
