#pragma once

// What both sides of the start-up benchmark print: the moment of their window's first frame.
// Qt only, so that the bare window's program links nothing of the app.
#include <QCoreApplication>
#include <QMetaObject>
#include <QQuickWindow>

#include <atomic>
#include <cstdio>
#include <ctime>

namespace tavelko::bench {

// Microseconds on the monotonic clock, which every process of the machine shares.
inline long long monotonicMicros() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Processor time the process has used so far, every thread's, in microseconds.
inline long long processorMicros() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<long long>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

// Prints the time of the window's first swapped frame and the processor time used until
// then, on one line, then ends the process with 0. The time is taken where the swap is
// reported (the render thread, when there is one); frames swapped before the process ends
// print nothing more.
inline void reportFirstFrame(QQuickWindow* window) {
    static std::atomic_bool reported{false};
    QObject::connect(
        window, &QQuickWindow::frameSwapped, window,
        [] {
            if (reported.exchange(true)) return;
            const long long at = monotonicMicros();
            std::printf("%lld %lld\n", at, processorMicros());
            std::fflush(stdout);
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        },
        Qt::DirectConnection);
}

}  // namespace tavelko::bench
