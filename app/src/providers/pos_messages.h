#pragma once

#include <QObject>
#include <QString>

namespace tavelko {

// The billing screen's short transient message (its snack bar): anything on the screen
// says a sentence here and the screen shows it for a few seconds.
class PosMessages : public QObject {
    Q_OBJECT
public:
    explicit PosMessages(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE void say(const QString& text) { Q_EMIT shown(text); }
    // Takes the message on screen away, and any waiting behind it.
    Q_INVOKABLE void clear() { Q_EMIT cleared(); }

Q_SIGNALS:
    void shown(const QString& text);
    void cleared();
};

}  // namespace tavelko
