#pragma once

#include <QString>

namespace tavelko {

class Container;

// Opens a product's page from a report row; nothing waits for it to close.
void openReportProduct(Container& container, const QString& productId);

}  // namespace tavelko
