#pragma once

#include "core/observable.h"
#include "data/repositories/refusals.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

namespace tavelko {

// A report cache turned an answer down. The refreshers catch these; they never reach a
// screen.
class ProfitCacheRefused : public Refusal {
public:
    explicit ProfitCacheRefused(RefusalCode code) : Refusal("ProfitCacheRefused", code, {}) {}
};

class ReportsBoardRefused : public Refusal {
public:
    explicit ReportsBoardRefused(RefusalCode code) : Refusal("ReportsBoardRefused", code, {}) {}
};

// A stream of one single value, handed over on the next turn of `context`'s event loop
// (never inside the call that subscribes) unless the subscription went first.
template <class T>
Subscription singleValueStream(QObject* context, T value, std::function<void(const T&)> onValue) {
    auto alive = std::make_shared<bool>(true);
    QMetaObject::invokeMethod(
        context,
        [alive, value = std::move(value), onValue = std::move(onValue)] {
            if (*alive) onValue(value);
        },
        Qt::QueuedConnection);
    return Subscription([alive] { *alive = false; });
}

}  // namespace tavelko
