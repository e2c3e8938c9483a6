#include "domain/uuid7_generator.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <set>

namespace tavelko {
namespace {

TEST(Uuid7Generator, IdentifiersHaveTheVersion7LayoutAndAreUnique) {
    Uuid7Generator gen(QRandomGenerator::system(), systemNowMillis());
    std::set<QString> seen;
    for (int i = 0; i < 2000; ++i) {
        const QString id = gen.next();
        ASSERT_TRUE(isUuidV7(id)) << id.toStdString();
        ASSERT_EQ(id, id.toLower());
        ASSERT_EQ(id[14], QLatin1Char('7'));
        ASSERT_TRUE(QStringLiteral("89ab").contains(id[19])) << id.toStdString();
        seen.insert(id);
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(Uuid7Generator, FirstFortyEightBitsAreTheClockBigEndian) {
    qint64 now = 0;
    Uuid7Generator gen(QRandomGenerator::system(), [&] { return now; });
    EXPECT_TRUE(gen.next().startsWith(QStringLiteral("00000000-0000-7")));
    now = 1;
    EXPECT_TRUE(gen.next().startsWith(QStringLiteral("00000000-0001-7")));
    now = 0x0123456789ab;
    EXPECT_TRUE(gen.next().startsWith(QStringLiteral("01234567-89ab-7")));
    // Only the low 48 bits are kept.
    now = 0x7fff000000000001;
    EXPECT_TRUE(gen.next().startsWith(QStringLiteral("00000000-0001-7")));
}

TEST(Uuid7Generator, IdentifiersOfLaterMillisecondsSortAfterEarlierOnes) {
    qint64 now = 1767225600000;
    Uuid7Generator gen(QRandomGenerator::system(), [&] { return now; });
    QString previous = gen.next();
    for (int i = 0; i < 200; ++i) {
        now += 1;
        const QString next = gen.next();
        ASSERT_LT(previous, next);
        previous = next;
    }
}

TEST(Uuid7Generator, RandomBitsComeFromTheGivenSource) {
    QRandomGenerator seededA(42), seededB(42);
    Uuid7Generator a(&seededA, [] { return qint64(5); });
    Uuid7Generator b(&seededB, [] { return qint64(5); });
    EXPECT_EQ(a.next(), b.next());
}

TEST(IsUuidV7, AcceptsOnlyTheExactVersion7Form) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"018f3c1e-8a2b-7c3d-9e4f-0123456789ab", true},
        {"018F3C1E-8A2B-7C3D-BE4F-0123456789AB", true},
        {"018f3c1e-8a2b-4c3d-9e4f-0123456789ab", false},  // version 4
        {"018f3c1e-8a2b-7c3d-ce4f-0123456789ab", false},  // variant 110
        {"018f3c1e-8a2b-7c3d-7e4f-0123456789ab", false},  // variant 0
        {"{018f3c1e-8a2b-7c3d-9e4f-0123456789ab}", false},
        {" 018f3c1e-8a2b-7c3d-9e4f-0123456789ab", false},
        {"018f3c1e-8a2b-7c3d-9e4f-0123456789ab\n", false},
        {"018f3c1e8a2b7c3d9e4f0123456789ab", false},
        {"018f3c1e-8a2b-7c3d-9e4f-0123456789ag", false},
        {"", false},
    };
    for (const auto& [text, ok] : cases) EXPECT_EQ(isUuidV7(QString::fromLatin1(text)), ok) << text;
}

}  // namespace
}  // namespace tavelko
