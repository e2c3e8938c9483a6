#include "data/devices/device_admin_service.h"
#include "server/server_fixture.h"

namespace tavelko::test {
namespace {

using SignedInSessions = ServerFixture;

// The session list as the app reads it: every entry readable, this device marked, the
// owner counter's code on the session that holds it, and ending one or all as the app
// expects; a paired counter has no person's sessions to manage.
TEST_F(SignedInSessions, TheAppReadsTheListAndEndsOneOrAllOfThePersonsSessions) {
    const ShopOwner owner = openShop(QStringLiteral("+919812345670"));
    const Answer phone = signIn(QStringLiteral("+919812345670"), QStringLiteral("install-phone"));
    ASSERT_EQ(phone.status, 200);
    const Counter cashier = pairCounter(owner);

    const Answer listed = get(QStringLiteral("/auth/sessions"), owner.token);
    ASSERT_EQ(listed.status, 200);
    const auto sessions = SignedInSession::parseList(listed.body);
    ASSERT_TRUE(sessions) << listed.body.dump();
    ASSERT_EQ(sessions->size(), 2u);
    const SignedInSession* mine = nullptr;
    const SignedInSession* other = nullptr;
    for (const SignedInSession& s : *sessions) (s.isThisDevice ? mine : other) = &s;
    ASSERT_TRUE(mine && other);
    EXPECT_EQ(mine->counterCode, owner.counterCode);
    EXPECT_EQ(mine->role, SessionRole::shopkeeper);
    EXPECT_EQ(mine->deviceLabel, QStringLiteral("Windows PC"));
    EXPECT_FALSE(mine->shared);
    // The phone holds its own owner counter of the shop.
    ASSERT_TRUE(other->counterCode);
    EXPECT_NE(*other->counterCode, owner.counterCode);
    EXPECT_EQ(other->lastSeen, QDateTime::fromMSecsSinceEpoch(clock.now(), Qt::UTC));

    // A paired counter is no person: it has no sessions to list or end.
    EXPECT_EQ(get(QStringLiteral("/auth/sessions"), cashier.token).status, 403);
    EXPECT_EQ(
        call(QStringLiteral("POST"), QStringLiteral("/auth/sessions/revoke-all"), std::nullopt, cashier.token).status,
        403);

    // Ending the other one: it is gone from the list, and a second try is not found.
    EXPECT_EQ(del(QStringLiteral("/auth/sessions/") + other->id, owner.token).status, 200);
    EXPECT_EQ(del(QStringLiteral("/auth/sessions/") + other->id, owner.token).status, 404);
    const auto after = SignedInSession::parseList(get(QStringLiteral("/auth/sessions"), owner.token).body);
    ASSERT_TRUE(after);
    ASSERT_EQ(after->size(), 1u);
    EXPECT_TRUE(after->front().isThisDevice);

    // Ending all: the answer counts them, this device's token ends too, the counter keeps working.
    const Answer all =
        call(QStringLiteral("POST"), QStringLiteral("/auth/sessions/revoke-all"), std::nullopt, owner.token);
    ASSERT_EQ(all.status, 200);
    EXPECT_EQ(all.body["revoked"], 1);
    EXPECT_EQ(get(QStringLiteral("/auth/sessions"), owner.token).status, 401);
    EXPECT_EQ(get(QStringLiteral("/auth/me"), cashier.token).status, 200);
}

}  // namespace
}  // namespace tavelko::test
