#include "platform/position_source.h"

#include "support/coro_runner.h"

#include <QElapsedTimer>
#include <QGeoPositionInfoSource>

#include <gtest/gtest.h>

namespace tavelko {
namespace {

// The build machines have no location service: the device source says so at once instead
// of waiting out its time limit. (A machine with a working source is not asked to pass.)
TEST(DevicePrecisePositionSource, WithoutAWorkingSourceItAnswersUnavailableAtOnce) {
    std::unique_ptr<QGeoPositionInfoSource> probe(QGeoPositionInfoSource::createDefaultSource(nullptr));
    if (probe && probe->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods)
        GTEST_SKIP() << "this machine has a working position source";
    DevicePrecisePositionSource source;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(test::runTask(source.access()), LocationAccess::unavailable);
    EXPECT_EQ(test::runTask(source.current()), PositionRead(PositionFailure::unavailable));
    EXPECT_LT(clock.elapsed(), 2000);
}

}  // namespace
}  // namespace tavelko
