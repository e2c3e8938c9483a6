#pragma once

#include "providers/container.h"

#include <QCoro/QCoroTask>

#include <functional>

namespace tavelko {

// Opens one of the owner's settings sheets and answers true after a save. The owner actions
// open the customer search and UPI settings sheets through these entries (defined beside
// them); tests put their own in.
using SettingsSheetOpener = std::function<QCoro::Task<bool>(Container&)>;
extern const Provider<SettingsSheetOpener> customerSearchSheetOpenerProvider;
extern const Provider<SettingsSheetOpener> upiSettingsSheetOpenerProvider;

}  // namespace tavelko
