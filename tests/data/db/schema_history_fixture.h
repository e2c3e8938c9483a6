#pragma once

#include <QString>

namespace tavelko::test {

// Writes a file as the app of `version` (1 to 15) left it: its tables, indexes and search
// index in the shape of that version, one sample row in every table and a second product.
// Version 13 lacks idx_hub_carts_state, so that an upgrade has an index to complete. Version
// 15 is 14 with the search indexes that an earlier build kept in the file itself.
// Written out statement by statement, so the files never change with today's definitions.
void buildFileAt(const QString& path, int version);

}  // namespace tavelko::test
