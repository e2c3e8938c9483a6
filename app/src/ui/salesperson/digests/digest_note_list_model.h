#pragma once

#include "domain/salesperson/feed_records.h"
#include "ui/common/keyed_list_model.h"

#include <QDateTime>
#include <QString>

#include <vector>

namespace tavelko {

class AppLocalizations;

// One digest note as its card shows it.
struct DigestNoteRow {
    QString digestId;
    bool pinned = false;
    QString shopId;
    QString shopName;
    QString productName;
    // "12 kg left · Staples & Grains · low 2 h ago"
    QString detail;
    bool operator==(const DigestNoteRow&) const = default;
};

// The notes in the inbox's order, written in one language at one instant.
std::vector<DigestNoteRow> digestNoteRows(const std::vector<DigestNote>& notes, const QDateTime& now,
                                          const AppLocalizations& texts);

class DigestNoteListModel : public KeyedListModel<DigestNoteRow> {
    Q_OBJECT
public:
    enum Role {
        KeyRole = Qt::UserRole + 1,
        DigestIdRole,
        PinnedRole,
        ShopIdRole,
        ShopNameRole,
        ProductNameRole,
        DetailRole,
    };
    Q_ENUM(Role)

    using KeyedListModel::KeyedListModel;
    QHash<int, QByteArray> roleNames() const override;
    void show(std::vector<DigestNoteRow> rows) { setRows(std::move(rows)); }

protected:
    QString keyOf(const DigestNoteRow& row) const override { return row.digestId; }
    QVariant roleData(const DigestNoteRow& row, int role) const override;
};

}  // namespace tavelko
