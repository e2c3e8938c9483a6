/*
 * Shows a fixed list of notes taken from the page stack and marks them reviewed in one write.
 * setPageId() copies the page's notes into given_, which feeds both the rows and the ids collected
 * by markSeen(). A language change shows the same given_ again with the new texts.
 */
#include "ui/sync_status/lan_notes_sheet_model.h"

#include "core/async.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_text.h"
#include "providers/lan_providers.h"
#include "providers/page_stack.h"
#include "providers/sync_sheets.h"
#include "providers/ui_container.h"

#include <QPointer>

namespace tavelko {

// --- rows ---

QHash<int, QByteArray> LanNoteListModel::roleNames() const { return {{NoteIdRole, "noteId"}, {TextRole, "text"}}; }

// Keeps the address of texts and no copy, so that object has to outlive its use here.
void LanNoteListModel::show(std::vector<db::LanAttentionRow> notes, const AppLocalizations& texts) {
    // The notes can be the same while their wording changes with the language, so the present rows
    // are announced as changed. An empty list is left out because its last index would be -1.
    if (texts_ != &texts && !rows().empty()) {
        texts_ = &texts;
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
    }
    texts_ = &texts;
    setRows(std::move(notes));
}

QVariant LanNoteListModel::roleData(const db::LanAttentionRow& note, int role) const {
    switch (role) {
        case NoteIdRole: return note.id;
        case Qt::DisplayRole:
        // The note is stored as the shop network wrote it, in English.
        case TextRole: return refusalText(note.detail, texts_ ? *texts_ : englishTexts());
        default: return {};
    }
}

// --- sheet ---

LanNotesSheetModel::LanNotesSheetModel(QObject* parent) : LanNotesSheetModel(uiContainer(), parent) {}

LanNotesSheetModel::LanNotesSheetModel(Container& container, QObject* parent)
    : ViewModel(container, parent), notes_(new LanNoteListModel(this)) {}

void LanNotesSheetModel::setPageId(int pageId) {
    if (pageId == pageId_) return;
    pageId_ = pageId;
    given_ = lanNotesOfSheet(container().read(pageStackProvider).propertiesOf(pageId));
    notes_->show(given_, t());
    Q_EMIT changed();
}

void LanNotesSheetModel::textsSet() { notes_->show(given_, t()); }

void LanNotesSheetModel::setBusy(bool busy) {
    if (busy == busy_) return;
    busy_ = busy;
    Q_EMIT changed();
}

void LanNotesSheetModel::markSeen() {
    if (busy_) return;
    std::vector<qint64> ids;
    for (const db::LanAttentionRow& note : given_) ids.push_back(note.id);
    setBusy(true);
    QPointer<LanNotesSheetModel> self(this);
    launchGuarded(mark(self, container().readShared(lanAttentionRepositoryProvider), std::move(ids)), [self] {
        if (self) self->setBusy(false);
    });
}

// Static, with the repository and ids handed in, so the write does not need the sheet's members.
QCoro::Task<void> LanNotesSheetModel::mark(QPointer<LanNotesSheetModel> self,
                                           std::shared_ptr<LanAttentionRepository> notes, std::vector<qint64> ids) {
    // The write completes even when the sheet went meanwhile; only a sheet still up closes.
    if (!co_await guarded(self, notes->markReviewed(std::move(ids)))) co_return;
    // Cleared before the signal, since a receiver may close the sheet in answer to it.
    self->setBusy(false);
    Q_EMIT self->reviewed();
}

}  // namespace tavelko
