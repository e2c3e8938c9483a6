#pragma once

#include "l10n/text_area.h"

#include <QList>
#include <QObject>
#include <QString>

namespace tavelko {

class CommonTexts;
class RefusalsTexts;
class RefusedEventsTexts;
class ShellTexts;
class SignInTexts;
class BillingStateTexts;
class BillingSearchTexts;
class BillingProductsTexts;
class BillingBillTexts;
class BillingCheckoutTexts;
class BillingScreenTexts;
class BillingPagesTexts;
class BillingUpiTexts;
class BillingUpiSetTexts;
class BillingDiscoveryTexts;
class BillingOwnerTexts;
class BillingHeaderTexts;
class BillingScannedTexts;
class MirrorsTexts;
class ReportsTexts;
class ReportsScreenTexts;
class CatAdminTexts;
class CatItemTexts;
class CatStockTexts;
class LanTexts;
class PhoneTexts;
class ConnectTexts;
class RestockTexts;
class SalespersonFeedTexts;
class SalespersonOverviewTexts;
class SalespersonPagesTexts;
class CountersTexts;
class ShiftTexts;
class SyncSheetsTexts;
class PcApprovalTexts;
class SignedInTexts;
class SyncStatusTexts;
class HandoverTexts;
class HistoryTexts;
class SalespersonLiveTexts;
class SalespersonComposeTexts;
class SalespersonOrdersTexts;
class SalespersonCardsTexts;
class SalespersonSetupTexts;
class SalespersonDigestsTexts;
class SalespersonSignupTexts;

// One language's set of user texts, made of one text set per area; each area's header
// declares its texts, so a new text rebuilds only the files that include that area.
// QML reads `L10n.texts.<area>.<text>(…)`: the current set is one property of the L10n
// singleton, so a change of language re-evaluates every binding. C++ reads `texts.<area>()`.
// Values (names, numbers, codes, amounts) are inserted as given, never translated.
class AppLocalizations : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
    Q_PROPERTY(tavelko::CommonTexts* common READ commonObject CONSTANT)
    Q_PROPERTY(tavelko::RefusalsTexts* refusals READ refusalsObject CONSTANT)
    Q_PROPERTY(tavelko::RefusedEventsTexts* refusedEvents READ refusedEventsObject CONSTANT)
    Q_PROPERTY(tavelko::ShellTexts* shell READ shellObject CONSTANT)
    Q_PROPERTY(tavelko::SignInTexts* signIn READ signInObject CONSTANT)
    Q_PROPERTY(tavelko::BillingStateTexts* billingState READ billingStateObject CONSTANT)
    Q_PROPERTY(tavelko::BillingSearchTexts* billingSearch READ billingSearchObject CONSTANT)
    Q_PROPERTY(tavelko::BillingProductsTexts* billingProducts READ billingProductsObject CONSTANT)
    Q_PROPERTY(tavelko::BillingBillTexts* billingBill READ billingBillObject CONSTANT)
    Q_PROPERTY(tavelko::BillingCheckoutTexts* billingCheckout READ billingCheckoutObject CONSTANT)
    Q_PROPERTY(tavelko::BillingScreenTexts* billingScreen READ billingScreenObject CONSTANT)
    Q_PROPERTY(tavelko::BillingPagesTexts* billingPages READ billingPagesObject CONSTANT)
    Q_PROPERTY(tavelko::BillingUpiTexts* billingUpi READ billingUpiObject CONSTANT)
    Q_PROPERTY(tavelko::BillingUpiSetTexts* billingUpiSet READ billingUpiSetObject CONSTANT)
    Q_PROPERTY(tavelko::BillingDiscoveryTexts* billingDiscovery READ billingDiscoveryObject CONSTANT)
    Q_PROPERTY(tavelko::BillingOwnerTexts* billingOwner READ billingOwnerObject CONSTANT)
    Q_PROPERTY(tavelko::BillingHeaderTexts* billingHeader READ billingHeaderObject CONSTANT)
    Q_PROPERTY(tavelko::BillingScannedTexts* billingScanned READ billingScannedObject CONSTANT)
    Q_PROPERTY(tavelko::MirrorsTexts* mirrors READ mirrorsObject CONSTANT)
    Q_PROPERTY(tavelko::ReportsTexts* reports READ reportsObject CONSTANT)
    Q_PROPERTY(tavelko::ReportsScreenTexts* reportsScreen READ reportsScreenObject CONSTANT)
    Q_PROPERTY(tavelko::CatAdminTexts* catAdmin READ catAdminObject CONSTANT)
    Q_PROPERTY(tavelko::CatItemTexts* catItem READ catItemObject CONSTANT)
    Q_PROPERTY(tavelko::CatStockTexts* catStock READ catStockObject CONSTANT)
    Q_PROPERTY(tavelko::LanTexts* lan READ lanObject CONSTANT)
    Q_PROPERTY(tavelko::PhoneTexts* phone READ phoneObject CONSTANT)
    Q_PROPERTY(tavelko::ConnectTexts* connect READ connectObject CONSTANT)
    Q_PROPERTY(tavelko::RestockTexts* restock READ restockObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonFeedTexts* salespersonFeed READ salespersonFeedObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonOverviewTexts* salespersonOverview READ salespersonOverviewObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonPagesTexts* salespersonPages READ salespersonPagesObject CONSTANT)
    Q_PROPERTY(tavelko::CountersTexts* counters READ countersObject CONSTANT)
    Q_PROPERTY(tavelko::ShiftTexts* shift READ shiftObject CONSTANT)
    Q_PROPERTY(tavelko::SyncSheetsTexts* syncSheets READ syncSheetsObject CONSTANT)
    Q_PROPERTY(tavelko::PcApprovalTexts* pcApproval READ pcApprovalObject CONSTANT)
    Q_PROPERTY(tavelko::SignedInTexts* signedIn READ signedInObject CONSTANT)
    Q_PROPERTY(tavelko::SyncStatusTexts* syncStatus READ syncStatusObject CONSTANT)
    Q_PROPERTY(tavelko::HandoverTexts* handover READ handoverObject CONSTANT)
    Q_PROPERTY(tavelko::HistoryTexts* history READ historyObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonLiveTexts* salespersonLive READ salespersonLiveObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonComposeTexts* salespersonCompose READ salespersonComposeObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonOrdersTexts* salespersonOrders READ salespersonOrdersObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonCardsTexts* salespersonCards READ salespersonCardsObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonSetupTexts* salespersonSetup READ salespersonSetupObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonDigestsTexts* salespersonDigests READ salespersonDigestsObject CONSTANT)
    Q_PROPERTY(tavelko::SalespersonSignupTexts* salespersonSignup READ salespersonSignupObject CONSTANT)
    Q_MOC_INCLUDE("l10n/texts/common_texts.h")
    Q_MOC_INCLUDE("l10n/texts/refusals_texts.h")
    Q_MOC_INCLUDE("l10n/texts/refused_events_texts.h")
    Q_MOC_INCLUDE("l10n/texts/shell_texts.h")
    Q_MOC_INCLUDE("l10n/texts/sign_in_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_state_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_search_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_products_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_bill_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_checkout_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_screen_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_pages_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_upi_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_upiset_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_discovery_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_owner_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_header_texts.h")
    Q_MOC_INCLUDE("l10n/texts/billing_scanned_texts.h")
    Q_MOC_INCLUDE("l10n/texts/mirrors_texts.h")
    Q_MOC_INCLUDE("l10n/texts/reports_texts.h")
    Q_MOC_INCLUDE("l10n/texts/reports_screen_texts.h")
    Q_MOC_INCLUDE("l10n/texts/catadmin_texts.h")
    Q_MOC_INCLUDE("l10n/texts/catitem_texts.h")
    Q_MOC_INCLUDE("l10n/texts/catstock_texts.h")
    Q_MOC_INCLUDE("l10n/texts/lan_texts.h")
    Q_MOC_INCLUDE("l10n/texts/phone_texts.h")
    Q_MOC_INCLUDE("l10n/texts/connect_texts.h")
    Q_MOC_INCLUDE("l10n/texts/restock_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_feed_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_overview_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_pages_texts.h")
    Q_MOC_INCLUDE("l10n/texts/counters_texts.h")
    Q_MOC_INCLUDE("l10n/texts/shift_texts.h")
    Q_MOC_INCLUDE("l10n/texts/sync_sheets_texts.h")
    Q_MOC_INCLUDE("l10n/texts/pc_approval_texts.h")
    Q_MOC_INCLUDE("l10n/texts/signed_in_texts.h")
    Q_MOC_INCLUDE("l10n/texts/sync_status_texts.h")
    Q_MOC_INCLUDE("l10n/texts/handover_texts.h")
    Q_MOC_INCLUDE("l10n/texts/history_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_live_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_compose_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_orders_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_cards_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_setup_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_digests_texts.h")
    Q_MOC_INCLUDE("l10n/texts/salesperson_signup_texts.h")
public:
    AppLanguage language() const { return language_; }
    QString localeName() const { return appLanguageCode(language()); }
    Q_INVOKABLE bool pluralIsOne(qint64 count) const { return tavelko::pluralIsOne(language(), count); }
    // Every area's set, for a text looked up by its name.
    const QList<TextArea*>& areas() const { return areas_; }

    const CommonTexts& common() const { return *common_; }
    const RefusalsTexts& refusals() const { return *refusals_; }
    const RefusedEventsTexts& refusedEvents() const { return *refusedEvents_; }
    const ShellTexts& shell() const { return *shell_; }
    const SignInTexts& signIn() const { return *signIn_; }
    const BillingStateTexts& billingState() const { return *billingState_; }
    const BillingSearchTexts& billingSearch() const { return *billingSearch_; }
    const BillingProductsTexts& billingProducts() const { return *billingProducts_; }
    const BillingBillTexts& billingBill() const { return *billingBill_; }
    const BillingCheckoutTexts& billingCheckout() const { return *billingCheckout_; }
    const BillingScreenTexts& billingScreen() const { return *billingScreen_; }
    const BillingPagesTexts& billingPages() const { return *billingPages_; }
    const BillingUpiTexts& billingUpi() const { return *billingUpi_; }
    const BillingUpiSetTexts& billingUpiSet() const { return *billingUpiSet_; }
    const BillingDiscoveryTexts& billingDiscovery() const { return *billingDiscovery_; }
    const BillingOwnerTexts& billingOwner() const { return *billingOwner_; }
    const BillingHeaderTexts& billingHeader() const { return *billingHeader_; }
    const BillingScannedTexts& billingScanned() const { return *billingScanned_; }
    const MirrorsTexts& mirrors() const { return *mirrors_; }
    const ReportsTexts& reports() const { return *reports_; }
    const ReportsScreenTexts& reportsScreen() const { return *reportsScreen_; }
    const CatAdminTexts& catAdmin() const { return *catAdmin_; }
    const CatItemTexts& catItem() const { return *catItem_; }
    const CatStockTexts& catStock() const { return *catStock_; }
    const LanTexts& lan() const { return *lan_; }
    const PhoneTexts& phone() const { return *phone_; }
    const ConnectTexts& connect() const { return *connect_; }
    const RestockTexts& restock() const { return *restock_; }
    const SalespersonFeedTexts& salespersonFeed() const { return *salespersonFeed_; }
    const SalespersonOverviewTexts& salespersonOverview() const { return *salespersonOverview_; }
    const SalespersonPagesTexts& salespersonPages() const { return *salespersonPages_; }
    const CountersTexts& counters() const { return *counters_; }
    const ShiftTexts& shift() const { return *shift_; }
    const SyncSheetsTexts& syncSheets() const { return *syncSheets_; }
    const PcApprovalTexts& pcApproval() const { return *pcApproval_; }
    const SignedInTexts& signedIn() const { return *signedIn_; }
    const SyncStatusTexts& syncStatus() const { return *syncStatus_; }
    const HandoverTexts& handover() const { return *handover_; }
    const HistoryTexts& history() const { return *history_; }
    const SalespersonLiveTexts& salespersonLive() const { return *salespersonLive_; }
    const SalespersonComposeTexts& salespersonCompose() const { return *salespersonCompose_; }
    const SalespersonOrdersTexts& salespersonOrders() const { return *salespersonOrders_; }
    const SalespersonCardsTexts& salespersonCards() const { return *salespersonCards_; }
    const SalespersonSetupTexts& salespersonSetup() const { return *salespersonSetup_; }
    const SalespersonDigestsTexts& salespersonDigests() const { return *salespersonDigests_; }
    const SalespersonSignupTexts& salespersonSignup() const { return *salespersonSignup_; }

protected:
    AppLocalizations(AppLanguage language, QObject* parent);

private:
    CommonTexts* commonObject() const { return common_; }
    RefusalsTexts* refusalsObject() const { return refusals_; }
    RefusedEventsTexts* refusedEventsObject() const { return refusedEvents_; }
    ShellTexts* shellObject() const { return shell_; }
    SignInTexts* signInObject() const { return signIn_; }
    BillingStateTexts* billingStateObject() const { return billingState_; }
    BillingSearchTexts* billingSearchObject() const { return billingSearch_; }
    BillingProductsTexts* billingProductsObject() const { return billingProducts_; }
    BillingBillTexts* billingBillObject() const { return billingBill_; }
    BillingCheckoutTexts* billingCheckoutObject() const { return billingCheckout_; }
    BillingScreenTexts* billingScreenObject() const { return billingScreen_; }
    BillingPagesTexts* billingPagesObject() const { return billingPages_; }
    BillingUpiTexts* billingUpiObject() const { return billingUpi_; }
    BillingUpiSetTexts* billingUpiSetObject() const { return billingUpiSet_; }
    BillingDiscoveryTexts* billingDiscoveryObject() const { return billingDiscovery_; }
    BillingOwnerTexts* billingOwnerObject() const { return billingOwner_; }
    BillingHeaderTexts* billingHeaderObject() const { return billingHeader_; }
    BillingScannedTexts* billingScannedObject() const { return billingScanned_; }
    MirrorsTexts* mirrorsObject() const { return mirrors_; }
    ReportsTexts* reportsObject() const { return reports_; }
    ReportsScreenTexts* reportsScreenObject() const { return reportsScreen_; }
    CatAdminTexts* catAdminObject() const { return catAdmin_; }
    CatItemTexts* catItemObject() const { return catItem_; }
    CatStockTexts* catStockObject() const { return catStock_; }
    LanTexts* lanObject() const { return lan_; }
    PhoneTexts* phoneObject() const { return phone_; }
    ConnectTexts* connectObject() const { return connect_; }
    RestockTexts* restockObject() const { return restock_; }
    SalespersonFeedTexts* salespersonFeedObject() const { return salespersonFeed_; }
    SalespersonOverviewTexts* salespersonOverviewObject() const { return salespersonOverview_; }
    SalespersonPagesTexts* salespersonPagesObject() const { return salespersonPages_; }
    CountersTexts* countersObject() const { return counters_; }
    ShiftTexts* shiftObject() const { return shift_; }
    SyncSheetsTexts* syncSheetsObject() const { return syncSheets_; }
    PcApprovalTexts* pcApprovalObject() const { return pcApproval_; }
    SignedInTexts* signedInObject() const { return signedIn_; }
    SyncStatusTexts* syncStatusObject() const { return syncStatus_; }
    HandoverTexts* handoverObject() const { return handover_; }
    HistoryTexts* historyObject() const { return history_; }
    SalespersonLiveTexts* salespersonLiveObject() const { return salespersonLive_; }
    SalespersonComposeTexts* salespersonComposeObject() const { return salespersonCompose_; }
    SalespersonOrdersTexts* salespersonOrdersObject() const { return salespersonOrders_; }
    SalespersonCardsTexts* salespersonCardsObject() const { return salespersonCards_; }
    SalespersonSetupTexts* salespersonSetupObject() const { return salespersonSetup_; }
    SalespersonDigestsTexts* salespersonDigestsObject() const { return salespersonDigests_; }
    SalespersonSignupTexts* salespersonSignupObject() const { return salespersonSignup_; }

    AppLanguage language_;
    QList<TextArea*> areas_;
    CommonTexts* common_ = nullptr;
    RefusalsTexts* refusals_ = nullptr;
    RefusedEventsTexts* refusedEvents_ = nullptr;
    ShellTexts* shell_ = nullptr;
    SignInTexts* signIn_ = nullptr;
    BillingStateTexts* billingState_ = nullptr;
    BillingSearchTexts* billingSearch_ = nullptr;
    BillingProductsTexts* billingProducts_ = nullptr;
    BillingBillTexts* billingBill_ = nullptr;
    BillingCheckoutTexts* billingCheckout_ = nullptr;
    BillingScreenTexts* billingScreen_ = nullptr;
    BillingPagesTexts* billingPages_ = nullptr;
    BillingUpiTexts* billingUpi_ = nullptr;
    BillingUpiSetTexts* billingUpiSet_ = nullptr;
    BillingDiscoveryTexts* billingDiscovery_ = nullptr;
    BillingOwnerTexts* billingOwner_ = nullptr;
    BillingHeaderTexts* billingHeader_ = nullptr;
    BillingScannedTexts* billingScanned_ = nullptr;
    MirrorsTexts* mirrors_ = nullptr;
    ReportsTexts* reports_ = nullptr;
    ReportsScreenTexts* reportsScreen_ = nullptr;
    CatAdminTexts* catAdmin_ = nullptr;
    CatItemTexts* catItem_ = nullptr;
    CatStockTexts* catStock_ = nullptr;
    LanTexts* lan_ = nullptr;
    PhoneTexts* phone_ = nullptr;
    ConnectTexts* connect_ = nullptr;
    RestockTexts* restock_ = nullptr;
    SalespersonFeedTexts* salespersonFeed_ = nullptr;
    SalespersonOverviewTexts* salespersonOverview_ = nullptr;
    SalespersonPagesTexts* salespersonPages_ = nullptr;
    CountersTexts* counters_ = nullptr;
    ShiftTexts* shift_ = nullptr;
    SyncSheetsTexts* syncSheets_ = nullptr;
    PcApprovalTexts* pcApproval_ = nullptr;
    SignedInTexts* signedIn_ = nullptr;
    SyncStatusTexts* syncStatus_ = nullptr;
    HandoverTexts* handover_ = nullptr;
    HistoryTexts* history_ = nullptr;
    SalespersonLiveTexts* salespersonLive_ = nullptr;
    SalespersonComposeTexts* salespersonCompose_ = nullptr;
    SalespersonOrdersTexts* salespersonOrders_ = nullptr;
    SalespersonCardsTexts* salespersonCards_ = nullptr;
    SalespersonSetupTexts* salespersonSetup_ = nullptr;
    SalespersonDigestsTexts* salespersonDigests_ = nullptr;
    SalespersonSignupTexts* salespersonSignup_ = nullptr;
};

class AppLocalizationsEn : public AppLocalizations {
    Q_OBJECT
public:
    explicit AppLocalizationsEn(QObject* parent = nullptr) : AppLocalizations(AppLanguage::En, parent) {}
};

class AppLocalizationsHi : public AppLocalizations {
    Q_OBJECT
public:
    explicit AppLocalizationsHi(QObject* parent = nullptr) : AppLocalizations(AppLanguage::Hi, parent) {}
};

class AppLocalizationsKn : public AppLocalizations {
    Q_OBJECT
public:
    explicit AppLocalizationsKn(QObject* parent = nullptr) : AppLocalizations(AppLanguage::Kn, parent) {}
};

// The one text set of each language, for the life of the process.
const AppLocalizations& lookupAppLocalizations(AppLanguage language);
// The English set, for code that has no language in scope.
const AppLocalizations& englishTexts();

}  // namespace tavelko
