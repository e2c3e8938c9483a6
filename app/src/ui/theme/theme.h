#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QString>
#include <QStringList>

class QQmlEngine;

namespace tavelko {

class AppLocalizations;

// The app's one light look, as the QML singleton Tavelko.App/Theme: colours, text styles,
// the icon font, and the layout and text helpers every screen shares.
class Theme : public QObject {
    Q_OBJECT
    // Colours.
    Q_PROPERTY(QColor brandDark READ brandDark CONSTANT)
    Q_PROPERTY(QColor brand READ brand CONSTANT)
    Q_PROPERTY(QColor brandLight READ brandLight CONSTANT)
    Q_PROPERTY(QColor page READ page CONSTANT)
    Q_PROPERTY(QColor surface READ surface CONSTANT)
    Q_PROPERTY(QColor text READ text CONSTANT)
    Q_PROPERTY(QColor textSecondary READ textSecondary CONSTANT)
    Q_PROPERTY(QColor textHint READ textHint CONSTANT)
    Q_PROPERTY(QColor error READ error CONSTANT)
    Q_PROPERTY(QColor border READ border CONSTANT)
    Q_PROPERTY(QColor divider READ divider CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor headerSubtitle READ headerSubtitle CONSTANT)
    Q_PROPERTY(QColor tertiary READ tertiary CONSTANT)
    Q_PROPERTY(QColor chipText READ chipText CONSTANT)
    Q_PROPERTY(QColor disabledGround READ disabledGround CONSTANT)
    Q_PROPERTY(QColor selectedGround READ selectedGround CONSTANT)
    Q_PROPERTY(QColor progressTrack READ progressTrack CONSTANT)
    Q_PROPERTY(QColor jobChipGround READ jobChipGround CONSTANT)
    Q_PROPERTY(QColor jobChipText READ jobChipText CONSTANT)
    // Text styles.
    Q_PROPERTY(QFont displaySmall READ displaySmall CONSTANT)
    Q_PROPERTY(QFont headlineLarge READ headlineLarge CONSTANT)
    Q_PROPERTY(QFont headlineMedium READ headlineMedium CONSTANT)
    Q_PROPERTY(QFont headlineSmall READ headlineSmall CONSTANT)
    Q_PROPERTY(QFont titleLarge READ titleLarge CONSTANT)
    Q_PROPERTY(QFont titleMedium READ titleMedium CONSTANT)
    Q_PROPERTY(QFont titleSmall READ titleSmall CONSTANT)
    Q_PROPERTY(QFont bodyLarge READ bodyLarge CONSTANT)
    Q_PROPERTY(QFont bodyMedium READ bodyMedium CONSTANT)
    Q_PROPERTY(QFont bodySmall READ bodySmall CONSTANT)
    Q_PROPERTY(QFont labelLarge READ labelLarge CONSTANT)
    Q_PROPERTY(QFont labelMedium READ labelMedium CONSTANT)
    Q_PROPERTY(QFont labelSmall READ labelSmall CONSTANT)
    // Icons: the Material font's family; empty when it is not there (views hide icons).
    Q_PROPERTY(QString iconFamily READ iconFamily CONSTANT)
    Q_PROPERTY(bool iconsAvailable READ iconsAvailable CONSTANT)
    // The brand symbol asset.
    Q_PROPERTY(QString brandSymbolSource READ brandSymbolSource CONSTANT)
    // How long the root's colours take to follow a change of the theme (milliseconds).
    Q_PROPERTY(int changeDuration READ changeDuration CONSTANT)

public:
    using QObject::QObject;

    static QColor brandDark() { return QColor::fromRgba(0xFF0E5834); }
    static QColor brand() { return QColor::fromRgba(0xFF1B7A45); }
    static QColor brandLight() { return QColor::fromRgba(0xFFDFF6E5); }
    static QColor page() { return QColor::fromRgba(0xFFFAFCFE); }
    static QColor surface() { return QColor::fromRgba(0xFFFFFFFF); }
    static QColor text() { return QColor::fromRgba(0xFF111827); }
    static QColor textSecondary() { return QColor::fromRgba(0xFF6B7280); }
    static QColor textHint() { return QColor::fromRgba(0xFF9CA3AF); }
    static QColor error() { return QColor::fromRgba(0xFFB91C1C); }
    static QColor border() { return QColor::fromRgba(0xFFD1D5DB); }
    static QColor divider() { return QColor::fromRgba(0xFFE5E7EB); }
    static QColor cardBorder() { return QColor::fromRgba(0xFFEEF1F4); }
    static QColor headerSubtitle() { return QColor::fromRgba(0xFFBFE3CC); }
    static QColor tertiary() { return QColor::fromRgba(0xFF5B6B7F); }
    static QColor chipText() { return QColor::fromRgba(0xFF374151); }
    static QColor disabledGround() { return QColor::fromRgba(0xFFF3F4F6); }
    static QColor selectedGround() { return QColor::fromRgba(0xFFF1F3F5); }
    static QColor progressTrack() { return QColor::fromRgba(0xFFEEF2F7); }
    static QColor jobChipGround() { return QColor::fromRgba(0xFFDBEAFE); }
    static QColor jobChipText() { return QColor::fromRgba(0xFF1E40AF); }

    static QFont displaySmall();
    static QFont headlineLarge();
    static QFont headlineMedium();
    static QFont headlineSmall();
    static QFont titleLarge();
    static QFont titleMedium();
    static QFont titleSmall();
    static QFont bodyLarge();
    static QFont bodyMedium();
    static QFont bodySmall();
    static QFont labelLarge();
    static QFont labelMedium();
    static QFont labelSmall();

    QString iconFamily() const;
    bool iconsAvailable() const;
    static QString brandSymbolSource();
    static int changeDuration() { return 200; }

    // Wide layout (side rail) or phone layout for a window size.
    Q_INVOKABLE bool useSideRail(qreal width, qreal height) const;
    // Pill and banner colours of a tone named "green", "amber", "red" or "grey" (else grey).
    Q_INVOKABLE QColor pillGround(const QString& tone) const;
    Q_INVOKABLE QColor pillText(const QString& tone) const;
    // Status banner colours of a role named "error" (red), "secondary", "tertiary" or
    // "neutral" (grey; also for any other name): the container colour and the colour on it.
    Q_INVOKABLE QColor bannerGround(const QString& role) const;
    Q_INVOKABLE QColor bannerText(const QString& role) const;
    // Styled text with bold runs; every piece is escaped.
    Q_INVOKABLE QString boldMarkup(const QString& text) const;
    Q_INVOKABLE QString boldValues(const QString& templ, const QStringList& values) const;
    Q_INVOKABLE qreal pageSidePadding(qreal availableWidth, qreal maxContentWidth, qreal padding) const;
    // The shop line under page titles; empty when there is nothing to show.
    Q_INVOKABLE QString headerShopLine(const QString& shopName, const QString& counterCode,
                                       tavelko::AppLocalizations* texts) const;
};

// The one theme of the process.
Theme& appTheme();

// Everything a QML engine needs before it loads any view of the app: the import path of the
// module, the control style, fonts and the Theme singleton. The app and the UI tests both
// go through it, so tests see the views as the app does.
void prepareUi(QQmlEngine& engine);

}  // namespace tavelko
