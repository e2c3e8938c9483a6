#pragma once

#include "core/timer_service.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <deque>
#include <memory>

namespace tavelko {

class Container;
class PosMessages;

// A screen's transient message bar over posMessagesProvider: a message stays a few seconds,
// the next waits behind it; `clear` takes the shown one away and drops those waiting.
class PosMessageBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY textChanged)
    Q_PROPERTY(bool showing READ showing NOTIFY textChanged)

public:
    // How long a message stays: longer sentences stay longer.
    static constexpr qint64 shortShowMs = 4000;
    static constexpr qint64 longShowMs = 8000;

    explicit PosMessageBar(QObject* parent = nullptr);
    explicit PosMessageBar(Container& container, QObject* parent = nullptr);
    ~PosMessageBar() override;

    QString text() const { return text_; }
    bool showing() const { return !text_.isEmpty(); }
    // Ends the shown message now (the next one, if any, follows).
    Q_INVOKABLE void dismiss();

Q_SIGNALS:
    void textChanged();

private:
    void enqueue(const QString& text);
    void clearAll();
    void showNext();

    std::shared_ptr<TimerService> timers_;
    std::shared_ptr<PosMessages> messages_;
    std::deque<QString> waiting_;
    QString text_;
    TimerHandle timer_;
};

}  // namespace tavelko
