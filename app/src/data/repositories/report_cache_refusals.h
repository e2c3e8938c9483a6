#pragma once

#include "core/observable.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>

namespace tavelko {

// A report cache turned an answer down. The refreshers catch these; their English
// sentences never reach a screen. The text form is "<Kind>: " followed by the sentence.
class ReportCacheRefused : public std::runtime_error {
public:
    ReportCacheRefused(const char* kind, QString sentence)
        : std::runtime_error((QString::fromLatin1(kind) + QStringLiteral(": ") + sentence).toStdString()),
          sentence_(std::move(sentence)) {}
    const QString& sentence() const { return sentence_; }
    QString toString() const { return QString::fromStdString(what()); }

private:
    QString sentence_;
};

class ProfitCacheRefused : public ReportCacheRefused {
public:
    explicit ProfitCacheRefused(QString sentence) : ReportCacheRefused("ProfitCacheRefused", std::move(sentence)) {}
};

class ReportsBoardRefused : public ReportCacheRefused {
public:
    explicit ReportsBoardRefused(QString sentence) : ReportCacheRefused("ReportsBoardRefused", std::move(sentence)) {}
};

// A stream of one single value, handed over on the next turn of `context`'s event loop
// (never inside the call that subscribes) unless the subscription went first.
template <class T>
Subscription singleValueStream(QObject* context, T value, std::function<void(const T&)> onValue) {
    auto alive = std::make_shared<bool>(true);
    QMetaObject::invokeMethod(
        context,
        [alive, value = std::move(value), onValue = std::move(onValue)] {
            if (*alive) onValue(value);
        },
        Qt::QueuedConnection);
    return Subscription([alive] { *alive = false; });
}

}  // namespace tavelko
