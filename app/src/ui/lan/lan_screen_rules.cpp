#include "ui/lan/lan_screen_rules.h"

#include "core/overloaded.h"
#include "l10n/app_localizations.h"
#include "l10n/lan_text.h"
#include "l10n/texts/lan_texts.h"

namespace tavelko {

LanHubLook lanHubLook(const LanHubStatus& status, bool busy, bool noteShown) {
    LanHubLook look;
    const bool running = status.phase == LanHubPhase::running;
    switch (status.phase) {
        case LanHubPhase::off:
        case LanHubPhase::failed: look.line = LanHubStatusLine::off; break;
        case LanHubPhase::starting:
            look.switchOn = true;
            look.line = LanHubStatusLine::starting;
            break;
        case LanHubPhase::running:
            look.switchOn = true;
            look.line = LanHubStatusLine::on;
            break;
    }
    // Whoever started the hub, the switch waits for the start to end.
    look.switchEnabled = !busy && status.phase != LanHubPhase::starting;
    look.problem = status.problem;
    look.runningCard = running;
    look.checkKeyEnabled = !busy;
    if (running) {
        look.announced = status.announced;
        look.portMoved = status.portMoved;
        const QString port = status.port ? QString::number(*status.port) : QString();
        for (const QString& address : status.addresses) look.addressRows.push_back(address + QLatin1Char(':') + port);
        look.noAddress = status.addresses.isEmpty();
    }
    look.noteInRunningCard = noteShown && running;
    look.noteUnderHubCard = noteShown && !running;
    return look;
}

QString lanHubStatusLineText(LanHubStatusLine line, const AppLocalizations& t) {
    switch (line) {
        case LanHubStatusLine::off: return t.lan().lhStatusOff();
        case LanHubStatusLine::starting: return t.lan().lhStatusStarting();
        case LanHubStatusLine::on: return t.lan().lhStatusOn();
    }
    return t.lan().lhStatusOff();
}

std::optional<LanResultLine> lanResultLine(const std::optional<LanLocateResult>& result, const AppLocalizations& t) {
    if (!result) return std::nullopt;
    return std::visit(overloaded{
                          [&](const LanHubReached& r) {
                              return LanResultLine{t.lan().lcFound(r.address.text()), false};
                          },
                          [&](const LanHubNotReached& r) {
                              return LanResultLine{lanReachText(r.reach, t), true};
                          },
                          [&](const LanBadAddress& r) {
                              return LanResultLine{lanAddressProblemText(r.problem, t), true};
                          },
                      },
                      *result);
}

}  // namespace tavelko
