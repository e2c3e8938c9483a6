#pragma once

#include <QString>

namespace tavelko::db {

class Connection;

// The product search's own indexes (names in rank order, one- and two-character pieces,
// repeated trigrams, names per trigram) live in a file of their own beside the main file, attached to the
// app's connection as "search_cache" and kept in step by temporary triggers on that
// connection. The main file keeps only its own schema, so any SQLite client can write it.
//
// A write made without those triggers is seen at the next opening: the cache stores the
// main file's change counter as of the app's last write, and any other writer's commit
// moves that counter. A cache that is missing, unreadable, of another format or out of
// step is rebuilt from shop_products on the spot (on the connection's own thread).
// An in-memory main file gets an in-memory cache.

// Where the cache of the main file at `mainPath` lives.
QString searchCachePath(const QString& mainPath);

// Attaches the cache to `c` (whose main file holds the current schema), rebuilds it when it
// does not match the main file, creates the temporary triggers, and has `c` record the main
// file's state in the cache after every committed write.
void attachSearchCache(Connection& c);

}  // namespace tavelko::db
