#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/stock_guard.h"

#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace tavelko {

// A change the repositories turned down. `message` is the English sentence that screens
// translate; the text form is "<Kind>: " followed by it.
class Refusal : public std::runtime_error {
public:
    Refusal(const char* kind, QString message)
        : std::runtime_error((QString::fromUtf8(kind) + QStringLiteral(": ") + message).toStdString()),
          message_(std::move(message)) {}
    const QString& message() const { return message_; }
    QString toString() const { return QString::fromStdString(what()); }

private:
    QString message_;
};

class SaleRefused : public Refusal {
public:
    explicit SaleRefused(QString message, std::vector<StockShort> shorts = {})
        : Refusal("SaleRefused", std::move(message)), shorts(std::move(shorts)) {}
    std::vector<StockShort> shorts;
};

class HandoverRefused : public Refusal {
public:
    explicit HandoverRefused(QString message, std::vector<StockShort> shorts = {})
        : Refusal("HandoverRefused", std::move(message)), shorts(std::move(shorts)) {}
    std::vector<StockShort> shorts;
};

class InventoryRefused : public Refusal {
public:
    explicit InventoryRefused(QString message, std::optional<db::ShopProductRow> conflicting = std::nullopt)
        : Refusal("InventoryRefused", std::move(message)), conflicting(std::move(conflicting)) {}
    // The product that already carries the barcode, for a barcode clash only.
    std::optional<db::ShopProductRow> conflicting;
};

class ShiftRefused : public Refusal {
public:
    explicit ShiftRefused(QString message) : Refusal("ShiftRefused", std::move(message)) {}
};

class SettingsRefused : public Refusal {
public:
    explicit SettingsRefused(QString message) : Refusal("SettingsRefused", std::move(message)) {}
};

// A change named a record that is gone, or a line that is not there.
class RecordStateError : public std::logic_error {
public:
    explicit RecordStateError(const QString& message) : std::logic_error(message.toStdString()) {}
};

// Contract violations: "name: reason".
[[noreturn]] inline void throwArgument(const char* name, const char* reason) {
    throw std::invalid_argument(std::string(name) + ": " + reason);
}

}  // namespace tavelko
