#pragma once

#include <QString>

namespace tavelko {

// What an amount field keeps of a typed or pasted text: its digits and points, in order.
QString digitsAndPoint(const QString& text);

}  // namespace tavelko
