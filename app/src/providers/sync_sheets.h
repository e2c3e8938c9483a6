#pragma once

#include "data/db/tables/lan_tables.h"
#include "data/db/tables/outbox_tables.h"
#include "providers/container.h"
#include "providers/page_stack.h"

#include <QCoro/QCoroTask>
#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <memory>
#include <vector>

namespace tavelko {

// The review sheets and the pair-again question that the sync status bar's banners open.
// Each sheet acts on exactly the rows it is handed: the rows the banner showed when its
// button was pressed.
class SyncSheets {
public:
    explicit SyncSheets(Container& container, std::shared_ptr<PageStack> pages)
        : c_(container), pages_(std::move(pages)) {}
    virtual ~SyncSheets() = default;

    // The outbox events the server refused or took only in part; marks them reviewed.
    virtual QCoro::Task<void> showRefusedSheet(std::vector<db::OutboxEvent> events);
    // The notes of the shop's Wi-Fi; marks them reviewed.
    virtual QCoro::Task<void> showLanAttentionSheet(std::vector<db::LanAttentionRow> notes);
    // Asks before wiping this counter and returning it to pairing; `waiting` is the number
    // of changes that would be lost.
    virtual QCoro::Task<void> confirmPairAgain(qint64 waiting);
    // The products whose item number the server changed.
    virtual QCoro::Task<void> showRelabelSheet();

protected:
    Container& c_;
    std::shared_ptr<PageStack> pages_;
};

extern const Provider<SyncSheets> syncSheetsProvider;

// What the sheets are shown with (views::lanNotesSheet, views::refusedChangesSheet,
// views::pairAgainDialog), and how their models read it back: nothing for a payload
// without the rows.
namespace syncSheetKeys {
inline const QString notes = QStringLiteral("notes");
inline const QString events = QStringLiteral("events");
inline const QString waiting = QStringLiteral("waiting");
}  // namespace syncSheetKeys

std::vector<db::LanAttentionRow> lanNotesOfSheet(const QVariantMap& payload);
std::vector<db::OutboxEvent> eventsOfSheet(const QVariantMap& payload);

}  // namespace tavelko

Q_DECLARE_METATYPE(std::vector<tavelko::db::LanAttentionRow>)
Q_DECLARE_METATYPE(std::vector<tavelko::db::OutboxEvent>)
