#pragma once

#include "data/repositories/reports_board_cache_repository.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace tavelko {

// What the cash-and-UPI and busy-hours cards show of the cached hours board: nothing
// loaded, no bills (the cards take no space), or the split bar, the heat grid or hour row
// and the busy-times sentence.
class HoursCardsModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The cached board (BoardSnapshot<HoursBoard>); invalid: nothing cached.
    Q_PROPERTY(QVariant snapshot READ snapshot WRITE setSnapshot NOTIFY changed)
    Q_PROPERTY(bool wide READ wide WRITE setWide NOTIFY changed)
    Q_PROPERTY(Look look READ look NOTIFY changed)
    Q_PROPERTY(QString totalText READ totalText NOTIFY changed)
    Q_PROPERTY(QVariantMap split READ split NOTIFY changed)
    Q_PROPERTY(QVariantMap heat READ heat NOTIFY changed)
    Q_PROPERTY(QVariantMap hourRow READ hourRow NOTIFY changed)
    Q_PROPERTY(QString busySentence READ busySentence NOTIFY changed)

public:
    enum Look { NotLoaded, NoBills, Shown };
    Q_ENUM(Look)

    explicit HoursCardsModel(QObject* parent = nullptr);

    QVariant snapshot() const;
    void setSnapshot(const QVariant& snapshot);
    void setBoard(std::optional<BoardSnapshot<HoursBoard>> snapshot);
    bool wide() const { return wide_; }
    void setWide(bool wide);

    Look look() const;
    QString totalText() const;
    QVariantMap split() const;
    QVariantMap heat() const;
    QVariantMap hourRow() const;
    QString busySentence() const;

private:
    const HoursBoard* board() const;

    std::optional<BoardSnapshot<HoursBoard>> snapshot_;
    bool wide_ = true;
};

}  // namespace tavelko
