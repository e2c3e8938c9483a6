#include "data/db/result_row.h"

#include <stdexcept>

namespace tavelko::db {

int ResultRow::indexOf(const QString& name) const {
    const auto& n = *names_;
    for (size_t i = 0; i < n.size(); ++i)
        if (n[i] == name) return static_cast<int>(i);
    return -1;
}

const SqlValue& ResultRow::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) throw std::out_of_range("result has no column " + name.toStdString());
    return values_[static_cast<size_t>(i)];
}

bool ResultRow::isNull(const QString& name) const {
    return std::holds_alternative<std::nullptr_t>(value(name));
}

qint64 ResultRow::integer(const QString& name) const {
    const auto& v = value(name);
    if (const auto* i = std::get_if<qint64>(&v)) return *i;
    throw std::runtime_error("column " + name.toStdString() + " holds no integer");
}

QString ResultRow::text(const QString& name) const {
    const auto& v = value(name);
    if (const auto* s = std::get_if<QString>(&v)) return *s;
    throw std::runtime_error("column " + name.toStdString() + " holds no text");
}

bool ResultRow::boolean(const QString& name) const {
    return integer(name) != 0;
}

double ResultRow::real(const QString& name) const {
    const auto& v = value(name);
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<qint64>(&v)) return static_cast<double>(*i);
    throw std::runtime_error("column " + name.toStdString() + " holds no number");
}

std::optional<qint64> ResultRow::optInteger(const QString& name) const {
    if (isNull(name)) return std::nullopt;
    return integer(name);
}

std::optional<QString> ResultRow::optText(const QString& name) const {
    if (isNull(name)) return std::nullopt;
    return text(name);
}

}  // namespace tavelko::db
