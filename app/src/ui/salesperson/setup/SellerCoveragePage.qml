import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Your coverage": where the salesperson works, how far around and what they supply,
// loaded from the server and saved to it; the page closes itself after a save.
Rectangle {
    id: page
    objectName: "seller-coverage-page"
    TextScale.cap: 1.3
    property int pageId: -1
    color: Theme.page

    SellerCoveragePageModel {
        id: coverage
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.salespersonSetup.ssCoverageTitle()
            titleLines: 1
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "coverage-loading"
                anchors.centerIn: parent
                visible: coverage.phase === SellerCoveragePageModel.Loading
                running: visible
            }

            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                visible: coverage.phase === SellerCoveragePageModel.Problem
                spacing: 16
                Text {
                    objectName: coverage.phase === SellerCoveragePageModel.Problem ? "coverage-problem" : ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: coverage.problemText
                    textFormat: Text.PlainText
                    font: TextScale.bodyLarge
                    color: Theme.text
                }
                FilledButton {
                    objectName: "coverage-retry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.texts.salespersonPages.spgTryAgain()
                    onClicked: coverage.load()
                }
            }

            PageScroll {
                anchors.fill: parent
                visible: coverage.phase === SellerCoveragePageModel.Form
                maxContentWidth: 520
                spacing: 14

                SellerLocationField {
                    locationSet: coverage.locationSet
                    fieldEnabled: !coverage.saving
                    onPicked: (lat, lng) => coverage.pick(lat, lng)
                    onBusy: working => coverage.locating = working
                }
                SellerRadiusField {
                    radius: coverage.radiusKm
                    fieldEnabled: !coverage.saving
                    onRadiusPicked: km => coverage.radiusKm = km
                }
                Text {
                    objectName: "coverage-supply-note"
                    text: L10n.texts.salespersonSignup.suSupplyIntro()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                SellerCategoryChips {
                    selected: coverage.categories
                    fieldEnabled: !coverage.saving
                    onCategoriesPicked: codes => coverage.categories = codes
                }
                Text {
                    objectName: coverage.phase === SellerCoveragePageModel.Form ? "coverage-problem" : ""
                    visible: coverage.problemText !== ""
                    text: coverage.problemText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
                FilledButton {
                    objectName: "coverage-save"
                    enabled: coverage.ready
                    text: coverage.saving ? L10n.texts.salespersonSetup.ssSaving() : L10n.texts.salespersonSetup.ssSave()
                    onClicked: coverage.save()
                }
            }
        }
    }
}
