#include "ui/pos/pos_message_bar.h"

#include "providers/core_providers.h"
#include "providers/pos_messages.h"
#include "providers/pos_providers.h"
#include "providers/ui_container.h"

namespace tavelko {

PosMessageBar::PosMessageBar(QObject* parent) : PosMessageBar(uiContainer(), parent) {}

PosMessageBar::PosMessageBar(Container& container, QObject* parent)
    : QObject(parent),
      timers_(container.readShared(timerServiceProvider)),
      messages_(container.readShared(posMessagesProvider)) {
    connect(messages_.get(), &PosMessages::shown, this, &PosMessageBar::enqueue);
    connect(messages_.get(), &PosMessages::cleared, this, &PosMessageBar::clearAll);
}

PosMessageBar::~PosMessageBar() = default;

void PosMessageBar::enqueue(const QString& text) {
    if (text.isEmpty()) return;
    waiting_.push_back(text);
    if (text_.isEmpty()) showNext();
}

void PosMessageBar::clearAll() {
    waiting_.clear();
    timer_.cancel();
    if (text_.isEmpty()) return;
    text_.clear();
    Q_EMIT textChanged();
}

void PosMessageBar::dismiss() {
    timer_.cancel();
    showNext();
}

void PosMessageBar::showNext() {
    QString next;
    if (!waiting_.empty()) {
        next = waiting_.front();
        waiting_.pop_front();
    }
    const bool changed = next != text_;
    text_ = next;
    if (!text_.isEmpty()) {
        QPointer<PosMessageBar> self(this);
        const qint64 ms = text_.size() > 80 ? longShowMs : shortShowMs;
        timer_ = timers_->singleShot(ms, [self] {
            if (self) self->showNext();
        });
    }
    if (changed) Q_EMIT textChanged();
}

}  // namespace tavelko
