#pragma once

#include "data/db/tables/product_tables.h"
#include "domain/refusal_code.h"
#include "domain/stock_guard.h"
#include "l10n/app_localizations.h"
#include "l10n/refusal_code_text.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <stdexcept>
#include <vector>

namespace tavelko {

// A change the repositories turned down: its code and values. `message` is the code's
// English sentence, the form in which refusals are stored and exchanged; screens show
// refusalCodeText of `info` in the user's language. The text form is "<Kind>: " followed
// by the sentence. Only a kind of refusal builds one, and always from a code: no sentence
// of its own ever stands in for the code.
class Refusal : public std::runtime_error {
public:
    const QString& message() const { return message_; }
    const RefusalInfo& info() const { return info_; }
    RefusalCode code() const { return info_.code; }
    QString toString() const { return QString::fromUtf8(text_); }
    const char* what() const noexcept override { return text_.constData(); }

protected:
    Refusal(const char* kind, RefusalCode code, RefusalArgs args)
        : std::runtime_error(kind),
          info_{code, std::move(args)},
          message_(refusalCodeText(info_, englishTexts())),
          text_((QString::fromUtf8(kind) + QStringLiteral(": ") + message_).toUtf8()) {}

private:
    RefusalInfo info_;
    QString message_;
    QByteArray text_;
};

class SaleRefused : public Refusal {
public:
    explicit SaleRefused(RefusalCode code, RefusalArgs args = {}) : Refusal("SaleRefused", code, std::move(args)) {}
    static SaleRefused notEnoughStock(std::vector<StockShort> shorts) {
        return SaleRefused(RefusalCode::notEnoughStock, RefusalArgs{.shortages = std::move(shorts)});
    }
    // The short products when stock stopped the sale, else empty.
    const std::vector<StockShort>& shorts() const { return info().args.shortages; }
};

class HandoverRefused : public Refusal {
public:
    explicit HandoverRefused(RefusalCode code, RefusalArgs args = {})
        : Refusal("HandoverRefused", code, std::move(args)) {}
    static HandoverRefused notEnoughStock(std::vector<StockShort> shorts) {
        return HandoverRefused(RefusalCode::notEnoughStock, RefusalArgs{.shortages = std::move(shorts)});
    }
    const std::vector<StockShort>& shorts() const { return info().args.shortages; }
};

class InventoryRefused : public Refusal {
public:
    explicit InventoryRefused(RefusalCode code, RefusalArgs args = {})
        : Refusal("InventoryRefused", code, std::move(args)) {}
    // The barcode is taken by `holder`.
    static InventoryRefused barcodeClash(db::ShopProductRow holder) {
        InventoryRefused r(RefusalCode::barcodeUsedBy,
                           RefusalArgs{.productName = holder.productName, .itemNumber = holder.shopItemCode});
        r.conflicting = std::move(holder);
        return r;
    }
    // The product that already carries the barcode, for a barcode clash only.
    std::optional<db::ShopProductRow> conflicting;
};

class ShiftRefused : public Refusal {
public:
    explicit ShiftRefused(RefusalCode code) : Refusal("ShiftRefused", code, {}) {}
};

class SettingsRefused : public Refusal {
public:
    explicit SettingsRefused(RefusalCode code) : Refusal("SettingsRefused", code, {}) {}
};

class ServerShiftsRefused : public Refusal {
public:
    explicit ServerShiftsRefused(RefusalCode code) : Refusal("ServerShiftsRefused", code, {}) {}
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
