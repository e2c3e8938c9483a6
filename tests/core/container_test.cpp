#include "providers/container.h"

#include <gtest/gtest.h>

namespace tavelko {
namespace {

int builds = 0;
const Provider<int> numberProvider{"numberProvider", [](Container&) {
                                       ++builds;
                                       return std::make_shared<int>(41);
                                   }};
const Provider<int> derivedProvider{"derivedProvider",
                                    [](Container& c) { return std::make_shared<int>(c.read(numberProvider) + 1); }};
extern const Provider<int> loopB;
const Provider<int> loopA{"loopA", [](Container& c) { return std::make_shared<int>(c.read(loopB)); }};
const Provider<int> loopB{"loopB", [](Container& c) { return std::make_shared<int>(c.read(loopA)); }};
const StateProvider<std::optional<int>> stateProvider{"stateProvider"};

TEST(Container, BuildsAnEntryOnceOnFirstReadAndSharesIt) {
    builds = 0;
    Container c;
    EXPECT_FALSE(c.isBuilt(numberProvider));
    EXPECT_EQ(c.read(derivedProvider), 42);
    EXPECT_EQ(&c.read(numberProvider), &c.read(numberProvider));
    EXPECT_EQ(builds, 1);
}

TEST(Container, OverrideReplacesTheEntryForEveryReader) {
    Container c;
    c.overrideWithValue(numberProvider, std::make_shared<int>(9));
    EXPECT_EQ(c.read(derivedProvider), 10);
    EXPECT_THROW(c.overrideWithValue(numberProvider, std::make_shared<int>(1)), std::logic_error);
}

TEST(Container, ACycleIsAnErrorNotARecursion) {
    Container c;
    EXPECT_THROW(c.read(loopA), std::logic_error);
}

TEST(Container, StateEntryNotifiesOnlyOnChange) {
    Container c;
    auto& state = c.read(stateProvider);
    int calls = 0;
    auto sub = state.subscribe([&](const std::optional<int>&) { ++calls; });
    state.set(3);
    state.set(3);
    state.set(std::nullopt);
    EXPECT_EQ(calls, 2);
    sub.reset();
    state.set(5);
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace tavelko
