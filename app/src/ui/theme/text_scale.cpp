#include "ui/theme/text_scale.h"

#include "providers/core_providers.h"
#include "providers/ui_container.h"
#include "ui/theme/theme.h"

#include <QtQml/qqml.h>
#include <QQuickItem>

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_set>

namespace tavelko {

namespace {

// Every live attached object, so that a cap set anywhere reaches the views below it (the
// UI thread only; caps are set as screens are built, rarely).
std::unordered_set<TextScale*>& liveScales() {
    static std::unordered_set<TextScale*> scales;
    return scales;
}

// The object a view's caps come from next: its visual parent, else the one that holds it.
// A popup is a tree of its own, shown in the window's overlay: its items lead to the popup,
// and nothing above the popup caps it.
QObject* up(QObject* o) {
    if (o->inherits("QQuickPopup")) return nullptr;
    if (auto* item = qobject_cast<QQuickItem*>(o)) {
        if (QObject* holder = item->parent(); holder && holder->inherits("QQuickPopup")) return holder;
        if (QQuickItem* p = item->parentItem()) return p;
    }
    return o->parent();
}

}  // namespace

TextScale::TextScale(Container& c, QObject* attachee)
    : QObject(attachee),
      attachee_(attachee),
      appScale_(c.readShared(textScaleProvider)),
      cap_(std::numeric_limits<qreal>::infinity()) {
    appScaleSub_ = appScale_->subscribe([this](const qreal&) { update(); });
    liveScales().insert(this);
    update();
}

TextScale::TextScale(QObject* attachee) : TextScale(uiContainer(), attachee) {}

TextScale::~TextScale() { liveScales().erase(this); }

TextScale* TextScale::qmlAttachedProperties(QObject* object) { return new TextScale(object); }

void TextScale::setCap(qreal cap) {
    if (std::isnan(cap) || cap <= 0) cap = std::numeric_limits<qreal>::infinity();
    if (cap == cap_) return;
    cap_ = cap;
    Q_EMIT capChanged();
    // Copy first: an update may build or drop views.
    const std::vector<TextScale*> all(liveScales().begin(), liveScales().end());
    for (TextScale* s : all) {
        if (liveScales().count(s)) s->update();
    }
}

void TextScale::updateLater() {
    // Later, not now: parents change while a tree is torn down, and a queued call to an
    // object that is gone is dropped.
    if (updateQueued_) return;
    updateQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            updateQueued_ = false;
            update();
        },
        Qt::QueuedConnection);
}

void TextScale::update() {
    qreal f = appScale_->get();
    std::vector<QPointer<QObject>> chain;
    // Depth-limited: a visual parent and a holding object could in principle point back.
    int depth = 0;
    for (QObject* o = attachee_; o && depth < 256; o = up(o), ++depth) {
        if (auto* s = qobject_cast<TextScale*>(qmlAttachedPropertiesObject<TextScale>(o, false))) {
            f = std::min(f, s->cap_);
        }
        if (auto* item = qobject_cast<QQuickItem*>(o)) chain.emplace_back(item);
    }
    // A popup's items, a delegate or a loaded view may reach their place after this. A cap
    // set above updates every scale: the same chain keeps its watches.
    const bool sameChain =
        chain.size() == watchedItems_.size() &&
        std::equal(chain.begin(), chain.end(), watchedItems_.begin(),
                   [](const QPointer<QObject>& a, const QPointer<QObject>& b) { return b && a.data() == b.data(); });
    if (!sameChain) {
        for (const auto& w : watched_) disconnect(w);
        watched_.clear();
        for (const auto& item : chain) {
            watched_.push_back(connect(static_cast<QQuickItem*>(item.data()), &QQuickItem::parentChanged, this,
                                       &TextScale::updateLater));
        }
        watchedItems_ = std::move(chain);
    }
    if (f == factor_) return;
    factor_ = f;
    Q_EMIT factorChanged();
}

QFont TextScale::scaled(QFont style, qreal factor) {
    if (style.pixelSize() > 0) style.setPixelSize(std::max(1, qRound(style.pixelSize() * factor)));
    return style;
}

QFont TextScale::displaySmall() const { return scaled(Theme::displaySmall(), factor_); }
QFont TextScale::headlineLarge() const { return scaled(Theme::headlineLarge(), factor_); }
QFont TextScale::headlineMedium() const { return scaled(Theme::headlineMedium(), factor_); }
QFont TextScale::headlineSmall() const { return scaled(Theme::headlineSmall(), factor_); }
QFont TextScale::titleLarge() const { return scaled(Theme::titleLarge(), factor_); }
QFont TextScale::titleMedium() const { return scaled(Theme::titleMedium(), factor_); }
QFont TextScale::titleSmall() const { return scaled(Theme::titleSmall(), factor_); }
QFont TextScale::bodyLarge() const { return scaled(Theme::bodyLarge(), factor_); }
QFont TextScale::bodyMedium() const { return scaled(Theme::bodyMedium(), factor_); }
QFont TextScale::bodySmall() const { return scaled(Theme::bodySmall(), factor_); }
QFont TextScale::labelLarge() const { return scaled(Theme::labelLarge(), factor_); }
QFont TextScale::labelMedium() const { return scaled(Theme::labelMedium(), factor_); }
QFont TextScale::labelSmall() const { return scaled(Theme::labelSmall(), factor_); }

}  // namespace tavelko
