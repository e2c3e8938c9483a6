#pragma once

namespace tavelko::db {

class Db;

// Runs, in order, the upgrade step of every version above `from` up to the current one; a
// file an earlier build marked 15 is brought back to the current shape.
void runUpgradeSteps(Db& d, int from);

}  // namespace tavelko::db
