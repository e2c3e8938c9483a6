#pragma once

#include "core/observable.h"
#include "data/api/reply_verdict.h"
#include "data/db/db.h"
#include "data/sync/settings_push_stop.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

namespace tavelko {

// Asked by a long pull between its pages: false once the worker stopped or halted.
using SyncGoOn = std::function<bool()>;

// The sync worker's optional collaborators. Each slot is named after the operation it
// stands for; an empty slot makes its step do nothing, so the worker sends the outbox with
// none of them. The owning part fills its slots when it is wired in.
struct SyncWorkerPorts {
    // --- the shop network ---
    // LanExpiry::run: drops LAN work older than its limits; runs right after sending in
    // every pass, halted or not. Answers the number of notes written; its errors are ignored.
    std::function<QCoro::Task<int>()> expireLan;
    // StockOverlaySettler::settle: runs right before each product pull; never fails, and
    // its result is not looked at.
    std::function<QCoro::Task<void>()> settleStockOverlay;
    // LanCoordinator::step(cloudFailures): the last step of every pass, halted or not;
    // `cloudFailures` counts the server calls that failed in a row (0 to 1000).
    std::function<QCoro::Task<void>(int cloudFailures)> lanStep;
    // LanCoordinator::watchQueue: calls `onChange` with every change of the LAN action queue
    // until the subscription goes; each call wakes the worker.
    std::function<Subscription(std::function<void()> onChange)> watchLanQueue;

    // --- shop settings ---
    // SettingsPusher::pushPending: sends whatever shop setting is pending.
    std::function<QCoro::Task<std::optional<SettingsPushStop>>()> pushSettings;
    // SettingsPusher::watchChanges: one call of `onChange` whenever the stored settings
    // change, until the subscription goes; each call wakes the worker.
    std::function<Subscription(std::function<void()> onChange)> watchSettingsChanges;

    // --- pulls and polls ---
    // ProductPuller::pull(goOn)
    std::function<QCoro::Task<PullOutcome>(SyncGoOn)> pullProducts;
    // ReportsRefresher::refresh(goOn)
    std::function<QCoro::Task<PullOutcome>(SyncGoOn)> refreshReports;
    // HandoverPuller::poll()
    std::function<QCoro::Task<PullOutcome>()> pollHandovers;
    // RestockQuotePuller::poll(goOn)
    std::function<QCoro::Task<PullOutcome>(SyncGoOn)> pollQuotes;

    // --- restock answers, inside the transaction that acknowledges or rejects the event ---
    // RestockQuoteRepository::markSettled(eventId, parseDecisionReply(body, accepted))
    std::function<void(db::Tx&, const QString& eventId, const std::optional<nlohmann::ordered_json>& body,
                       bool accepted)>
        settleQuoteDecision;
    // RestockQuoteRepository::markRefused(eventId)
    std::function<void(db::Tx&, const QString& eventId)> refuseQuoteDecision;
};

}  // namespace tavelko
