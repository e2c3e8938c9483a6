#pragma once

#include "providers/salesperson_home_controller.h"

#include <QString>
#include <QVariant>

#include <optional>

namespace tavelko {

class AppLocalizations;

// The one sentence for a salesperson screen's problem, in the language of `texts`.
QString problemText(const AppLocalizations& texts, const FeedProblem& problem);
// The same, empty when there is no problem.
QString problemText(const AppLocalizations& texts, const std::optional<FeedProblem>& problem);
bool isOfflineProblem(const std::optional<FeedProblem>& problem);

// What the body of a salesperson tab over a loaded list shows, in the order of its screen's
// `Body` enum: the inactive note, progress, the error view before a first list, or the list.
enum class FeedBody { inactive, loading, problem, loaded };

template <class State>
FeedBody feedBodyOf(const State& s) {
    if (s.notSalesperson) return FeedBody::inactive;
    if (!s.loadedAtMs) return !s.problem || s.loading ? FeedBody::loading : FeedBody::problem;
    return FeedBody::loaded;
}

// When a list was loaded (ms since the epoch) for QML, undefined when never.
inline QVariant loadedAtVariant(const std::optional<qint64>& ms) { return ms ? QVariant::fromValue(*ms) : QVariant(); }

}  // namespace tavelko
