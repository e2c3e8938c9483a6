#include "providers/checkout_providers.h"

#include <QVariantMap>

namespace tavelko {

QCoro::Task<bool> PageStackUpiPaymentPagePort::open(QString draftId, qint64 totalPaise,
                                                    std::optional<qint64> cashPaise, bool asDialog) {
    const std::shared_ptr<PageStack> pages = pages_;
    QVariantMap properties{{QStringLiteral("asDialog"), asDialog},
                           {QStringLiteral("draftId"), draftId},
                           {QStringLiteral("netPaise"), totalPaise}};
    if (cashPaise) properties[QStringLiteral("cashPaise")] = *cashPaise;
    const PageView view = views::upiPaymentPage.as(asDialog ? PageKind::dialog : PageKind::page);
    const QVariant result = co_await pages->show(view, properties);
    // The page closes with the sale's map; Back, or no page host, gives nothing.
    co_return result.typeId() == QMetaType::QVariantMap && result.toMap().contains(QStringLiteral("billNumber"));
}

}  // namespace tavelko
