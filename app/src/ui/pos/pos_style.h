#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One piece of a marked sentence: plain, or a bold run whose markers were removed.
struct MarkedPiece {
    QString text;
    bool bold = false;
    bool operator==(const MarkedPiece&) const = default;
};

// The pieces of a text marked with markBold: runs between U+E000 and the next U+E001, found
// left to right, shortest first, never across a line break. Markers that open no run stay
// in the plain text. Empty plain pieces are left out.
std::vector<MarkedPiece> boldMarkedPieces(const QString& text);
// The pieces as Qt Quick styled text (Text.StyledText): bold runs bold and darker, every
// piece escaped, line breaks kept.
QString boldMarked(const QString& text);

// The shared look of the billing screens, as the QML singleton PosStyle: its text helpers
// and the colours its small views agree on.
class PosStyle : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Stock and card colours.
    Q_PROPERTY(QColor stockGreen READ stockGreen CONSTANT)
    Q_PROPERTY(QColor stockAmber READ stockAmber CONSTANT)
    Q_PROPERTY(QColor stockRed READ stockRed CONSTANT)
    Q_PROPERTY(QColor inBillBorder READ inBillBorder CONSTANT)
    Q_PROPERTY(QColor thumbGround READ thumbGround CONSTANT)
    Q_PROPERTY(QColor thumbInk READ thumbInk CONSTANT)
    Q_PROPERTY(QColor shadow READ shadow CONSTANT)
    Q_PROPERTY(QColor finishStart READ finishStart CONSTANT)
    Q_PROPERTY(QColor finishEnd READ finishEnd CONSTANT)
    Q_PROPERTY(QColor markedBold READ markedBold CONSTANT)

public:
    using QObject::QObject;

    static QColor stockGreen() { return QColor::fromRgba(0xFF15803D); }
    static QColor stockAmber() { return QColor::fromRgba(0xFFB45309); }
    static QColor stockRed() { return QColor::fromRgba(0xFFB91C1C); }
    static QColor inBillBorder() { return QColor::fromRgba(0xFF86EFAC); }
    static QColor thumbGround() { return QColor::fromRgba(0xFFE8EEF5); }
    static QColor thumbInk() { return QColor::fromRgba(0xFF475569); }
    static QColor shadow() { return QColor::fromRgba(0x14000000); }
    static QColor finishStart() { return QColor::fromRgba(0xFF1B7A45); }
    static QColor finishEnd() { return QColor::fromRgba(0xFF22A05A); }
    static QColor markedBold() { return QColor::fromRgba(0xFF111827); }

    Q_INVOKABLE QString boldMarked(const QString& text) const;
    Q_INVOKABLE QString posRupees(qint64 paise) const;
    Q_INVOKABLE QString posQty(qint64 qtyMilli, const QString& unitCode, const QString& label) const;
    Q_INVOKABLE bool posIsLoose(const QString& unitCode) const;
    // The short unit label for the code and, when given (a number), the quantity. The labels
    // read the same in every language; `texts` is taken so views can pass the current set.
    Q_INVOKABLE QString unitLabel(const QString& unitCode, const QVariant& qtyMilli = {},
                                  tavelko::AppLocalizations* texts = nullptr) const;
    // The thumbnail's placeholder letter, and the image address it may load ("" for none).
    Q_INVOKABLE QString thumbLetter(const QString& name) const;
    Q_INVOKABLE QString safeImageUrl(const QString& url) const;
};

}  // namespace tavelko
