#include "l10n/app_localizations.h"

#include "l10n/texts/billing_bill_texts.h"
#include "l10n/texts/billing_checkout_texts.h"
#include "l10n/texts/billing_discovery_texts.h"
#include "l10n/texts/billing_header_texts.h"
#include "l10n/texts/billing_owner_texts.h"
#include "l10n/texts/billing_pages_texts.h"
#include "l10n/texts/billing_products_texts.h"
#include "l10n/texts/billing_scanned_texts.h"
#include "l10n/texts/billing_screen_texts.h"
#include "l10n/texts/billing_search_texts.h"
#include "l10n/texts/billing_state_texts.h"
#include "l10n/texts/billing_upi_texts.h"
#include "l10n/texts/billing_upiset_texts.h"
#include "l10n/texts/catadmin_texts.h"
#include "l10n/texts/catitem_texts.h"
#include "l10n/texts/catstock_texts.h"
#include "l10n/texts/common_texts.h"
#include "l10n/texts/connect_texts.h"
#include "l10n/texts/counters_texts.h"
#include "l10n/texts/handover_texts.h"
#include "l10n/texts/history_texts.h"
#include "l10n/texts/lan_texts.h"
#include "l10n/texts/mirrors_texts.h"
#include "l10n/texts/pc_approval_texts.h"
#include "l10n/texts/phone_texts.h"
#include "l10n/texts/refusals_texts.h"
#include "l10n/texts/refused_events_texts.h"
#include "l10n/texts/reports_screen_texts.h"
#include "l10n/texts/reports_texts.h"
#include "l10n/texts/restock_texts.h"
#include "l10n/texts/salesperson_compose_texts.h"
#include "l10n/texts/salesperson_cards_texts.h"
#include "l10n/texts/salesperson_digests_texts.h"
#include "l10n/texts/salesperson_feed_texts.h"
#include "l10n/texts/salesperson_live_texts.h"
#include "l10n/texts/salesperson_orders_texts.h"
#include "l10n/texts/salesperson_overview_texts.h"
#include "l10n/texts/salesperson_pages_texts.h"
#include "l10n/texts/salesperson_setup_texts.h"
#include "l10n/texts/salesperson_signup_texts.h"
#include "l10n/texts/shell_texts.h"
#include "l10n/texts/shift_texts.h"
#include "l10n/texts/sign_in_texts.h"
#include "l10n/texts/signed_in_texts.h"
#include "l10n/texts/sync_sheets_texts.h"
#include "l10n/texts/sync_status_texts.h"

#include <QHash>

namespace tavelko {

QString appLanguageCode(AppLanguage l) {
    switch (l) {
        case AppLanguage::Hi: return QStringLiteral("hi");
        case AppLanguage::Kn: return QStringLiteral("kn");
        case AppLanguage::En: break;
    }
    return QStringLiteral("en");
}

std::optional<AppLanguage> appLanguageFromCode(const QString& code) {
    if (code == QLatin1String("en")) return AppLanguage::En;
    if (code == QLatin1String("hi")) return AppLanguage::Hi;
    if (code == QLatin1String("kn")) return AppLanguage::Kn;
    return std::nullopt;
}

QLocale appLanguageLocale(AppLanguage l) { return QLocale(appLanguageCode(l)); }

QList<QLocale> supportedAppLocales() {
    return {appLanguageLocale(AppLanguage::En), appLanguageLocale(AppLanguage::Hi),
            appLanguageLocale(AppLanguage::Kn)};
}

std::optional<AppLanguage> appLanguageForLocaleName(const QString& localeName) {
    // Locale names are case-free, unlike the stored code: "KN-in" is still Kannada.
    qsizetype end = 0;
    while (end < localeName.size() && localeName.at(end).isLetter()) ++end;
    QString code = localeName.left(end).toLower();
    static const QHash<QString, QString> kReplaced = {
        {QStringLiteral("iw"), QStringLiteral("he")}, {QStringLiteral("in"), QStringLiteral("id")},
        {QStringLiteral("ji"), QStringLiteral("yi")}, {QStringLiteral("jw"), QStringLiteral("jv")},
        {QStringLiteral("mo"), QStringLiteral("ro")}};
    code = kReplaced.value(code, code);
    return appLanguageFromCode(code);
}

AppLanguage appLanguageGuess(const QStringList& preferredLocales) {
    for (const QString& name : preferredLocales) {
        if (const auto l = appLanguageForLocaleName(name)) return *l;
    }
    return AppLanguage::En;
}

bool pluralIsOne(AppLanguage language, qint64 count) {
    if (language == AppLanguage::En) return count == 1;
    return count == 0 || count == 1;
}

#ifndef TAVELKO_SUPPORT_CONTACT
#define TAVELKO_SUPPORT_CONTACT ""
#endif

QString buildSupportContact() { return QString::fromUtf8(TAVELKO_SUPPORT_CONTACT).trimmed(); }

AppLocalizations::AppLocalizations(AppLanguage language, QObject* parent) : QObject(parent), language_(language) {
    // Each area's set in this language, owned by this set.
    const auto make = [this](auto en, auto hi, auto kn) {
        auto* set = language_ == AppLanguage::Hi ? hi() : language_ == AppLanguage::Kn ? kn() : en();
        set->setParent(this);
        areas_.append(set);
        return set;
    };
    common_ = make(newCommonTextsEn, newCommonTextsHi, newCommonTextsKn);
    refusals_ = make(newRefusalsTextsEn, newRefusalsTextsHi, newRefusalsTextsKn);
    refusedEvents_ = make(newRefusedEventsTextsEn, newRefusedEventsTextsHi, newRefusedEventsTextsKn);
    shell_ = make(newShellTextsEn, newShellTextsHi, newShellTextsKn);
    signIn_ = make(newSignInTextsEn, newSignInTextsHi, newSignInTextsKn);
    billingState_ = make(newBillingStateTextsEn, newBillingStateTextsHi, newBillingStateTextsKn);
    billingSearch_ = make(newBillingSearchTextsEn, newBillingSearchTextsHi, newBillingSearchTextsKn);
    billingProducts_ = make(newBillingProductsTextsEn, newBillingProductsTextsHi, newBillingProductsTextsKn);
    billingBill_ = make(newBillingBillTextsEn, newBillingBillTextsHi, newBillingBillTextsKn);
    billingCheckout_ = make(newBillingCheckoutTextsEn, newBillingCheckoutTextsHi, newBillingCheckoutTextsKn);
    billingScreen_ = make(newBillingScreenTextsEn, newBillingScreenTextsHi, newBillingScreenTextsKn);
    billingPages_ = make(newBillingPagesTextsEn, newBillingPagesTextsHi, newBillingPagesTextsKn);
    billingUpi_ = make(newBillingUpiTextsEn, newBillingUpiTextsHi, newBillingUpiTextsKn);
    billingUpiSet_ = make(newBillingUpiSetTextsEn, newBillingUpiSetTextsHi, newBillingUpiSetTextsKn);
    billingDiscovery_ = make(newBillingDiscoveryTextsEn, newBillingDiscoveryTextsHi, newBillingDiscoveryTextsKn);
    billingOwner_ = make(newBillingOwnerTextsEn, newBillingOwnerTextsHi, newBillingOwnerTextsKn);
    billingHeader_ = make(newBillingHeaderTextsEn, newBillingHeaderTextsHi, newBillingHeaderTextsKn);
    billingScanned_ = make(newBillingScannedTextsEn, newBillingScannedTextsHi, newBillingScannedTextsKn);
    mirrors_ = make(newMirrorsTextsEn, newMirrorsTextsHi, newMirrorsTextsKn);
    reports_ = make(newReportsTextsEn, newReportsTextsHi, newReportsTextsKn);
    reportsScreen_ = make(newReportsScreenTextsEn, newReportsScreenTextsHi, newReportsScreenTextsKn);
    catAdmin_ = make(newCatAdminTextsEn, newCatAdminTextsHi, newCatAdminTextsKn);
    catItem_ = make(newCatItemTextsEn, newCatItemTextsHi, newCatItemTextsKn);
    catStock_ = make(newCatStockTextsEn, newCatStockTextsHi, newCatStockTextsKn);
    lan_ = make(newLanTextsEn, newLanTextsHi, newLanTextsKn);
    phone_ = make(newPhoneTextsEn, newPhoneTextsHi, newPhoneTextsKn);
    connect_ = make(newConnectTextsEn, newConnectTextsHi, newConnectTextsKn);
    restock_ = make(newRestockTextsEn, newRestockTextsHi, newRestockTextsKn);
    salespersonFeed_ = make(newSalespersonFeedTextsEn, newSalespersonFeedTextsHi, newSalespersonFeedTextsKn);
    salespersonOverview_ =
        make(newSalespersonOverviewTextsEn, newSalespersonOverviewTextsHi, newSalespersonOverviewTextsKn);
    salespersonPages_ = make(newSalespersonPagesTextsEn, newSalespersonPagesTextsHi, newSalespersonPagesTextsKn);
    counters_ = make(newCountersTextsEn, newCountersTextsHi, newCountersTextsKn);
    shift_ = make(newShiftTextsEn, newShiftTextsHi, newShiftTextsKn);
    syncSheets_ = make(newSyncSheetsTextsEn, newSyncSheetsTextsHi, newSyncSheetsTextsKn);
    pcApproval_ = make(newPcApprovalTextsEn, newPcApprovalTextsHi, newPcApprovalTextsKn);
    signedIn_ = make(newSignedInTextsEn, newSignedInTextsHi, newSignedInTextsKn);
    syncStatus_ = make(newSyncStatusTextsEn, newSyncStatusTextsHi, newSyncStatusTextsKn);
    handover_ = make(newHandoverTextsEn, newHandoverTextsHi, newHandoverTextsKn);
    history_ = make(newHistoryTextsEn, newHistoryTextsHi, newHistoryTextsKn);
    salespersonLive_ = make(newSalespersonLiveTextsEn, newSalespersonLiveTextsHi, newSalespersonLiveTextsKn);
    salespersonCompose_ =
        make(newSalespersonComposeTextsEn, newSalespersonComposeTextsHi, newSalespersonComposeTextsKn);
    salespersonOrders_ = make(newSalespersonOrdersTextsEn, newSalespersonOrdersTextsHi, newSalespersonOrdersTextsKn);
    salespersonCards_ = make(newSalespersonCardsTextsEn, newSalespersonCardsTextsHi, newSalespersonCardsTextsKn);
    salespersonSetup_ = make(newSalespersonSetupTextsEn, newSalespersonSetupTextsHi, newSalespersonSetupTextsKn);
    salespersonDigests_ =
        make(newSalespersonDigestsTextsEn, newSalespersonDigestsTextsHi, newSalespersonDigestsTextsKn);
    salespersonSignup_ = make(newSalespersonSignupTextsEn, newSalespersonSignupTextsHi, newSalespersonSignupTextsKn);
}

const AppLocalizations& lookupAppLocalizations(AppLanguage language) {
    // Made once and never destroyed: the sets are shown to QML, which may still hold them
    // while the process winds down.
    static auto* const en = new AppLocalizationsEn;
    static auto* const hi = new AppLocalizationsHi;
    static auto* const kn = new AppLocalizationsKn;
    switch (language) {
        case AppLanguage::Hi: return *hi;
        case AppLanguage::Kn: return *kn;
        case AppLanguage::En: break;
    }
    return *en;
}

const AppLocalizations& englishTexts() { return lookupAppLocalizations(AppLanguage::En); }

}  // namespace tavelko
