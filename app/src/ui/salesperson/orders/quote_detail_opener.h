#pragma once

#include <QCoro/QCoroTask>
#include <QString>

namespace tavelko {

class Container;

// Opens the detail page of one sent quote, from Restock Orders or a follow-up card;
// completes when the page closes.
QCoro::Task<void> openQuoteDetailPage(Container& c, QString quoteId);

}  // namespace tavelko
