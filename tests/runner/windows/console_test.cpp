#include "windows/console.h"

#include "runner/windows/self_process.h"

#include <gtest/gtest.h>

namespace tavelko::win32 {
namespace {

// Starts a probe whose parent is started with `parentFlags`; the probe's exit code tells
// what SetUpConsole did in it.
std::optional<DWORD> probeBelowAParentStartedWith(DWORD parentFlags) {
    return test::runSelf(test::kConsoleProbeBelow, parentFlags);
}

DWORD exitCodeFor(ConsoleSetUp setUp) { return test::kConsoleProbeBase + static_cast<DWORD>(setUp); }

TEST(SetUpConsoleTest, AProgramStartedFromAConsoleAttachesToIt) {
    EXPECT_EQ(probeBelowAParentStartedWith(CREATE_NEW_CONSOLE), exitCodeFor(ConsoleSetUp::attachedToParent));
}

TEST(SetUpConsoleTest, AProgramStartedWithoutAConsoleOrADebuggerHasNone) {
    EXPECT_EQ(probeBelowAParentStartedWith(DETACHED_PROCESS), exitCodeFor(ConsoleSetUp::none));
}

}  // namespace
}  // namespace tavelko::win32
