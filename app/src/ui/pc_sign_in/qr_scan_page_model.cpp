#include "ui/pc_sign_in/qr_scan_page_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/text_by_name.h"
#include "l10n/texts/pc_approval_texts.h"
#include "providers/page_stack.h"
#include "providers/qr_code_test.h"
#include "providers/qr_scanner_providers.h"
#include "providers/ui_container.h"

#include <algorithm>

namespace tavelko {

QrScanPageModel::QrScanPageModel(QObject* parent) : QrScanPageModel(uiContainer(), parent) {}

QrScanPageModel::QrScanPageModel(Container& container, QObject* parent) : ViewModel(container, parent) {
    // The camera is let go as soon as the page is closed, however that happened; after the
    // close itself has finished, since a detection may be what closed it.
    connect(&container.read(pageStackProvider), &PageStack::openCountChanged, this, &QrScanPageModel::releaseWhenClosed,
            Qt::QueuedConnection);
}

void QrScanPageModel::releaseWhenClosed() {
    if (!scanner_ || pageId_ < 1) return;
    const std::vector<int> open = container().read(pageStackProvider).openPages();
    if (std::find(open.begin(), open.end(), pageId_) == open.end()) scanner_.reset();
}

// The camera goes with the page.
QrScanPageModel::~QrScanPageModel() { scanner_.reset(); }

void QrScanPageModel::setPageId(int id) {
    if (id == pageId_) return;
    pageId_ = id;
    Q_EMIT changed();
}

QObject* QrScanPageModel::accept() const { return accept_.data(); }

void QrScanPageModel::setAccept(QObject* test) {
    auto* t = qobject_cast<QrCodeTest*>(test);
    if (t == accept_) return;
    accept_ = t;
    Q_EMIT changed();
}

void QrScanPageModel::setHintText(const QString& name) {
    if (name == hintText_) return;
    hintText_ = name;
    Q_EMIT changed();
}

void QrScanPageModel::setRejectedText(const QString& name) {
    if (name == rejectedText_) return;
    rejectedText_ = name;
    Q_EMIT changed();
}

QString QrScanPageModel::cardText() const { return textByName(t(), rejected_ ? rejectedText_ : hintText_); }

QString QrScanPageModel::cameraProblem() const {
    if (!start_) return {};
    switch (*start_) {
        case QrScanStart::permissionDenied: return t().pcApproval().qrsPermissionOff();
        case QrScanStart::noCamera: return t().pcApproval().qrsCannotStart();
        // Without a scanning service the camera area just stays dark.
        case QrScanStart::scanning:
        case QrScanStart::noService: break;
    }
    return {};
}

void QrScanPageModel::close() { container().read(pageStackProvider).close(pageId_); }

void QrScanPageModel::componentComplete() {
    launchGuarded(startScanning(), [] {});
}

QCoro::Task<void> QrScanPageModel::startScanning() {
    QPointer<QrScanPageModel> self(this);
    auto port = container().readShared(qrScannerPortProvider);
    scanner_ = std::shared_ptr<QrScanner>(port->open([self](const QrCapture& capture) {
        if (self) self->onDetect(capture);
    }));
    const std::shared_ptr<QrScanner> scanner = scanner_;
    const QrScanStart started = co_await scanner->start();
    if (!self || self->scanner_ != scanner) co_return;
    self->start_ = started;
    Q_EMIT self->changed();
}

void QrScanPageModel::onDetect(const QrCapture& capture) {
    if (done_) return;
    const QString* text = nullptr;
    for (const auto& value : capture.values) {
        if (value && !value->isEmpty()) {
            text = &*value;
            break;
        }
    }
    if (!text) return;
    if (accept_ && accept_->accepts(*text)) {
        done_ = true;
        container().read(pageStackProvider).close(pageId_, *text);
        return;
    }
    if (rejected_) return;
    rejected_ = true;
    Q_EMIT changed();
}

}  // namespace tavelko
