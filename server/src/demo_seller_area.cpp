// The demo area around the demo shop: forty shops that share their low stock, and a
// salesperson whose coverage holds most of them.
#include "api.h"

#include "domain/uuid7_generator.h"

#include <QRandomGenerator>

#include <cmath>
#include <random>

namespace tavelko::server {

namespace {

// Used twice below: the seller's account is looked up or made under this number, and the seeding
// returns it so that the caller knows which account to use.
const char* const kSellerPhone = "+919845012345";
// The name table is declared with this size. Raising it without adding names leaves null pointers
// at the end of the table, and lowering it below the number of names does not compile.
constexpr int kShops = 40;

const char* const kShopNames[kShops] = {
    "Sri Venkateshwara Stores",
    "Lakshmi Kirana",
    "Annapoorna Provisions",
    "Balaji General Store",
    "Sai Ram Traders",
    "Mahalakshmi Stores",
    "Ganga Super Market",
    "Durga Provision Store",
    "Nandini Daily Needs",
    "Krishna Medicals",
    "Raghavendra Stores",
    "Om Shakti Kirana",
    "Manjunatha Provisions",
    "Sri Devi Fancy Store",
    "Vinayaka Traders",
    "Shanthi Stores",
    "Basaveshwara Kirana",
    "Sri Ranga Provisions",
    "Kaveri Departmental",
    "Janatha Bazaar",
    "Swastik General Store",
    "Amma Stores",
    "Hanuman Kirana",
    "Sagar Super Market",
    "Chamundi Provisions",
    "Meenakshi Stores",
    "Padma Daily Mart",
    "Sree Gowri Traders",
    "Vasavi Kirana",
    "Bhavani Medicals",
    "Ashoka Stores",
    "Kamadhenu Provisions",
    "Tirumala Traders",
    "Sapna Fancy & Gifts",
    "Ganesh Home Needs",
    "Navarathna Stores",
    "Srinivasa Kirana",
    "Royal Bazaar",
    "Anjaneya Provisions",
    "Mysore Stores",
};

// Handed out by shop number in turn, not by position, so a shop's area name says nothing about
// where its coordinates lie.
const char* const kAreas[] = {"Jayanagar", "Basavanagudi", "JP Nagar", "BTM Layout", "Wilson Garden", "Shanthinagar"};

// A line of the sample catalogue. The price is in whole rupees and is turned into paise when the
// product is stored; the unit "KG" also switches the stock figures to weights.
struct Item {
    const char* category;
    const char* name;
    const char* unit;
    int rupees;
};

// A shop takes a run of neighbouring entries, wrapping round at the end. The longest run is 12 and
// the table has 20 entries, so no shop gets the same item twice; keep the table longer than the
// longest run.
const Item kItems[] = {
    {"staples", "Sona Masoori Rice 5 kg", "PACK", 320},
    {"staples", "Wheat Atta 5 kg", "PACK", 245},
    {"pulses", "Toor Dal", "KG", 150},
    {"pulses", "Moong Dal", "KG", 130},
    {"oils_spices", "Sunflower Oil 1 L", "PCS", 160},
    {"oils_spices", "Turmeric Powder 100 g", "PCS", 35},
    {"dairy", "Table Butter 100 g", "PCS", 58},
    {"snacks", "Cream Biscuits", "PCS", 30},
    {"beverages", "Tea Powder 250 g", "PCS", 140},
    {"packaged_food", "Instant Noodles", "PCS", 14},
    {"personal_care", "Bath Soap", "PCS", 45},
    {"personal_care", "Toothpaste 150 g", "PCS", 95},
    {"household", "Detergent Powder 1 kg", "PCS", 120},
    {"household", "Dishwash Bar", "PCS", 20},
    {"medical_pharmacy", "ORS Sachet", "PCS", 22},
    {"medical_pharmacy", "Pain Balm", "PCS", 45},
    {"stationery_misc", "Notebook", "PCS", 40},
    {"electrical", "LED Bulb 9 W", "PCS", 110},
    {"toys_gifts_sports", "Playing Cards", "PCS", 60},
    {"agriculture", "Vegetable Seeds", "PCS", 30},
};

}  // namespace

QString seedDemoSellerArea(Api& api, double centreLat, double centreLng) {
    Store& store = api.store();
    const QString phone = QString::fromLatin1(kSellerPhone);
    // The marker row makes a second call do nothing but return the number. It is written last, in
    // the same transaction block as the shops it stands for.
    if (store.one("SELECT value FROM meta WHERE key = 'demo_area_seeded'")) return phone;
    // The fixed seed repeats the same draws on each run with the same standard library. Every draw
    // moves the generator on, so adding or reordering one changes all the shops after it. The row
    // ids do not come from this generator.
    std::mt19937 rng(20240715);
    const auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Uuid7Generator ids(QRandomGenerator::system(), [&api] { return api.now(); });
    // Read once, so that all products share one creation time and the backdated times below count
    // from the same moment.
    const qint64 now = api.now();

    inTransaction(store, [&] {
        for (int n = 0; n < kShops; ++n) {
            // Most within 5 km of the demo shop, a few beyond it.
            const double km = n < 32 ? uniform(0.3, 4.8) : uniform(5.5, 8.0);
            const double bearing = uniform(0, 2 * M_PI);
            // A degree of latitude is taken as 111.32 km, so 4.8 km due north adds about 0.043
            // degrees.
            const double lat = centreLat + km / 111.32 * std::cos(bearing);
            // A degree of longitude shrinks with the cosine of the latitude. At 60 degrees it is
            // half as long, so the same distance needs twice as many degrees; without the division
            // the ring of shops would be squeezed from east to west.
            const double lng = centreLng + km / (111.32 * std::cos(centreLat * M_PI / 180)) * std::sin(bearing);
            // Shop 0 gets a number ending in 10000 and shop 39 one ending in 10039, so each shop
            // has an owner of its own.
            const QString owner = api.ensureUser(QStringLiteral("+9190000%1").arg(10000 + n, 5, 10, QLatin1Char('0')));
            const QString shop = api.createShopRecord(owner, QString::fromLatin1(kShopNames[n]),
                                                      Json{{"discoverable", true},
                                                           {"lat", std::round(lat * 1e6) / 1e6},
                                                           {"lng", std::round(lng * 1e6) / 1e6},
                                                           {"area", kAreas[static_cast<size_t>(n) % std::size(kAreas)]},
                                                           {"locationSource", "TYPED"},
                                                           {"shareLowStock", true}});
            const int count = pick(6, 12);
            // With a start of 18 and a count of 6 the shop gets entries 18, 19, 0, 1, 2 and 3.
            const int first = pick(0, static_cast<int>(std::size(kItems)) - 1);
            // Every fifth shop is well stocked; the others run low on a few items.
            const int lowCount = n % 5 == 4 ? 0 : pick(1, 5);
            for (int i = 0; i < count; ++i) {
                const Item& item = kItems[static_cast<size_t>(first + i) % std::size(kItems)];
                const bool byWeight = QLatin1String(item.unit) == QLatin1String("KG");
                // Quantities are in thousandths of a unit: 5 kg is 5000 and 10 pieces are 10000.
                const qint64 threshold = (byWeight ? 5 : 10) * 1000LL;
                const bool low = i < lowCount;
                // Pieces are whole; weights come in half kilograms.
                const qint64 lowStep = byWeight ? 500 : 1000;
                // A low item stays under its threshold: at most 9 x 1000 = 9000 against 10000 for
                // pieces, and 9 x 500 = 4500 against 5000 for weights. The rest start at 20000. In
                // every seventh shop that has low items the first one is sold out, and that case
                // makes no draw.
                const qint64 available =
                    low ? (i == 0 && n % 7 == 0 ? 0 : pick(0, 9) * lowStep) : pick(20, 80) * 1000LL;
                const QString id = ids.next();
                // The buying price is 78 percent of the selling price: 320 rupees sell at 32000
                // paise and are bought at 24960. Each product takes its own change number.
                store.run(
                    "INSERT INTO products (id, shop_id, item_code, name, category_code, unit_type, selling_paise, "
                    "low_stock_milli, available_milli, buy_paise, change_seq, created_at_ms) "
                    "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12)",
                    {id, shop, static_cast<qint64>(i + 1), QString::fromLatin1(item.name),
                     QString::fromLatin1(item.category), QString::fromLatin1(item.unit),
                     static_cast<qint64>(item.rupees) * 100, threshold, available,
                     static_cast<qint64>(item.rupees) * 78, api.nextChangeSeq(), now});
                // The low state is dated back by 5 to 12960 minutes, which is up to nine days, so
                // the shortages differ in age.
                if (low)
                    store.run("INSERT OR REPLACE INTO product_low_since (product_id, since_ms) VALUES (?1, ?2)",
                              {id, now - static_cast<qint64>(pick(5, 60 * 24 * 9)) * 60000});
            }
        }
        const QString seller = api.ensureUser(phone);
        // An account that is already a seller keeps its own name, company and start time.
        store.run(
            "UPDATE users SET seller_name = 'Ravi Kumar', seller_company = 'Lakshmi Traders', seller_since_ms = ?1 "
            "WHERE id = ?2 AND seller_since_ms IS NULL",
            {now, seller});
        // The radius of 5 km matches the distances drawn above: the first 32 shops lie inside it
        // and the last 8 outside. These categories are broader than the item codes in the
        // catalogue; only medical_pharmacy is spelled the same in both. A row that would conflict
        // with an existing one is left out.
        store.run(
            "INSERT OR IGNORE INTO seller_coverage (user_id, lat, lng, radius_km, categories_json, location_changes_left) "
            "VALUES (?1, ?2, ?3, 5, ?4, 3)",
            {seller, centreLat, centreLng,
             QStringLiteral(R"(["grocery_kirana","beauty_personal_care","home_kitchen","medical_pharmacy"])")});
        store.run("INSERT INTO meta (key, value) VALUES ('demo_area_seeded', '1')");
    });
    return phone;
}

}  // namespace tavelko::server
