// The demo shop: one owner, a catalogue of 2,000 products over the catalogue's categories
// with barcodes and stock, a month of sales and shifts at the owner's counter, and a paired
// helper whose cart waits at the counters today.
#include "local_server.h"

#include "domain/money.h"
#include "domain/payment_method.h"
#include "domain/uuid7_generator.h"

#include <QRandomGenerator>

#include <algorithm>
#include <map>
#include <random>

namespace tavelko::server {

namespace {

// The brand and size scheme gives 83 base items × 14 brands × 3 sizes = 3,486 distinct names. A
// count above that would start to repeat names.
constexpr int kProducts = 2000;
// Sets how many past days get a shift, and is also the divisor that turns the month's sales into a
// daily average.
constexpr int kDays = 30;
// The owner is created under this number, and a later run finds the seeded shop again by it, so it
// has to match the number already in the database.
const char* const kPhone = "+919876543210";
const char* const kShopName = "Shree Ganesh General Store";
constexpr double kLatitude = 12.971599;
constexpr double kLongitude = 77.594566;

// One row of the item table. The price bounds are whole rupees and both ends can be drawn; the
// unit decides whether stock and sales move in fractions or in whole pieces.
struct Base {
    const char* category;
    const char* name;
    const char* unit;
    int minRupees, maxRupees;
};

// Items by category; a brand and a size make each one several products.
const std::vector<Base>& bases() {
    // Row order matters. The row index drives names, item codes and the sequence of random draws,
    // and the first KG and first PCS rows supply the waiting cart. Inserting or moving a row
    // therefore changes the whole demo catalogue.
    static const std::vector<Base> table{
        {"staples", "Basmati Rice", "KG", 90, 180},   {"staples", "Sona Masoori Rice", "KG", 50, 80},
        {"staples", "Wheat Atta", "PACK", 45, 320},   {"staples", "Maida", "PACK", 40, 70},
        {"staples", "Bombay Rava", "PACK", 40, 70},   {"staples", "Thick Poha", "PACK", 45, 80},
        {"staples", "Sugar", "KG", 42, 50},           {"staples", "Jaggery", "KG", 60, 110},
        {"pulses", "Toor Dal", "KG", 120, 180},       {"pulses", "Moong Dal", "KG", 110, 160},
        {"pulses", "Chana Dal", "KG", 80, 120},       {"pulses", "Urad Dal", "KG", 110, 170},
        {"pulses", "Masoor Dal", "KG", 90, 130},      {"pulses", "Rajma", "PACK", 70, 160},
        {"oils_spices", "Sunflower Oil", "LTR", 130, 190}, {"oils_spices", "Groundnut Oil", "LTR", 170, 240},
        {"oils_spices", "Cow Ghee", "PACK", 280, 650},    {"oils_spices", "Turmeric Powder", "PACK", 25, 90},
        {"oils_spices", "Chilli Powder", "PACK", 30, 110}, {"oils_spices", "Garam Masala", "PACK", 40, 120},
        {"oils_spices", "Cumin Seeds", "PACK", 40, 140},   {"dairy", "Toned Milk", "PACK", 27, 60},
        {"dairy", "Fresh Curd", "PACK", 25, 70},           {"dairy", "Paneer", "PACK", 80, 220},
        {"dairy", "Table Butter", "PACK", 55, 280},        {"dairy", "Eggs", "PCS", 7, 8},
        {"snacks", "Salted Biscuits", "PACK", 10, 40},     {"snacks", "Cream Biscuits", "PACK", 10, 45},
        {"snacks", "Potato Chips", "PACK", 10, 50},        {"snacks", "Mixture Namkeen", "PACK", 20, 90},
        {"snacks", "Rusk", "PACK", 30, 70},                {"beverages", "Tea Powder", "PACK", 60, 290},
        {"beverages", "Filter Coffee", "PACK", 90, 320},   {"beverages", "Mango Drink", "PCS", 20, 95},
        {"beverages", "Soda", "PCS", 20, 45},              {"beverages", "Mineral Water", "PCS", 10, 40},
        {"packaged_food", "Instant Noodles", "PACK", 14, 96}, {"packaged_food", "Vermicelli", "PACK", 25, 60},
        {"packaged_food", "Mango Pickle", "PACK", 45, 180},   {"packaged_food", "Tomato Ketchup", "PACK", 40, 160},
        {"bakery_bread", "Milk Bread", "PACK", 30, 55},       {"bakery_bread", "Brown Bread", "PACK", 40, 60},
        {"bakery_bread", "Pav", "PACK", 20, 40},              {"medical_pharmacy", "Antiseptic Liquid", "PCS", 45, 180},
        {"medical_pharmacy", "Bandage Roll", "PCS", 15, 60},  {"medical_pharmacy", "Pain Balm", "PCS", 30, 110},
        {"medical_pharmacy", "ORS Sachet", "PCS", 20, 25},    {"electronics_mobile", "Phone Charger", "PCS", 180, 650},
        {"electronics_mobile", "USB Cable", "PCS", 90, 320},  {"electronics_mobile", "Earphones", "PCS", 150, 900},
        {"personal_care", "Bath Soap", "PCS", 25, 75},        {"personal_care", "Shampoo", "PCS", 2, 340},
        {"personal_care", "Toothpaste", "PCS", 40, 140},      {"personal_care", "Coconut Hair Oil", "PCS", 35, 210},
        {"clothing_footwear", "Cotton Towel", "PCS", 90, 350}, {"clothing_footwear", "Socks", "PCS", 40, 150},
        {"clothing_footwear", "Slippers", "PCS", 90, 450},    {"stationery_misc", "Notebook", "PCS", 20, 90},
        {"stationery_misc", "Ball Pen", "PCS", 5, 30},        {"stationery_misc", "Pencil Box", "PCS", 30, 120},
        {"electronics_appliances", "LED Bulb", "PCS", 80, 260}, {"electronics_appliances", "Torch", "PCS", 120, 480},
        {"electronics_appliances", "Extension Board", "PCS", 220, 650}, {"electrical", "Copper Wire", "PCS", 700, 2400},
        {"electrical", "Switch", "PCS", 30, 120},             {"electrical", "Insulation Tape", "PCS", 15, 45},
        {"hardware", "Wire Nails", "KG", 90, 140},            {"hardware", "Door Hinge", "PCS", 40, 160},
        {"hardware", "Water Tap", "PCS", 150, 900},           {"paint", "Wall Putty", "KG", 30, 45},
        {"paint", "Enamel Paint", "LTR", 220, 480},           {"paint", "Paint Brush", "PCS", 30, 180},
        {"household", "Dishwash Bar", "PCS", 10, 45},         {"household", "Detergent Powder", "PACK", 55, 320},
        {"household", "Floor Cleaner", "PCS", 90, 240},       {"household", "Agarbatti", "PACK", 20, 90},
        {"toys_gifts_sports", "Cricket Ball", "PCS", 60, 450}, {"toys_gifts_sports", "Playing Cards", "PCS", 30, 120},
        {"toys_gifts_sports", "Balloons", "PACK", 30, 90},    {"agriculture", "Vegetable Seeds", "PACK", 20, 80},
        {"agriculture", "Garden Hose", "PCS", 350, 1200},     {"others", "Candles", "PACK", 20, 60},
        {"others", "Matchbox", "PACK", 10, 20},
    };
    return table;
}

const char* const kBrands[] = {"Anvika", "Bhoomi", "Charu",  "Dhanya", "Ekam",  "Falak", "Gauri",
                               "Hira",   "Ira",    "Jivika", "Kesari", "Lekha", "Mitra", "Navya"};
// The size changes only after all 14 brands have been used. 2,000 products need rounds 0 to 24, so
// the first two sizes are enough and the third appears only with a larger catalogue.
const char* const kSizes[] = {"Small", "Regular", "Family Pack"};

// A valid EAN-13 under the "890" prefix.
QString barcodeFor(int n) {
    // Adding 100000000 gives n nine digits, so with the prefix there are twelve before the check
    // digit. Product 1 becomes 890100000001.
    QString digits = QStringLiteral("890") + QStringLiteral("%1").arg(100000000 + n, 9, 10, QLatin1Char('0')).right(9);
    int sum = 0;
    // Digits are weighted 1 and 3 in turn from the left. For 890100000001 that is 8 + 27 + 3 + 3 =
    // 41, giving check digit 9 and the code 8901000000019. The outer remainder below turns a 10
    // into 0 when the sum is already a multiple of ten.
    for (int i = 0; i < 12; ++i) sum += (digits[i].unicode() - u'0') * (i % 2 == 0 ? 1 : 3);
    return digits + QString::number((10 - sum % 10) % 10);
}

// The in-memory copy of each inserted product, kept so that sales, final stock and the waiting
// cart can use its id and price without reading the table back.
struct Product {
    QString id;
    QString name;
    QString unit;
    // Money is in whole paise, 100 to the rupee, so totals never pass through floating point.
    qint64 pricePaise;
    // Quantities are thousandths of the unit: 1500 is 1.5 kg and 2000 is two pieces. This holds
    // the opening stock; sales are tallied apart and taken off at the end.
    qint64 stockMilli;
};

// The helper's cart that waits at the counters: loose rice by weight and two of a piece
// item, from the first such products of the catalogue, so the seed stays the same each run.
void seedWaitingCart(Api& api, const QString& shopId, const std::vector<Product>& products, const QString& helper) {
    Store& store = api.store();
    const auto first = [&](const char* unit) {
        return std::find_if(products.begin(), products.end(),
                            [&](const Product& p) { return p.unit == QLatin1String(unit); });
    };
    Json items = Json::array();
    qint64 gross = 0;
    // The quantities are 1.5 kg of the first KG product and 2 of the first PCS product, in
    // thousandths.
    for (const auto& [unit, qty] : {std::pair{"KG", qint64{1500}}, std::pair{"PCS", qint64{2000}}}) {
        const auto p = first(unit);
        // A catalogue with no product of this unit just leaves the line out; the gross covers only
        // the lines that were added.
        if (p == products.end()) continue;
        const qint64 total = lineTotalPaise(qty, p->pricePaise);
        items.push_back(Json{{"shopProductId", p->id.toStdString()},
                             {"productName", p->name.toStdString()},
                             {"unitType", p->unit.toStdString()},
                             {"qty", formatMilli(qty).toStdString()},
                             {"unitSellingPrice", formatPaise(p->pricePaise).toStdString()},
                             {"lineTotal", formatPaise(total).toStdString()}});
        gross += total;
    }
    const QString code = store.one("SELECT counter_code FROM devices WHERE id = ?1", {helper})->text("counter_code");
    // The counter code serves twice, as the prefix of the bill number and as the counter the cart
    // came from. The cart goes into handovers alone, so it adds nothing to the bills table or to
    // any shift total.
    store.run(
        "INSERT INTO handovers (bill_id, shop_id, bill_number, token, from_device_id, from_counter_code, created_at_ms, "
        "gross_paise, items_json, status) VALUES (?1, ?2, ?3, 1, ?4, ?5, ?6, ?7, ?8, 'WAITING')",
        {Uuid7Generator(QRandomGenerator::system(), [&api] { return api.now(); }).next(), shopId,
         code + QStringLiteral("-0001"), helper, code, api.now(), gross, QString::fromStdString(items.dump())});
}

}  // namespace

// Seeds the shop on the first run, and on later runs only reports what is there. Catalogue, sales,
// final stock and the helper's cart are written in one transaction that ends with the demo_seeded
// flag; the seller area is seeded after it, on both paths.
DemoShop seedDemoShop(Api& api) {
    Store& store = api.store();
    DemoShop out{QString::fromLatin1(kPhone), QString::fromLatin1(kShopName), 0, 0, {}};
    // The flag is the last row written by the seeding transaction, so finding it means the shop
    // and its products are already in place.
    if (store.one("SELECT value FROM meta WHERE key = 'demo_seeded'")) {
        const auto shop = store.one(
            "SELECT s.id, s.location_lat, s.location_lng FROM shops s JOIN users u ON u.id = s.owner_user_id "
            "WHERE u.phone = ?1",
            {out.phone});
        out.products =
            static_cast<int>(store.scalar("SELECT COUNT(*) FROM products WHERE shop_id = ?1", {shop->text("id")}));
        out.bills = static_cast<int>(store.scalar("SELECT COUNT(*) FROM bills"));
        // A folder seeded before the area existed gains it now.
        out.sellerPhone = seedDemoSellerArea(api, shop->real("location_lat"), shop->real("location_lng"));
        return out;
    }
    // The fixed seed repeats the same prices, stock and sales. Every draw comes from this one
    // sequence, so adding, removing or reordering a draw changes everything after it. Ids come
    // from the system generator and the clock, so they differ between runs.
    std::mt19937 rng(20240601);
    // Both bounds are included: pick(0, 1) is a coin toss and pick(0, 99) a percentage.
    const auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    Uuid7Generator ids(QRandomGenerator::system(), [&api] { return api.now(); });

    inTransaction(store, [&] {
        const QString owner = api.ensureUser(out.phone);
        const QString shopId = api.createShopRecord(owner, out.shopName,
                                                    Json{{"upiVpa", "shreeganesh@okaxis"},
                                                         {"discoverable", true},
                                                         {"lat", kLatitude},
                                                         {"lng", kLongitude},
                                                         {"area", "Jayanagar"},
                                                         {"locationSource", "TYPED"}});
        const QString device = api.createDevice(shopId, QStringLiteral("OWNER"), QStringLiteral("Owner PC"), owner, std::nullopt);

        std::vector<Product> products;
        const auto& table = bases();
        for (int n = 0; static_cast<int>(products.size()) < kProducts; ++n) {
            const Base& b = table[static_cast<size_t>(n) % table.size()];
            // One round walks the whole item table under a single brand and size. For n = 1999,
            // the round is 24 and the row is 7, which gives brand 24 % 14 = 10 and size 24 / 14 =
            // 1: "Kesari Jaggery Regular".
            const int round = n / static_cast<int>(table.size());
            const char* brand = kBrands[static_cast<size_t>(round) % std::size(kBrands)];
            const char* size = kSizes[static_cast<size_t>(round) / std::size(kBrands) % std::size(kSizes)];
            const QString name = QStringLiteral("%1 %2 %3").arg(QLatin1String(brand), QLatin1String(b.name), QLatin1String(size));
            // A whole-rupee price, with 50 paise added about half the time: 90 rupees becomes 9000
            // or 9050 paise.
            const qint64 price = static_cast<qint64>(pick(b.minRupees, b.maxRupees)) * 100 + (pick(0, 1) ? 50 : 0);
            const bool byWeight = QLatin1String(b.unit) == QLatin1String("KG") || QLatin1String(b.unit) == QLatin1String("LTR");
            // Opening stock is 20 to 120 kilos or litres, or 15 to 150 pieces or packs, always a
            // whole number of units.
            const qint64 stock = static_cast<qint64>(pick(byWeight ? 20 : 15, byWeight ? 120 : 150)) * 1000;
            Product p{ids.next(), name, QString::fromLatin1(b.unit), price, stock};
            // The product is not in the vector yet, so size() + 1 numbers item codes and barcodes
            // from 1. The alert level is 5 units for loose goods and 10 for the rest. The buying
            // price is 78% of the selling price, 7059 paise for 9050. The change number stays 0
            // until the closing stock update.
            store.run(
                "INSERT INTO products (id, shop_id, item_code, barcode, name, category_code, unit_type, selling_paise, "
                "low_stock_milli, available_milli, buy_paise, change_seq, created_at_ms) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, 0, ?12)",
                {p.id, shopId, static_cast<qint64>(products.size() + 1), barcodeFor(static_cast<int>(products.size() + 1)), name,
                 QString::fromLatin1(b.category), p.unit, price, static_cast<qint64>(byWeight ? 5000 : 10000), stock,
                 roundHalfAwayFromZero(price * 78, 100), api.now()});
            products.push_back(std::move(p));
        }

        // A month of sales at the owner's counter, one shift a day.
        const qint64 dayMs = 24LL * 3600 * 1000;
        // Midnight at the start of the shop's local day. Each seeded day is counted back from here
        // in 24-hour steps.
        const qint64 today = *shopLocalDayStart(shopLocalDate(api.now()));
        // Quantity sold per product over the whole month, in thousandths. It later decides both
        // the best sellers and the stock that is left.
        std::map<QString, qint64> sold;
        int billNo = 0;
        // Runs from the oldest day to yesterday, so bill numbers rise with time and today has no
        // completed sales.
        for (int d = kDays; d >= 1; --d) {
            const qint64 day = today - d * dayMs;
            // The shift id is made before its bills because each bill stores it; the shift row
            // itself waits until the day's totals are known.
            const QString shiftId = ids.next();
            const qint64 opening = 200000;
            qint64 cashSales = 0, upiSales = 0;
            int count = 0;
            const int bills = pick(25, 45);
            std::vector<qint64> times;
            // Sale times fall between 08:00:00 and 20:59:59, inside the shift's opening at 07:45
            // and closing at 21:30.
            for (int i = 0; i < bills; ++i) times.push_back(day + 8 * 3600000LL + pick(0, 13 * 3600 - 1) * 1000LL);
            // Bills are numbered in the order of this list, so without the sort a later number
            // could carry an earlier time.
            std::sort(times.begin(), times.end());
            for (const qint64 at : times) {
                Json items = Json::array();
                qint64 gross = 0;
                const int lines = pick(1, 6);
                for (int l = 0; l < lines; ++l) {
                    // The same product may be drawn twice in one bill. Each draw stays a line of
                    // its own, and the item count is the number of lines.
                    const Product& p = products[static_cast<size_t>(pick(0, kProducts - 1))];
                    const bool byWeight = p.unit == QLatin1String("KG") || p.unit == QLatin1String("LTR");
                    // Loose goods sell in quarter units from 0.25 to 2, everything else in 1 to 3
                    // whole units.
                    const qint64 qty = byWeight ? static_cast<qint64>(pick(1, 8)) * 250 : static_cast<qint64>(pick(1, 3)) * 1000;
                    gross += lineTotalPaise(qty, p.pricePaise);
                    sold[p.id] += qty;
                    items.push_back(Json{{"shopProductId", p.id.toStdString()},
                                         {"qtySold", formatMilli(qty).toStdString()},
                                         {"unitSellingPrice", formatPaise(p.pricePaise).toStdString()}});
                }
                // 0 to 54 pays in cash, 55 to 89 by UPI and 90 to 99 by a split: 55%, 35% and 10%
                // of bills on average.
                const int kind = pick(0, 99);
                const PaymentMethod method = kind < 55   ? PaymentMethod::cash
                                             : kind < 90 ? PaymentMethod::upiDirect
                                                         : PaymentMethod::split;
                qint64 cash = 0, upi = 0;
                if (method == PaymentMethod::cash) cash = gross;
                else if (method == PaymentMethod::upiDirect) upi = gross;
                else if (gross >= 2) {
                    // Cash takes half the bill, cut down to whole rupees, and UPI takes the rest.
                    // A bill of 34550 paise splits into 17200 and 17350. Under two rupees the cut
                    // gives 0, so cash is held at 1 paisa and both parts stay above zero.
                    cash = std::max<qint64>(1, gross / 2 / 100 * 100);
                    upi = gross - cash;
                } else {
                    cash = gross;
                }
                // A split too small to divide was paid wholly in cash. It is stored below with the
                // cash method and split 0, so the method always agrees with the two amounts.
                const bool split = method == PaymentMethod::split && upi > 0;
                ++billNo;
                // There are no discounts, so one parameter fills both gross and net, and cash plus
                // UPI adds up to it.
                store.run(
                    "INSERT INTO bills (id, shop_id, bill_number, created_at_ms, status, payment_method, counter_code, device_id, "
                    "shift_id, item_count, gross_paise, discount_paise, net_paise, cash_paise, upi_paise, split, items_json) "
                    "VALUES (?1, ?2, ?3, ?4, 'COMPLETED', ?5, 'C1', ?6, ?7, ?8, ?9, 0, ?9, ?10, ?11, ?12, ?13)",
                    {ids.next(), shopId, QStringLiteral("C1-%1").arg(billNo, 4, 10, QLatin1Char('0')), at,
                     wireName(split || method != PaymentMethod::split ? method : PaymentMethod::cash), device, shiftId,
                     static_cast<qint64>(lines), gross, cash, upi, static_cast<qint64>(split ? 1 : 0),
                     QString::fromStdString(items.dump())});
                // The cash and UPI parts of split bills go into their own totals, so the shift's
                // two sums together equal the day's gross.
                cashSales += cash;
                upiSales += upi;
                ++count;
            }
            // The declared cash is the opening 2,000 rupees plus cash sales, short by 0, 10, 20 or
            // 30 rupees, so some shifts close with a small difference. Declared UPI matches its
            // sales exactly.
            store.run(
                "INSERT INTO shifts (id, shop_id, device_id, counter_code, device_name, status, opened_at_ms, closed_at_ms, "
                "opening_paise, cash_sales_paise, upi_sales_paise, bill_count, declared_cash_paise, declared_upi_paise) "
                "VALUES (?1, ?2, ?3, 'C1', 'Owner PC', 'CLOSED', ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11)",
                {shiftId, shopId, device, day + 7 * 3600000LL + 45 * 60000LL, day + 21 * 3600000LL + 30 * 60000LL, opening, cashSales,
                 upiSales, static_cast<qint64>(count), opening + cashSales - static_cast<qint64>(pick(0, 3)) * 1000, upiSales});
            out.bills += count;
        }
        // The month's best sellers are left with a few days of stock or none, so that some
        // items run out soon and sit under their alert level; every other product keeps what
        // the month left of it.
        std::vector<const Product*> bySales;
        // These pointers refer into the products vector, which must not grow or be reordered while
        // they are in use.
        for (const Product& p : products) bySales.push_back(&p);
        // Looking up a product that never sold adds it to the tally at zero, so it sorts last. The
        // stable sort keeps equal sellers in catalogue order, so the same products are picked each
        // time.
        std::stable_sort(bySales.begin(), bySales.end(),
                         [&](const Product* a, const Product* b) { return sold[a->id] > sold[b->id]; });
        std::map<QString, qint64> left;
        // Days of stock left for the six best sellers, in tenths: none, half a day, 2, 3.5, 5 and
        // 6.5 days.
        const qint64 daysLeftTenths[] = {0, 5, 20, 35, 50, 65};
        for (size_t i = 0; i < std::size(daysLeftTenths) && i < bySales.size(); ++i) {
            const Product& p = *bySales[i];
            // The floor of 1 keeps the daily rate above zero even for a product with hardly any
            // sales.
            const qint64 perDay = std::max<qint64>(1, roundHalfAwayFromZero(sold[p.id], kDays));
            const bool byWeight = p.unit == QLatin1String("KG") || p.unit == QLatin1String("LTR");
            const qint64 milli = perDay * daysLeftTenths[i] / 10;
            // Pieces are whole; loose goods go by the quarter kilo or litre.
            const qint64 step = byWeight ? 250 : 1000;
            // Rounds down to a full step. A piece item that sold 42 in the month averages 1400 a
            // day; two days of that is 2800, which leaves 2000, or two pieces.
            left[p.id] = milli / step * step;
        }
        for (const Product& p : products) {
            // Presence in the map is tested rather than the value, because the top seller is there
            // with a planned stock of 0. For the others, sales above the opening stock stop at
            // zero: 15000 less 18000 leaves 0.
            const qint64 stock = left.count(p.id) ? left[p.id] : std::max<qint64>(p.stockMilli - sold[p.id], 0);
            // Each product takes a new change number in place of the 0 it was inserted with, even
            // if it never sold.
            store.run("UPDATE products SET available_milli = ?1, change_seq = ?2 WHERE id = ?3",
                      {stock, api.nextChangeSeq(), p.id});
        }
        out.products = static_cast<int>(products.size());
        seedDemoRestockQuotes(api, shopId);
        // The helper's device is created with no user attached, unlike the owner's, and only after
        // the month's sales, all of which belong to the owner's device.
        const QString helper = api.createDevice(shopId, QStringLiteral("HELPER"), QStringLiteral("Helper phone"),
                                                std::nullopt, std::nullopt);
        seedWaitingCart(api, shopId, products, helper);
        // Written last, so the flag is set only once every step above has gone through.
        store.run("INSERT INTO meta (key, value) VALUES ('demo_seeded', '1')");
    });
    // Uses the same coordinates the shop was just created with; the already seeded path reads them
    // from the shop's row instead.
    out.sellerPhone = seedDemoSellerArea(api, kLatitude, kLongitude);
    return out;
}

}  // namespace tavelko::server
