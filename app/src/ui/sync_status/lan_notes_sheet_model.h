#pragma once

#include "data/db/tables/lan_tables.h"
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

class AppLocalizations;
class Container;
class LanAttentionRepository;

// The notes the Wi-Fi notes sheet was shown with, by note id.
class LanNoteListModel : public KeyedListModel<db::LanAttentionRow, qint64> {
    Q_OBJECT
public:
    enum Role { NoteIdRole = Qt::UserRole + 1, TextRole };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;

    void show(std::vector<db::LanAttentionRow> notes, const AppLocalizations& texts);

protected:
    qint64 keyOf(const db::LanAttentionRow& note) const override { return note.id; }
    QVariant roleData(const db::LanAttentionRow& note, int role) const override;

private:
    const AppLocalizations* texts_ = nullptr;
};

// The Wi-Fi notes sheet on its page (`pageId`): the notes it was shown with, unchanged while
// it is up, each in the user's language where the note is a known sentence. "I have seen
// this" marks exactly those notes reviewed, waits for the write, then says `reviewed`.
class LanNotesSheetModel : public ViewModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int pageId READ pageId WRITE setPageId NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(tavelko::LanNoteListModel* notes READ notes CONSTANT)

public:
    explicit LanNotesSheetModel(QObject* parent = nullptr);
    LanNotesSheetModel(Container& container, QObject* parent = nullptr);

    int pageId() const { return pageId_; }
    // Reads the page's notes from the page stack.
    void setPageId(int pageId);
    bool busy() const { return busy_; }
    LanNoteListModel* notes() const { return notes_; }

    Q_INVOKABLE void markSeen();

Q_SIGNALS:
    // The notes are marked: the sheet closes if it is still up.
    void reviewed();

private:
    void textsSet() override;
    void setBusy(bool busy);
    static QCoro::Task<void> mark(QPointer<LanNotesSheetModel> self, std::shared_ptr<LanAttentionRepository> notes,
                                  std::vector<qint64> ids);

    int pageId_ = -1;
    std::vector<db::LanAttentionRow> given_;
    bool busy_ = false;
    LanNoteListModel* notes_;
};

}  // namespace tavelko
