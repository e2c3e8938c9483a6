#pragma once

#include "core/clock.h"
#include "core/random_source.h"
#include "data/phone/phone_protocol.h"

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <vector>

namespace tavelko {

// The PC's join offer and the phones that joined it, in memory only. Every operation runs to
// completion on the UI thread; the one listener hears of every change the PC shows.
class PhoneSessionRegistry {
public:
    static constexpr qint64 kOfferLifetimeMs = 300000;
    static constexpr qint64 kLostAfterMs = 10000;
    static constexpr qint64 kIdleLimitMs = kPhoneIdleMs;
    static constexpr qint64 kAgeLimitMs = 43200000;
    static constexpr int kWrongCodeLimit = 5;
    static constexpr int kMaxSessions = 4;

    // `random` must be a secure source in the app; the code and every secret come from it.
    PhoneSessionRegistry(NowMillis clock, RandomBytes random);

    void setOnChanged(std::function<void()> listener) { onChanged_ = std::move(listener); }

    // Always a new offer, replacing any current one.
    PhoneOffer openOffer();
    PhoneOffer ensureOffer();
    // The current offer while it is unused and unexpired; a dead one is dropped quietly.
    std::optional<PhoneOffer> liveOffer();
    void closeOffer();

    // The names are already cleaned.
    PhoneJoin joinBySecret(const QString& name, const QString& offerId);
    PhoneJoin joinByCode(const QString& code, const QString& name);

    std::optional<PhoneSession> find(const QString& id);
    void touch(const QString& id);
    bool setJob(const QString& id, PhoneJob job);
    bool isLost(const PhoneSession& session) const;
    bool end(const QString& id);
    void endAll();
    // The open sessions in joining order, after a sweep.
    std::vector<PhoneSession> sessions();

    qint64 testSeq() const { return testSeq_; }
    qint64 bumpTest();

private:
    void notify();
    void sweep();
    PhoneJoin join(const QString& name);
    QString uniqueName(const QString& name) const;
    PhoneSession* open(const QString& id);

    NowMillis clock_;
    RandomBytes random_;
    std::function<void()> onChanged_;
    std::optional<PhoneOffer> offer_;
    std::vector<PhoneSession> sessions_;  // joining order; never more than four
    qint64 testSeq_ = 0;
};

}  // namespace tavelko
