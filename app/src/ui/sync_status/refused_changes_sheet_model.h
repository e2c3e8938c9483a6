#pragma once

#include "data/db/tables/outbox_tables.h"
#include "l10n/refused_event_text.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

namespace tavelko {

class Container;
class SyncOutboxRepository;

// One refused or partly taken change as the sheet shows it.
struct RefusedChangeRow {
    QString eventId;
    RefusedEventText text;
    bool operator==(const RefusedChangeRow&) const = default;
};

class RefusedChangeListModel : public KeyedListModel<RefusedChangeRow> {
    Q_OBJECT
public:
    enum Role { EventIdRole = Qt::UserRole + 1, TitleRole, DetailRole, ReasonRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<RefusedChangeRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const RefusedChangeRow& row) const override { return row.eventId; }
    QVariant roleData(const RefusedChangeRow& row, int role) const override;
};

// The refused-changes sheet on its page (`pageId`): the outbox events it was shown with,
// unchanged while it is up, each with its title, detail and reason. The list shows at once;
// the names of the products it is about follow when they are read. "I have seen this" marks
// exactly those events reviewed, waits for the write, then says `reviewed`.
class RefusedChangesSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(tavelko::RefusedChangeListModel* changes READ changes CONSTANT)

public:
    explicit RefusedChangesSheetModel(QObject* parent = nullptr);
    RefusedChangesSheetModel(Container& container, QObject* parent = nullptr);

    int pageId() const { return pageId_; }
    // Reads the page's events from the page stack and starts reading their names.
    void setPageId(int pageId);
    // "Refused by the server" when every event was refused, else "Needs your attention".
    QString title() const;
    bool busy() const { return busy_; }
    RefusedChangeListModel* changes() const { return changes_; }

    Q_INVOKABLE void markSeen();

Q_SIGNALS:
    void reviewed();

private:
    void textsSet() override;
    void rebuild();
    void setBusy(bool busy);
    static QCoro::Task<void> readNames(QPointer<RefusedChangesSheetModel> self, Container* container,
                                       std::vector<db::OutboxEvent> events, int generation);
    static QCoro::Task<void> mark(QPointer<RefusedChangesSheetModel> self, std::shared_ptr<SyncOutboxRepository> outbox,
                                  std::vector<QString> ids);

    int pageId_ = -1;
    std::vector<db::OutboxEvent> given_;
    // The products' names once read; none until then.
    ProductNameOf names_;
    int generation_ = 0;
    bool busy_ = false;
    RefusedChangeListModel* changes_;
};

}  // namespace tavelko
