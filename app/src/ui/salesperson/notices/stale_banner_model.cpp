/*
 * Builds one sentence from a problem text and a load time, both set from QML in either order. Each
 * setter signals only on a real change, and the sentence is composed at each read.
 */
#include "ui/salesperson/notices/stale_banner_model.h"

#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_pages_texts.h"
#include "providers/core_providers.h"
#include "providers/ui_container.h"

#include <QDateTime>

#include <cmath>

namespace tavelko {

StaleBannerModel::StaleBannerModel(QObject* parent) : StaleBannerModel(uiContainer(), parent) {}

StaleBannerModel::StaleBannerModel(Container& container, QObject* parent)
    : ViewModel(container, parent), now_(container.read(nowMillisProvider)()) {}

void StaleBannerModel::setProblemText(const QString& text) {
    if (text == problemText_) return;
    problemText_ = text;
    Q_EMIT changed();
}

void StaleBannerModel::setLoadedAtMs(const QVariant& ms) {
    if (ms == loadedAtMs_) return;
    loadedAtMs_ = ms;
    Q_EMIT changed();
}

QString StaleBannerModel::sentence() const {
    // QML hands numbers over as doubles; anything that is not a finite number is no time.
    bool ok = false;
    // With no value `ok` stays false, so the 0.0 is not taken for the epoch.
    const double ms = loadedAtMs_.isValid() && !loadedAtMs_.isNull() ? loadedAtMs_.toDouble(&ok) : 0.0;
    // The limit is 100 million days of 86,400,000 ms each. It also keeps the cast below within
    // qint64, as casting a double out of range is undefined. Past it the problem text stands
    // alone.
    if (!ok || !std::isfinite(ms) || std::abs(ms) > 8.64e15) return problemText_;
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(now_, Qt::UTC);
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(ms), Qt::UTC);
    return t().salespersonPages().spgStaleSentence(problemText_, formatAge(now, at, t()));
}

}  // namespace tavelko
