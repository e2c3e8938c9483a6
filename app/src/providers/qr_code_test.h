#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <utility>

namespace tavelko {

// What a QR scan page accepts, handed to the page as its "accept" property. The flow that
// opens the page owns it and keeps it for as long as it awaits the page.
class QrCodeTest : public QObject {
    Q_OBJECT
public:
    explicit QrCodeTest(std::function<bool(const QString&)> test, QObject* parent = nullptr)
        : QObject(parent), test_(std::move(test)) {}

    bool accepts(const QString& text) const { return test_ && test_(text); }

private:
    std::function<bool(const QString&)> test_;
};

}  // namespace tavelko
