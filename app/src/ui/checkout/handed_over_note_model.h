#pragma once

#include "core/observable.h"
#include "data/db/tables/handover_tables.h"
#include "domain/device_identity.h"
#include "providers/live_entry.h"
#include "ui/common/view_model.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tavelko {

class AppLocalizations;

// The note about a cart that a helper handed over: where it came from and, when another
// counter claimed it on the shop's Wi-Fi, a warning that it is being billed there too.
class HandedOverNoteModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString draftId READ draftId WRITE setDraftId NOTIFY changed)
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString fromText READ fromText NOTIFY changed)
    // Empty unless another counter is billing the cart.
    Q_PROPERTY(QString claimedText READ claimedText NOTIFY changed)
public:
    explicit HandedOverNoteModel(QObject* parent = nullptr);
    HandedOverNoteModel(Container& container, QObject* parent = nullptr);

    QString draftId() const { return draftId_; }
    void setDraftId(const QString& id);
    bool shown() const { return row().has_value(); }
    QString fromText() const;
    QString claimedText() const;

private:
    std::optional<db::IncomingHandoverRow> row() const;

    std::shared_ptr<Observable<std::optional<DeviceIdentity>>> identity_;
    std::shared_ptr<Live<std::optional<db::IncomingHandoverRow>>> cart_;
    Subscription cartSub_;
    Subscription identitySub_;
    QString draftId_;
};

}  // namespace tavelko
