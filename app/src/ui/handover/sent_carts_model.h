#pragma once

#include "core/observable.h"
#include "data/db/tables/handover_tables.h"
#include "providers/live_entry.h"
#include "ui/common/keyed_list_model.h"
#include "ui/common/view_model.h"
#include "ui/handover/handover_rules.h"

#include <QtQml/qqmlregistration.h>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <set>
#include <vector>

namespace tavelko {

class PageStack;

// The sent carts as their tiles draw them, newest first.
class SentTileListModel : public KeyedListModel<SentTileRow> {
    Q_OBJECT
public:
    enum Role { BillIdRole = Qt::UserRole + 1, TitleRole, DetailRole, CanTakeBackRole, BusyRole };
    Q_ENUM(Role)
    using KeyedListModel::KeyedListModel;

    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<SentTileRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const SentTileRow& row) const override { return row.billId; }
    QVariant roleData(const SentTileRow& row, int role) const override;
};

// The helper's sent carts, following the table of sent carts, with taking one back after a
// question. While a take-back runs its tile's button is off; a refusal is said as a passing
// notice; an answer that arrives after the tile or the screen went changes nothing.
class SentCartsScreenModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    // The screen's page on the page stack; -1 when it is not shown through it.
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool empty READ empty NOTIFY changed)
    Q_PROPERTY(tavelko::SentTileListModel* carts READ carts CONSTANT)

public:
    explicit SentCartsScreenModel(QObject* parent = nullptr);
    SentCartsScreenModel(Container& container, QObject* parent = nullptr);
    ~SentCartsScreenModel() override;

    int pageId() const { return pageId_; }
    void setPageId(int id);
    bool empty() const { return rows_.empty(); }
    SentTileListModel* carts() const { return carts_; }

    Q_INVOKABLE void takeBack(const QString& billId);
    QCoro::Task<void> takeBackAsync(QString billId);

private:
    void textsSet() override { rebuild(); }
    void rebuild();
    void setBusy(const QString& billId, bool busy);
    // The tile of `billId` still stands on a screen that is still up.
    bool shows(const QPointer<SentCartsScreenModel>& self, const QString& billId) const;

    std::shared_ptr<PageStack> pages_;
    std::shared_ptr<Live<std::vector<db::HandoverCartRow>>> live_;
    Subscription watch_;
    std::vector<db::HandoverCartRow> rows_;
    std::set<QString> busy_;
    int pageId_ = -1;
    SentTileListModel* carts_;
};

}  // namespace tavelko
