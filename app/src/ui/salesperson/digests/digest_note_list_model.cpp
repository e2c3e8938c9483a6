/*
 * Writes digest notes as finished card rows and hands their fields to the view by role.
 * digestNoteRows does the wording up front, ages included, so roleData only copies fields out, and
 * a change of language or a fresher age needs new rows passed to the model.
 */
#include "ui/salesperson/digests/digest_note_list_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/catalog_text.h"
#include "l10n/salesperson_feed_text.h"
#include "l10n/texts/salesperson_digests_texts.h"

namespace tavelko {

std::vector<DigestNoteRow> digestNoteRows(const std::vector<DigestNote>& notes, const QDateTime& now,
                                          const AppLocalizations& texts) {
    const SalespersonDigestsTexts& t = texts.salespersonDigests();
    std::vector<DigestNoteRow> rows;
    rows.reserve(notes.size());
    // Each row is filled by position, in the order the fields are declared: two neighbouring
    // strings swapped here would still compile and show in each other's place.
    for (const DigestNote& note : notes) {
        // The unit without a quantity: one piece reads "pcs" as well.
        rows.push_back(DigestNoteRow{
            note.digestId,
            note.kind == DigestKind::vipAlert,
            note.shopId,
            note.shopName,
            note.productName,
            t.dgNoteLine(formatQuantity(note.availableMilli), unitShortLabel(note.unitType),
                         categoryNameOf(note.categoryCode, texts), formatAge(now, note.lowStockSince, texts)),
        });
    }
    return rows;
}

QHash<int, QByteArray> DigestNoteListModel::roleNames() const {
    return {{KeyRole, "key"},       {DigestIdRole, "digestId"}, {PinnedRole, "pinned"},
            {ShopIdRole, "shopId"}, {ShopNameRole, "shopName"}, {ProductNameRole, "productName"},
            {DetailRole, "detail"}};
}

QVariant DigestNoteListModel::roleData(const DigestNoteRow& row, int role) const {
    switch (role) {
        // Not the bare id that keyOf returns: digest id 7 gives note-7 here.
        case KeyRole: return QStringLiteral("note-") + row.digestId;
        case DigestIdRole: return row.digestId;
        case PinnedRole: return row.pinned;
        case ShopIdRole: return row.shopId;
        case ShopNameRole: return row.shopName;
        case ProductNameRole: return row.productName;
        case DetailRole: return row.detail;
        default: return {};
    }
}

}  // namespace tavelko
