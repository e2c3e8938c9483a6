#pragma once

// Every table object of the local database, for the database handle.
#include "data/db/tables/draft_bill_tables.h"
#include "data/db/tables/handover_tables.h"
#include "data/db/tables/hub_tables.h"
#include "data/db/tables/lan_tables.h"
#include "data/db/tables/outbox_tables.h"
#include "data/db/tables/product_tables.h"
#include "data/db/tables/report_cache_tables.h"
#include "data/db/tables/restock_tables.h"
#include "data/db/tables/shift_tables.h"
