#include "ui/pos/product_card_model.h"

#include "domain/money.h"
#include "l10n/app_localizations.h"
#include "l10n/pos_text.h"
#include "l10n/texts/billing_products_texts.h"
#include "ui/pos/pos_style.h"
#include "ui/theme/theme.h"

#include <QUrl>

namespace tavelko {

ProductCardModel::StockLevel cardStockLevel(qint64 stockMilli, bool isLowStock) {
    if (stockMilli < 1) return ProductCardModel::Out;
    return isLowStock ? ProductCardModel::Low : ProductCardModel::Ok;
}

QString cardStockText(qint64 stockMilli, const QString& unitType, const AppLocalizations& texts) {
    if (stockMilli < 1) return texts.billingProducts().pvOutOfStock();
    return formatQuantity(stockMilli) + u' ' + unitShortLabel(unitType, stockMilli);
}

QString cardTitle(qint64 itemCode, const QString& name) {
    return u'#' + QString::number(itemCode) + u' ' + name;
}

QString cardPriceLine(qint64 pricePaise, const QString& unitType, const AppLocalizations& texts) {
    const QString price = posRupees(pricePaise);
    if (!posIsLoose(unitType)) return QStringLiteral("<b>") + price.toHtmlEscaped() + QStringLiteral("</b>");
    const QString lighter = Theme::textSecondary().name(QColor::HexRgb);
    QString out;
    for (const MarkedPiece& piece :
         boldMarkedPieces(texts.billingProducts().pvPricePer(price, unitShortLabel(unitType)))) {
        out += piece.bold ? QStringLiteral("<b>") + piece.text.toHtmlEscaped() + QStringLiteral("</b>")
                          : QStringLiteral("<font color=\"%1\">").arg(lighter) + piece.text.toHtmlEscaped() +
                                QStringLiteral("</font>");
    }
    return out;
}

QString thumbLetter(const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) return QStringLiteral("?");
    const qsizetype width = trimmed.at(0).isHighSurrogate() && trimmed.size() > 1 ? 2 : 1;
    return trimmed.left(width).toUpper();
}

QString safeImageUrl(const QString& url) {
    const QString trimmed = url.trimmed();
    if (trimmed.isEmpty()) return {};
    const QUrl parsed(trimmed, QUrl::StrictMode);
    if (!parsed.isValid() || parsed.isRelative()) return {};
    const QString scheme = parsed.scheme().toLower();
    if (scheme != u"http" && scheme != u"https") return {};
    if (parsed.host().isEmpty() || !parsed.userInfo().isEmpty()) return {};
    return parsed.toString(QUrl::FullyEncoded);
}

ProductCardModel::StockLevel ProductCardModel::stockLevel() const {
    return cardStockLevel(stockMilli_, lowStock_);
}

bool ProductCardModel::loose() const { return posIsLoose(unitType_); }

QString ProductCardModel::stockText() const { return cardStockText(stockMilli_, unitType_, t()); }

QString ProductCardModel::priceLine() const { return cardPriceLine(pricePaise_, unitType_, t()); }

QString ProductCardModel::inBillText() const {
    return posQty(inBillMilli_, unitType_, unitShortLabel(unitType_, stockMilli_));
}

}  // namespace tavelko
