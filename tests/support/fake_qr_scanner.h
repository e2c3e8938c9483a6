#pragma once

#include "platform/qr_scanner.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace tavelko::test {

// A camera that the test points at codes: every scanner opened starts as `answer` says, and
// detect() hands a detection to the newest scanner while it is still held.
class FakeQrScannerPort final : public QrScannerPort {
public:
    std::unique_ptr<QrScanner> open(OnDetect onDetect) override {
        ++opened;
        newest_ = std::make_shared<Open>(Open{std::move(onDetect), true});
        return std::make_unique<Scanner>(newest_, answer);
    }

    // False when no scanner is open to see it.
    bool detect(std::vector<std::optional<QString>> values) {
        if (!scanning()) return false;
        const auto open = newest_;
        open->onDetect(QrCapture{std::move(values)});
        return true;
    }
    bool detect(const QString& text) { return detect(std::vector<std::optional<QString>>{text}); }
    // The newest scanner is held by its page.
    bool scanning() const { return newest_ && newest_->held; }

    QrScanStart answer = QrScanStart::scanning;
    int opened = 0;

private:
    struct Open {
        OnDetect onDetect;
        bool held;
    };
    class Scanner final : public QrScanner {
    public:
        Scanner(std::shared_ptr<Open> open, QrScanStart answer) : open_(std::move(open)), answer_(answer) {}
        ~Scanner() override { open_->held = false; }
        QCoro::Task<QrScanStart> start() override { co_return answer_; }

    private:
        std::shared_ptr<Open> open_;
        QrScanStart answer_;
    };
    std::shared_ptr<Open> newest_;
};

}  // namespace tavelko::test
