/*
 * Checks that a ComApartment object initialises COM on its thread when constructed and undoes
 * exactly that when destroyed. Each test prepares a new thread in one starting state, creates the
 * object in an inner block, and asks COM for the thread's apartment after the block ends.
 */
#include "windows/com_apartment.h"

#include <gtest/gtest.h>

#include <objbase.h>

#include <optional>
#include <thread>

namespace tavelko::win32 {
namespace {

// The calling thread's own apartment; nothing when COM is not initialised on it.
std::optional<APTTYPE> ownApartment() {
    APTTYPE type{};
    APTTYPEQUALIFIER qualifier{};
    // A thread that never initialised COM is still reported as multi-threaded while another thread
    // holds such an apartment; the implicit qualifier tells that case apart.
    if (CoGetApartmentType(&type, &qualifier) != S_OK || qualifier == APTTYPEQUALIFIER_IMPLICIT_MTA) {
        return std::nullopt;
    }
    return type;
}

// Each case on a fresh thread, so that no test sees another's apartment.
template <class F>
void onFreshThread(F body) {
    std::thread(body).join();
}

// The first single-threaded apartment in a process is reported as the main one, so both values
// count.
bool singleThreaded(std::optional<APTTYPE> type) { return type == APTTYPE_STA || type == APTTYPE_MAINSTA; }

TEST(ComApartmentTest, MakesTheThreadASingleThreadedApartmentForItsLifetime) {
    onFreshThread([] {
        {
            const ComApartment com;
            EXPECT_EQ(com.result(), S_OK);
            EXPECT_TRUE(singleThreaded(ownApartment()));
        }
        EXPECT_EQ(ownApartment(), std::nullopt);
    });
}

TEST(ComApartmentTest, OnAThreadAlreadySuchAnApartmentItUndoesOnlyItsOwnCount) {
    onFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), S_OK);
        {
            const ComApartment com;
            // S_FALSE still raises the thread's COM count, so the object owes one uninitialise for
            // it, and the outer call keeps its own.
            EXPECT_EQ(com.result(), S_FALSE);
        }
        EXPECT_TRUE(singleThreaded(ownApartment()));
        CoUninitialize();
        EXPECT_EQ(ownApartment(), std::nullopt);
    });
}

TEST(ComApartmentTest, OnAMultiThreadedApartmentItFailsAndLeavesThatApartmentAlone) {
    onFreshThread([] {
        ASSERT_EQ(CoInitializeEx(nullptr, COINIT_MULTITHREADED), S_OK);
        {
            const ComApartment com;
            EXPECT_EQ(com.result(), RPC_E_CHANGED_MODE);
        }
        EXPECT_EQ(ownApartment(), APTTYPE_MTA) << "an uninitialise after the failure would have ended it";
        CoUninitialize();
        EXPECT_EQ(ownApartment(), std::nullopt);
    });
}

}  // namespace
}  // namespace tavelko::win32
