#pragma once

#include <QCoro/QCoroTask>

namespace tavelko {

class Container;

// Opens the language sheet as a bottom sheet of the page stack; completes when it closes
// (a language picked, a tap outside, or Back). Nothing is shown without a page host.
QCoro::Task<void> showLanguageSheet(Container& c);

}  // namespace tavelko
