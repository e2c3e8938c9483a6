#pragma once

#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QString>
#include <QVariantList>

namespace tavelko {

class Container;

// The salesperson's "More" menu: its entries, which parts of it stand where, and what each
// entry opens. In the shell's rail it is the menu button alone; in a page header on a wide
// window only the role chip (the menu is in the rail then); on a narrow one both.
class SalespersonMenuModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool inRail READ inRail WRITE setInRail NOTIFY changed)
    Q_PROPERTY(qreal windowWidth READ windowWidth WRITE setWindowWidth NOTIFY changed)
    Q_PROPERTY(qreal windowHeight READ windowHeight WRITE setWindowHeight NOTIFY changed)
    Q_PROPERTY(bool showsMenuButton READ showsMenuButton NOTIFY changed)
    Q_PROPERTY(bool showsRoleChip READ showsRoleChip NOTIFY changed)
    // {value, key, label}, in the menu's order.
    Q_PROPERTY(QVariantList entries READ entries NOTIFY changed)
public:
    explicit SalespersonMenuModel(QObject* parent = nullptr);
    SalespersonMenuModel(Container& container, QObject* parent = nullptr);
    ~SalespersonMenuModel() override;

    bool inRail() const { return inRail_; }
    void setInRail(bool inRail);
    qreal windowWidth() const { return width_; }
    void setWindowWidth(qreal w);
    qreal windowHeight() const { return height_; }
    void setWindowHeight(qreal h);
    bool showsMenuButton() const;
    bool showsRoleChip() const { return !inRail_; }
    QVariantList entries() const;

    // The entry of this value was chosen.
    Q_INVOKABLE void choose(const QString& value);
    QCoro::Task<void> chooseAsync(QString value);

private:
    QCoro::Task<void> signOut();

    bool inRail_ = false;
    qreal width_ = 0;
    qreal height_ = 0;
    bool signingOut_ = false;
};

}  // namespace tavelko
