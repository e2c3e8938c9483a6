// Times the name matcher and the bill maths against plain loops over the same data.
// One run prints every figure: ./pos_rules_bench

#include "domain/bill_math.h"
#include "domain/name_matcher.h"

#include <QString>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

using namespace tavelko;

namespace {

// Best of several runs, in nanoseconds per run.
double bestNanos(int runs, const std::function<void()>& body) {
    // The start value is larger than any real timing, so the first run replaces it; with runs at 0
    // it would be returned as it is.
    double best = 1e300;
    for (int r = 0; r < runs; ++r) {
        const auto start = std::chrono::steady_clock::now();
        body();
        const auto end = std::chrono::steady_clock::now();
        // Keeping the minimum drops runs slowed by other work on the machine, which a mean would
        // mix into the result.
        best = std::min(best, std::chrono::duration<double, std::nano>(end - start).count());
    }
    return best;
}

// The fixed seed lets one build time the same names on each start. There are only 15 * 24 * 8 =
// 2,880 different names, so among 100,000 each one comes up about 35 times.
std::vector<QString> productNames(std::size_t count) {
    const QStringList brands{"Tata", "Aashirvaad", "Fortune", "Amul", "Patanjali", "India Gate", "Everest",
                             "MDH", "Parle", "Britannia", "Haldiram", "Surf", "Lifebuoy", "Dabur", "Saffola"};
    const QStringList items{"Basmati Rice", "Toor Dal", "Sunflower Oil", "Sugar", "Atta", "Chilli Powder",
                            "Garam Masala", "Biscuits", "Ghee", "Moong Dal", "Chana Dal", "Tea", "Salt",
                            "Detergent", "Soap", "Namkeen", "Besan", "Poha", "Rava", u"अरहर दाल"_qs,
                            u"ತೊಗರಿ ಬೇಳೆ"_qs, "Mustard Oil", "Jaggery", "Coconut Oil"};
    const QStringList sizes{"500g", "1kg", "5kg", "1L", "200ml", "Pack of 4", "250g", "10kg"};
    std::mt19937 rng(42);
    std::vector<QString> names;
    names.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        names.push_back(brands[rng() % brands.size()] + u' ' + items[rng() % items.size()] + u' ' +
                        sizes[rng() % sizes.size()]);
    return names;
}

}  // namespace

int main() {
    const std::vector<QString> names = productNames(100'000);
    // The query lacks an "a", so the matcher has to deal with a typing error. A substring test
    // would find nothing with it, which is why the baseline below searches for the correct
    // spelling.
    const QString query = QStringLiteral("basmti rice");

    double matched = 0;
    const double matcherNs = bestNanos(5, [&] {
        // Built inside the timed body, so preparing the query is part of the figure, spread over
        // all the names.
        const NameMatcher matcher(query);
        double sum = 0;
        for (const QString& n : names) sum += matcher.score(n);
        // Without a use of the sum the compiler could drop the whole loop.
        benchmark::DoNotOptimize(sum);
        matched = sum;
    });
    int hits = 0;
    const QString plainNeedle = QStringLiteral("basmati rice");
    const double substringNs = bestNanos(5, [&] {
        int count = 0;
        for (const QString& n : names) count += n.contains(plainNeedle, Qt::CaseInsensitive) ? 1 : 0;
        benchmark::DoNotOptimize(count);
        hits = count;
    });

    std::vector<BillLine> bill;
    std::mt19937 rng(7);
    // Quantities run from 1 to 10,000 and prices from 1 to 500,000. Their product can reach
    // 5,000,000,000, which does not fit in 32 bits, so the bare sum below multiplies in qint64.
    for (int i = 0; i < 200; ++i)
        bill.push_back(BillLine{static_cast<qint64>(rng() % 10'000 + 1), static_cast<qint64>(rng() % 500'000 + 1)});
    constexpr int kBills = 20'000;
    const double totalsNs = bestNanos(5, [&] {
        for (int r = 0; r < kBills; ++r) {
            // Makes the compiler assume the lines may have changed, so it cannot work out one bill
            // and reuse the result for the other rounds.
            benchmark::DoNotOptimize(bill.data());
            const BillTotals t = computeBillTotals(bill, QStringLiteral("PERCENT"), 1250);
            benchmark::DoNotOptimize(t.totalPaise);
        }
    });
    const double bareSumNs = bestNanos(5, [&] {
        for (int r = 0; r < kBills; ++r) {
            benchmark::DoNotOptimize(bill.data());
            qint64 sum = 0;
            // Multiplies before dividing, and each line drops its own fraction: 1500 * 2500 / 1000
            // is 3750, while 333 * 100 / 1000 is 33.
            for (const BillLine& l : bill) sum += l.qtyMilli * l.unitPricePaise / 1000;
            benchmark::DoNotOptimize(sum);
        }
    });

    std::printf("name matcher, %zu names, query \"%s\": %.2f ms (%.1f ns per name, score sum %.3f)\n",
                names.size(), query.toUtf8().constData(), matcherNs / 1e6, matcherNs / names.size(), matched);
    std::printf("baseline case-folded substring test, same names: %.2f ms (%.1f ns per name, %d hits)\n",
                substringNs / 1e6, substringNs / names.size(), hits);
    std::printf("ratio matcher / substring: %.1f\n", matcherNs / substringNs);
    // Nanoseconds for the whole run, divided by the bills and then by 1,000: 20,000,000 ns over
    // 20,000 bills is 1.00 us.
    std::printf("computeBillTotals, 200 lines, 12.5%% discount: %.2f us per bill\n", totalsNs / kBills / 1e3);
    std::printf("baseline bare sum, same 200 lines: %.2f us per bill\n", bareSumNs / kBills / 1e3);
    std::printf("ratio computeBillTotals / bare sum: %.1f\n", totalsNs / bareSumNs);
    return 0;
}
