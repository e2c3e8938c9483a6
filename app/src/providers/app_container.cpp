#include "providers/app_container.h"

namespace tavelko {

Container& appContainer() {
    // Deliberately leaked: entries live until the process ends.
    static Container* c = new Container();
    return *c;
}

}  // namespace tavelko
