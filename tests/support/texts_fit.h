#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavelko::test {

// The keyed items above `item`, nearest first, so a failure says where the text sits.
inline std::string keyedPath(const QQuickItem* item) {
    std::string path;
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->objectName().isEmpty()) path += (path.empty() ? "" : " < ") + at->objectName().toStdString();
    return path;
}

// Every shown text below `item` that is cut or past either edge of the window, each with
// where it sits. The subtrees keyed in `checkedApart` are left out: a row that scrolls
// sideways, or a part whose own test reads its texts.
inline void collectTextsThatDoNotFit(QQuickItem* item, int windowWidth, const QStringList& checkedApart,
                                     std::vector<std::string>& out) {
    if (!item || !item->isVisible() || item->opacity() == 0) return;
    if (!checkedApart.isEmpty() && checkedApart.contains(item->objectName())) return;
    if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
        !item->property("text").toString().isEmpty()) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const std::string text = item->property("text").toString().toStdString() + " (" + keyedPath(item) + ")";
        if (r.right() > windowWidth + 0.5) out.push_back("past the right edge: " + text);
        if (r.left() < -0.5) out.push_back("past the left edge: " + text);
        if (item->property("truncated").toBool()) out.push_back("cut: " + text);
    }
    for (QQuickItem* child : item->childItems()) collectTextsThatDoNotFit(child, windowWidth, checkedApart, out);
}

inline std::vector<std::string> textsThatDoNotFit(QQuickItem* item, int windowWidth,
                                                  const QStringList& checkedApart = {}) {
    std::vector<std::string> out;
    collectTextsThatDoNotFit(item, windowWidth, checkedApart, out);
    return out;
}

// Every shown text below `item` inside the window: not cut, not past either edge.
inline void expectTextsFit(QQuickItem* item, int windowWidth, const std::string& where,
                           const QStringList& checkedApart = {}) {
    for (const std::string& problem : textsThatDoNotFit(item, windowWidth, checkedApart))
        ADD_FAILURE() << where << ": " << problem;
}

// For a screen whose parts lay out as their answers come: until every text fits or the time is
// up, after which expectTextsFit names what stays cut.
inline bool waitForTextsToFit(QQuickItem* item, int windowWidth, const QStringList& checkedApart = {},
                              int timeoutMs = 3000) {
    return QTest::qWaitFor([&] { return textsThatDoNotFit(item, windowWidth, checkedApart).empty(); }, timeoutMs);
}

}  // namespace tavelko::test
