#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <vector>

namespace tavelko {

// What is wrong with a name or company a salesperson typed, most serious first.
enum class SellerTextProblem { badCharacters, tooLong, empty };

// The limits, in code points, every check of the two texts uses.
inline constexpr int kSellerNameLimit = 80;
inline constexpr int kSellerCompanyLimit = 160;

// Checks the text as typed: a control character anywhere (even where the clean-up would
// drop it) or "<" or ">" is badCharacters; the length is counted in code points after the
// clean-up. Nothing when the text is fine.
std::optional<SellerTextProblem> sellerTextProblem(const QString& text, int limit, bool required);
// Trimmed, with every run of white space inside made one space.
QString cleanSellerLine(const QString& text);

// The salesperson's own place, in degrees. A point with a not-a-number coordinate equals
// no point, itself included.
struct SellerPoint {
    double lat = 0;
    double lng = 0;
    bool operator==(const SellerPoint& other) const { return lat == other.lat && lng == other.lng; }
    QString toString() const { return QStringLiteral("SellerPoint"); }
};

// What the signup hands to the session: the texts as typed, the uploaded selfie, where
// and how far the salesperson works, and the groups they supply.
struct NewSellerForm {
    QString name;
    QString company;
    QString selfieFileId;
    SellerPoint point;
    qint64 radiusKm = 0;
    std::set<QString> categories;
};

// The coverage as the server holds it; the categories in the order it sent them, once each.
struct SellerCoverageData {
    std::optional<SellerPoint> location;
    qint64 radiusKm = 0;
    QStringList categories;

    static std::optional<SellerCoverageData> parse(const std::optional<nlohmann::ordered_json>& value);
};

// What shopkeepers see of a salesperson.
struct SellerCardData {
    std::optional<QString> name;
    std::optional<QString> company;
    std::optional<QString> selfieFileId;

    static std::optional<SellerCardData> parse(const std::optional<nlohmann::ordered_json>& value);
};

struct SellerCategoryGroup {
    QString code;
    QString englishName;
};

// The 13 groups a salesperson can say they supply: the top-level categories but "others",
// in their fixed order.
const std::vector<SellerCategoryGroup>& sellerCategoryGroups();

}  // namespace tavelko

template <>
struct std::hash<tavelko::SellerPoint> {
    std::size_t operator()(const tavelko::SellerPoint& p) const noexcept {
        const std::size_t a = std::hash<double>{}(p.lat);
        return a ^ (std::hash<double>{}(p.lng) + 0x9e3779b97f4a7c15ULL + (a << 6) + (a >> 2));
    }
};
