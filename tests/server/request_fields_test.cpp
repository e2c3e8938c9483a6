/*
 * Reads one JSON body through Fields and checks both the values that come back and the wording of
 * each refusal. The body holds each awkward value under its own key, and refusalOf turns a thrown
 * ApiError into its message after checking the status and code the refusals share.
 */
#include "api.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace tavelko::server {
namespace {

// The refusal's message, or nothing when the read succeeds.
template <class Read>
std::optional<QString> refusalOf(Read read) {
    try {
        read();
    } catch (const ApiError& e) {
        EXPECT_EQ(e.status, 400);
        EXPECT_EQ(e.code, QStringLiteral("INVALID_REQUEST"));
        return e.message;
    }
    return std::nullopt;
}

TEST(RequestFields, TextsKeepAnOpeningByteOrderMarkAndWholeNumbersStayInSixtyFourBits) {
    const Json body{{"name",
                     "\xEF\xBB\xBF"
                     "Tea"},
                    {"mark", "\xEF\xBB\xBF"},
                    {"blank", "  "},
                    {"price",
                     "\xEF\xBB\xBF"
                     "12.50"},
                    {"big", std::numeric_limits<std::uint64_t>::max()},
                    {"max", std::numeric_limits<qint64>::max()},
                    {"real", 1.0},
                    {"nul", nullptr}};
    const Fields f(body);
    EXPECT_EQ(f.text("name", 10), QString(QChar(0xFEFF)) + QStringLiteral("Tea"));
    // A lone mark counts as content, while the two spaces of "blank" count as empty.
    EXPECT_EQ(f.text("mark", 10), QString(QChar(0xFEFF)));
    EXPECT_EQ(refusalOf([&] { f.text("blank", 10); }), QStringLiteral("blank: must not be empty"));
    // The mark counts towards the length: with Tea it makes four characters, so 3 refuses what 10
    // accepts.
    EXPECT_EQ(refusalOf([&] { f.text("name", 3); }), QStringLiteral("name: is too long"));
    EXPECT_EQ(refusalOf([&] { f.paise("price"); }),
              QStringLiteral("price: must be an amount with at most two decimals"));
    EXPECT_EQ(refusalOf([&] { f.text("nul", 10); }), QStringLiteral("nul: must be a text"));
    // A null reads as absent here and in optText, yet the required read above refuses it as a
    // wrong type.
    EXPECT_FALSE(f.has("nul"));
    EXPECT_EQ(f.optText("nul", 10), std::nullopt);

    const qint64 max = std::numeric_limits<qint64>::max();
    EXPECT_EQ(f.integer("max", 0, max), max);
    // This value is above the signed range, and a plain cast would turn it into -1.
    EXPECT_EQ(refusalOf([&] { f.integer("big", 0, max); }), QStringLiteral("big: is out of range"));
    EXPECT_EQ(refusalOf([&] { f.integer("max", 0, max - 1); }), QStringLiteral("max: is out of range"));
    // JSON keeps 1.0 as a floating number, so it is refused although its value lies within 0 to 5.
    EXPECT_EQ(refusalOf([&] { f.integer("real", 0, 5); }), QStringLiteral("real: must be a whole number"));
    EXPECT_EQ(refusalOf([&] { f.integer("name", 0, 5); }), QStringLiteral("name: must be a whole number"));
}

}  // namespace
}  // namespace tavelko::server
