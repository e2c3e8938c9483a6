#include "ui/common/days_left_badge_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/texts/catstock_texts.h"

namespace tavelko {

namespace {
bool knownLook(const QString& look) {
    return look == QLatin1String("out") || look == QLatin1String("underOne") || look == QLatin1String("soon") ||
           look == QLatin1String("fine");
}
}  // namespace

DaysLeftBadgeModel::DaysLeftBadgeModel(QObject* parent) : ViewModel(parent) {}

void DaysLeftBadgeModel::setLook(const QString& look) {
    if (look == look_) return;
    look_ = look;
    Q_EMIT changed();
}

void DaysLeftBadgeModel::setDaysLeft(const QString& daysLeft) {
    if (daysLeft == daysLeft_) return;
    daysLeft_ = daysLeft;
    Q_EMIT changed();
}

bool DaysLeftBadgeModel::dash() const { return !knownLook(look_) || daysLeft_.isEmpty(); }

QString DaysLeftBadgeModel::text() const {
    if (dash()) return QStringLiteral("–");
    const AppLocalizations& t = this->t();
    if (look_ == QLatin1String("out")) return t.catStock().ckDaysOut();
    if (look_ == QLatin1String("underOne")) return t.catStock().ckDaysUnderOne();
    // Whole days, the fraction dropped; 0 for a text that does not read.
    const std::optional<qint64> tenths = parseDecimal(daysLeft_, 1);
    return t.catStock().ckDays(tenths ? *tenths / 10 : 0);
}

QString DaysLeftBadgeModel::tone() const {
    if (look_ == QLatin1String("out") || look_ == QLatin1String("underOne")) return QStringLiteral("red");
    if (look_ == QLatin1String("soon")) return QStringLiteral("amber");
    if (look_ == QLatin1String("fine")) return QStringLiteral("green");
    return QStringLiteral("grey");
}

}  // namespace tavelko
