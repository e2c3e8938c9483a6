#pragma once

#include "data/lan/lan_locator.h"
#include "domain/lan_hub_status.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace tavelko {

class AppLocalizations;

enum class LanHubStatusLine { off, starting, on };

// What the local hub screen shows for a hub status, its busy flag and its key-check note.
struct LanHubLook {
    bool switchOn = false;
    bool switchEnabled = true;
    LanHubStatusLine line = LanHubStatusLine::off;
    std::optional<LanHubProblem> problem;
    bool runningCard = false;
    bool announced = false;
    bool portMoved = false;
    // One "address:port" row per address, in the status's order; empty while not running.
    QStringList addressRows;
    bool noAddress = false;
    bool checkKeyEnabled = true;
    // Where the key-check note stands: at the end of the running card, or under the hub card.
    bool noteInRunningCard = false;
    bool noteUnderHubCard = false;

    bool operator==(const LanHubLook&) const = default;
};

LanHubLook lanHubLook(const LanHubStatus& status, bool busy, bool noteShown);
QString lanHubStatusLineText(LanHubStatusLine line, const AppLocalizations& t);

// The shop Wi-Fi screen's sentence for the last search or try; nothing before one.
struct LanResultLine {
    QString text;
    bool error = false;
    bool operator==(const LanResultLine&) const = default;
};
std::optional<LanResultLine> lanResultLine(const std::optional<LanLocateResult>& result, const AppLocalizations& t);

}  // namespace tavelko
