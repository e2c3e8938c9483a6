#include "core/random_source.h"

#include "support/scripted_random_bytes.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace tavelko {
namespace {

using test::ScriptedRandomBytes;

TEST(UniformBelow, RedrawsTheBiasedTopRangeAndReducesTheRest) {
    // For a bound of 1,000,000 the draws from 4,294,000,000 up would favour 0 to 967,295.
    const quint32 limit = 4294000000u;
    struct Case {
        const char* what;
        std::vector<quint32> words;
        quint32 bound;
        quint32 value;
        int drawsUsed;
    };
    const std::vector<Case> cases{
        {"a small draw", {42}, 1000000, 42, 1},
        {"the last unbiased draw", {limit - 1}, 1000000, 999999, 1},
        {"the first biased draw is redrawn", {limit, 7}, 1000000, 7, 2},
        {"the top value is redrawn, twice", {0xffffffffu, limit, 1000001}, 1000000, 1, 3},
        {"a power of two never redraws", {0xffffffffu}, 256, 255, 1},
        {"a bound of one", {0xffffffffu}, 1, 0, 1},
        {"bytes are read high first", {0x01020304u}, 0xffffffffu, 0x01020304u, 1},
    };
    for (const Case& c : cases) {
        ScriptedRandomBytes random;
        for (const quint32 w : c.words) random.pushWord(w);
        EXPECT_EQ(uniformBelow(random.source(), c.bound), c.value) << c.what;
        EXPECT_EQ(random.drawn(), 4 * c.drawsUsed) << c.what;
    }
}

TEST(UniformBelow, RefusesABoundOfZeroAndAShortSource) {
    ScriptedRandomBytes random;
    EXPECT_THROW(uniformBelow(random.source(), 0), std::invalid_argument);
    const RandomBytes shortSource = [](int count) { return QByteArray(count - 1, 'a'); };
    EXPECT_THROW(uniformBelow(shortSource, 10), std::runtime_error);
    EXPECT_THROW(randomHex(shortSource, 16), std::runtime_error);
}

TEST(RandomHex, WritesEachByteAsTwoLowerCaseDigits) {
    ScriptedRandomBytes random;
    random.push(QByteArray::fromHex("00ff0aa9"));
    EXPECT_EQ(randomHex(random.source(), 4), "00ff0aa9");
    EXPECT_EQ(randomHex(systemRandomBytes(), 32).size(), 64);
}

}  // namespace
}  // namespace tavelko
