/*
 * Checks the rules for admitting phones and for ending their sessions, with no network, against a
 * fake clock and scripted random bytes. A test opens an offer, spends it through joinBySecret or
 * joinByCode, then moves the clock by hand to just before and exactly onto each limit. The
 * fixture's change callback counts into notified, which tests reset to zero after their setup so
 * that only the step under test is counted. Joins return a variant, which refusal and joined
 * unpack into plain values that can be compared.
 */
#include "data/phone/phone_session_registry.h"

#include "support/fake_clock.h"
#include "support/qstring_printer.h"
#include "support/scripted_random_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavelko {
namespace {

using test::FakeClock;
using test::ScriptedRandomBytes;

// A join that succeeded yields "joined", so a test expecting an error fails with a readable text
// instead of an empty one.
QString refusal(const PhoneJoin& join) {
    const auto* refused = std::get_if<PhoneJoinRefused>(&join);
    return refused ? refused->error : QStringLiteral("joined");
}

std::optional<PhoneSession> joined(const PhoneJoin& join) {
    if (const auto* j = std::get_if<PhoneJoined>(&join)) return j->session;
    return std::nullopt;
}

class PhoneSessionRegistryTest : public testing::Test {
protected:
    // The registry calls into the clock and the random source, so both are declared before it and
    // outlive it.
    PhoneSessionRegistryTest() : registry(clock.function(), random.source()) {
        registry.setOnChanged([this] { ++notified; });
    }

    // A phone that joins through a fresh offer's QR secret.
    PhoneSession joinNew(const QString& name) {
        // joinBySecret takes the offer's id, not the secret itself. Opening and joining each
        // notify once, so one joinNew adds two to notified.
        const PhoneOffer offer = registry.openOffer();
        auto session = joined(registry.joinBySecret(name, offer.id));
        EXPECT_TRUE(session) << name.toStdString();
        return session.value_or(PhoneSession{});
    }

    std::vector<QString> names() {
        std::vector<QString> out;
        for (const PhoneSession& s : registry.sessions()) out.push_back(s.name);
        return out;
    }

    FakeClock clock;
    ScriptedRandomBytes random;
    PhoneSessionRegistry registry;
    int notified = 0;
};

TEST_F(PhoneSessionRegistryTest, AnOfferHasASecretItsIdASixDigitCodeAndFiveMinutes) {
    random.push(QByteArray(32, '\xab'));
    random.pushWord(0xffffffffu);  // above the last whole million: drawn again
    // 4294967295 lies past 4294000000, the last multiple of a million that fits in 32 bits, and
    // reducing it would make low codes likelier. The next word, 42, is taken and padded to
    // "000042".
    random.pushWord(42);
    const PhoneOffer offer = registry.openOffer();
    EXPECT_EQ(offer.secret, QString("ab").repeated(32));
    EXPECT_EQ(offer.id, phoneOfferId(offer.secret));
    EXPECT_EQ(offer.code, "000042");
    EXPECT_EQ(offer.expiresAtMs, clock.now() + 300000);
    EXPECT_FALSE(offer.used);
    EXPECT_EQ(offer.wrongCodes, 0);
    EXPECT_EQ(notified, 1);
    // Nothing left in the script shows that the rejected word was really drawn and not skipped.
    EXPECT_EQ(random.scriptedLeft(), 0);

    // ensureOffer keeps the live one; openOffer always replaces it.
    EXPECT_EQ(registry.ensureOffer().secret, offer.secret);
    const PhoneOffer next = registry.openOffer();
    EXPECT_NE(next.secret, offer.secret);
    EXPECT_EQ(registry.liveOffer()->id, next.id);
    EXPECT_TRUE(isPhoneCode(next.code));
}

TEST_F(PhoneSessionRegistryTest, AnExpiredOfferIsDroppedQuietlyAndClosingNothingIsSilent) {
    const PhoneOffer offer = registry.openOffer();
    notified = 0;
    // An offer opened at t lives through t + 299999 and is gone at t + 300000.
    clock.advance(299999);
    EXPECT_TRUE(registry.liveOffer());
    clock.advance(1);
    EXPECT_FALSE(registry.liveOffer());
    EXPECT_EQ(refusal(registry.joinBySecret("Till", offer.id)), "offer_gone");
    EXPECT_EQ(refusal(registry.joinByCode(offer.code, "Till")), "offer_gone");
    // With no offer and no session there is nothing to change, so neither call may notify.
    registry.closeOffer();
    registry.endAll();
    EXPECT_EQ(notified, 0);
    EXPECT_NE(registry.ensureOffer().id, offer.id);
    EXPECT_EQ(notified, 1);
    registry.closeOffer();
    EXPECT_EQ(notified, 2);
}

TEST_F(PhoneSessionRegistryTest, AJoinSpendsTheOfferAndMakesAKeyFromItsSecret) {
    const PhoneOffer offer = registry.openOffer();
    // An unknown id is refused without harming the live offer, which the next join still spends.
    EXPECT_EQ(refusal(registry.joinBySecret("Till", "0000000000000000")), "offer_gone");
    notified = 0;
    const auto session = joined(registry.joinBySecret("Till", offer.id));
    ASSERT_TRUE(session);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(isPhoneSessionId(session->id));
    // The key follows from the offer and the new session's id, so it can be recomputed here
    // instead of being read back.
    EXPECT_EQ(session->key, phoneSessionKey(offer.id, offer.secret, session->id));
    EXPECT_EQ(session->createdAtMs, clock.now());
    EXPECT_EQ(session->lastSeenMs, clock.now());
    EXPECT_EQ(session->job, std::nullopt);
    // One offer admits one phone, whichever way the second one comes.
    EXPECT_FALSE(registry.liveOffer());
    EXPECT_EQ(refusal(registry.joinBySecret("Other", offer.id)), "offer_gone");
    EXPECT_EQ(refusal(registry.joinByCode(offer.code, "Other")), "offer_gone");

    const PhoneOffer byCode = registry.openOffer();
    const auto second = joined(registry.joinByCode(byCode.code, "Other"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->key, phoneSessionKey(byCode.id, byCode.secret, second->id));
    EXPECT_NE(second->id, session->id);
    EXPECT_EQ(names(), (std::vector<QString>{"Till", "Other"}));
}

TEST_F(PhoneSessionRegistryTest, TheFifthWrongCodeEndsTheOffer) {
    const PhoneOffer offer = registry.openOffer();
    // The offer's code is random here, so the guess is chosen to differ from it whatever was
    // drawn.
    const QString wrong = offer.code == "111111" ? "222222" : "111111";
    notified = 0;
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(refusal(registry.joinByCode(wrong, "Guess")), "wrong_code") << i;
        ASSERT_TRUE(registry.liveOffer()) << i;
        EXPECT_EQ(registry.liveOffer()->wrongCodes, i);
    }
    // Counting a wrong code is silent; only the fifth, which ends the offer, notifies.
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(refusal(registry.joinByCode(wrong, "Guess")), "offer_gone");
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(registry.liveOffer());
    EXPECT_EQ(refusal(registry.joinByCode(offer.code, "Till")), "offer_gone");
    EXPECT_EQ(refusal(registry.joinBySecret("Till", offer.id)), "offer_gone");
    EXPECT_TRUE(registry.sessions().empty());
}

TEST_F(PhoneSessionRegistryTest, AFullRegistryRefusesWithoutSpendingTheOffer) {
    for (int i = 0; i < 4; ++i) joinNew("Phone");
    const PhoneOffer offer = registry.openOffer();
    notified = 0;
    // Four sessions fill the registry. That is refused ahead of the offer being spent, so the same
    // code works once a place is free.
    EXPECT_EQ(refusal(registry.joinByCode(offer.code, "Fifth")), "full");
    EXPECT_EQ(refusal(registry.joinBySecret("Fifth", offer.id)), "full");
    ASSERT_TRUE(registry.liveOffer());
    EXPECT_EQ(registry.liveOffer()->wrongCodes, 0);
    EXPECT_EQ(notified, 0);
    ASSERT_TRUE(registry.end(registry.sessions().front().id));
    const auto fifth = joined(registry.joinByCode(offer.code, "Fifth"));
    ASSERT_TRUE(fifth);
    EXPECT_EQ(registry.sessions().size(), 4u);
}

TEST_F(PhoneSessionRegistryTest, NamesAreMadeUniqueAmongTheOpenSessions) {
    const PhoneSession first = joinNew("Till");
    const PhoneSession second = joinNew("Till");
    EXPECT_EQ(second.name, "Till (2)");
    // The suffix goes on the whole requested name: a taken "Till (2)" becomes "Till (2) (2)", not
    // "Till (3)".
    EXPECT_EQ(joinNew("Till (2)").name, "Till (2) (2)");
    ASSERT_TRUE(registry.end(second.id));
    EXPECT_EQ(joinNew("Till").name, "Till (2)");
    EXPECT_EQ(names(), (std::vector<QString>{"Till", "Till (2) (2)", "Till (2)"}));
    // Leaves two sessions, so that the two joins below reach the limit of four without passing it.
    ASSERT_TRUE(registry.end(first.id));
    // The suffix does not count against the name's limit of 40.
    const QString forty(40, QChar('n'));
    joinNew(forty);
    EXPECT_EQ(joinNew(forty).name, forty + " (2)");
}

TEST_F(PhoneSessionRegistryTest, ASessionIsLostAfterTenSecondsAndDroppedWhenIdleOrOld) {
    const PhoneSession quiet = joinNew("Quiet");
    // find gives an empty optional once the session is dropped, so this may be called only while
    // it is open. Looking a session up does not count as contact.
    const auto lost = [&] { return registry.isLost(*registry.find(quiet.id)); };
    clock.advance(9999);
    EXPECT_FALSE(lost());
    clock.advance(1);
    EXPECT_TRUE(lost());
    // Brings the silence to 599999 ms, one short of the idle limit of 600000.
    clock.advance(599999 - 10000);
    ASSERT_TRUE(registry.find(quiet.id));
    notified = 0;
    clock.advance(1);
    // The lookup itself drops the idle session and notifies; the later sessions() call finds
    // nothing more to drop.
    EXPECT_EQ(registry.find(quiet.id), std::nullopt);
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(registry.sessions().empty());
    EXPECT_EQ(notified, 1);

    // However busy, a session ends twelve hours after it joined.
    const PhoneSession busy = joinNew("Busy");
    // 43200000 / 300000 is 144, so 143 steps reach 42900000 ms. Each step stays under the idle
    // limit, and 299999 + 1 more lands exactly on twelve hours.
    for (int i = 0; i < 43200000 / 300000 - 1; ++i) {
        clock.advance(300000);
        registry.touch(busy.id);
    }
    clock.advance(299999);
    ASSERT_TRUE(registry.find(busy.id));
    registry.touch(busy.id);
    clock.advance(1);
    EXPECT_EQ(registry.find(busy.id), std::nullopt);
}

TEST_F(PhoneSessionRegistryTest, TouchNotifiesOnlyWhenALostPhoneAnswersAgain) {
    const PhoneSession phone = joinNew("Till");
    notified = 0;
    clock.advance(9999);
    registry.touch(phone.id);
    EXPECT_EQ(notified, 0);
    EXPECT_EQ(registry.find(phone.id)->lastSeenMs, clock.now());
    // Exactly 10000 ms of silence makes the phone lost, so this touch changes its state and
    // notifies.
    clock.advance(10000);
    registry.touch(phone.id);
    EXPECT_EQ(notified, 1);
    EXPECT_FALSE(registry.isLost(*registry.find(phone.id)));
    registry.touch("00000000000000000000000000000000");
    EXPECT_EQ(notified, 1);
}

TEST_F(PhoneSessionRegistryTest, AJobIsSetOnceAndEndingIsReported) {
    const PhoneSession phone = joinNew("Till");
    notified = 0;
    EXPECT_TRUE(registry.setJob(phone.id, PhoneJob::display));
    EXPECT_EQ(notified, 1);
    // Repeating the same job is refused too, not treated as a harmless success.
    EXPECT_FALSE(registry.setJob(phone.id, PhoneJob::display));
    EXPECT_FALSE(registry.setJob(phone.id, PhoneJob::scanner));
    EXPECT_EQ(registry.find(phone.id)->job, PhoneJob::display);
    EXPECT_FALSE(registry.setJob("00000000000000000000000000000000", PhoneJob::scanner));
    EXPECT_EQ(notified, 1);

    EXPECT_TRUE(registry.end(phone.id));
    EXPECT_FALSE(registry.end(phone.id));
    EXPECT_EQ(notified, 2);
    EXPECT_EQ(registry.find(phone.id), std::nullopt);

    joinNew("A");
    // One session and one live offer are open, yet endAll reports both endings in a single
    // notification.
    registry.openOffer();
    notified = 0;
    registry.endAll();
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(registry.sessions().empty());
    EXPECT_FALSE(registry.liveOffer());
}

TEST_F(PhoneSessionRegistryTest, TheTestSequenceRisesAndNotifies) {
    EXPECT_EQ(registry.testSeq(), 0);
    EXPECT_EQ(registry.bumpTest(), 1);
    EXPECT_EQ(registry.bumpTest(), 2);
    EXPECT_EQ(registry.testSeq(), 2);
    EXPECT_EQ(notified, 2);
}

}  // namespace
}  // namespace tavelko
