#pragma once

#include <QQuickItem>
#include <QRectF>
#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace tavelko::test {

// Every shown text below `item` inside the window: not cut, not past either edge. The
// subtrees keyed in `checkedApart` are left out: a row that scrolls sideways, or a part whose
// own test reads its texts.
inline void expectTextsFit(QQuickItem* item, int windowWidth, const std::string& where,
                           const QStringList& checkedApart = {}) {
    if (!item || !item->isVisible() || item->opacity() == 0) return;
    if (!checkedApart.isEmpty() && checkedApart.contains(item->objectName())) return;
    if ((item->inherits("QQuickText") || item->inherits("QQuickTextEdit")) &&
        !item->property("text").toString().isEmpty()) {
        const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        const std::string text = item->property("text").toString().toStdString();
        EXPECT_LE(r.right(), windowWidth + 0.5) << where << ": " << text;
        EXPECT_GE(r.left(), -0.5) << where << ": " << text;
        EXPECT_FALSE(item->property("truncated").toBool()) << where << ": " << text;
    }
    for (QQuickItem* child : item->childItems()) expectTextsFit(child, windowWidth, where, checkedApart);
}

}  // namespace tavelko::test
