import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Over the live list: one card for each piece of the seller's setup still missing, each
// opening the page that fills it. No size at all when nothing is asked.
Column {
    id: banner
    objectName: "seller-setup-banner"
    TextScale.cap: 1.2
    spacing: 0

    SellerSetupBannerModel {
        id: setup
        texts: L10n.texts
    }

    SetupCard {
        width: banner.width
        visible: setup.locationCard
        cardKey: "seller-card-location"
        buttonKey: "seller-card-location-button"
        title: L10n.texts.salespersonPages.spgSetupLocationTitle()
        body: L10n.texts.salespersonPages.spgSetupLocationBody()
        buttonLabel: L10n.texts.salespersonPages.spgSetupLocationButton()
        onPressed: setup.openCoverage()
    }
    SetupCard {
        width: banner.width
        visible: setup.profileCard
        cardKey: "seller-card-profile"
        buttonKey: "seller-card-profile-button"
        title: L10n.texts.salespersonPages.spgSetupProfileTitle()
        body: L10n.texts.salespersonPages.spgSetupProfileBody()
        buttonLabel: L10n.texts.salespersonPages.spgSetupProfileButton()
        onPressed: setup.openProfile()
    }
}
