#pragma once

#include "core/observable.h"
#include "data/db/tables/product_tables.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

namespace tavelko {

class AppLocalizations;
class Container;

// The relabel notices, one row per product, in the order they came.
class RelabelNoticeListModel : public KeyedListModel<db::RelabelNotice> {
    Q_OBJECT
public:
    enum Role { ProductIdRole = Qt::UserRole + 1, NumbersRole, ReasonRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;

    // A new list of notices, or the same in another language.
    void show(std::vector<db::RelabelNotice> notices, const AppLocalizations& texts);
    // The notice of the product as the list shows it, or nothing.
    const db::RelabelNotice* shown(const QString& productId) const;

protected:
    QString keyOf(const db::RelabelNotice& notice) const override { return notice.productId; }
    QVariant roleData(const db::RelabelNotice& notice, int role) const override;

private:
    const AppLocalizations* texts_ = nullptr;
};

// The relabel sheet: the products whose item number the server changed, each with its old
// and new number and why, and "Done", which deletes that notice. It follows the stored
// notices, so a dismissed row leaves and a new notice shows while the sheet is up.
class RelabelSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(tavelko::RelabelNoticeListModel* notices READ notices CONSTANT)

public:
    explicit RelabelSheetModel(QObject* parent = nullptr);
    RelabelSheetModel(Container& container, QObject* parent = nullptr);
    ~RelabelSheetModel() override;

    bool empty() const { return notices_->rowCount() == 0; }
    RelabelNoticeListModel* notices() const { return notices_; }

    // Deletes the notice of that product as the sheet shows it; a notice that changed since
    // stays.
    Q_INVOKABLE void dismiss(const QString& productId);

private:
    void textsSet() override;
    void refresh();

    std::shared_ptr<Live<std::vector<db::RelabelNotice>>> live_;
    Subscription liveSub_;
    RelabelNoticeListModel* notices_;
};

}  // namespace tavelko
