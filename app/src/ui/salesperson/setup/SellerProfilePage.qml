import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Your details": the name, company and selfie shopkeepers see, loaded from the server and
// saved to it; the page closes itself after a save.
Rectangle {
    id: page
    objectName: "seller-profile-page"
    TextScale.cap: 1.3
    property int pageId: -1
    color: Theme.page

    SellerProfilePageModel {
        id: profile
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.salespersonSetup.ssDetailsTitle()
            titleLines: 1
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "profile-loading"
                anchors.centerIn: parent
                visible: profile.phase === SellerProfilePageModel.Loading
                running: visible
            }

            // The load failed: its sentence and "Try again", nothing of the form.
            Column {
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 520)
                visible: profile.phase === SellerProfilePageModel.Problem
                spacing: 16
                Text {
                    objectName: profile.phase === SellerProfilePageModel.Problem ? "profile-problem" : ""
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: profile.problemText
                    textFormat: Text.PlainText
                    font: TextScale.bodyLarge
                    color: Theme.text
                }
                FilledButton {
                    objectName: "profile-retry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: L10n.texts.salespersonPages.spgTryAgain()
                    onClicked: profile.load()
                }
            }

            PageScroll {
                anchors.fill: parent
                visible: profile.phase === SellerProfilePageModel.Form
                maxContentWidth: 520
                spacing: 14

                CreateShopField {
                    fieldKey: "profile-name-field"
                    label: L10n.texts.salespersonSignup.suName()
                    value: profile.name
                    error: profile.nameError
                    fieldEnabled: !profile.saving
                    onEdited: text => profile.name = text
                }
                CreateShopField {
                    fieldKey: "profile-company-field"
                    label: L10n.texts.salespersonSignup.suCompany()
                    help: L10n.texts.salespersonSignup.suCompanyNote()
                    value: profile.company
                    error: profile.companyError
                    fieldEnabled: !profile.saving
                    onEdited: text => profile.company = text
                }
                SellerSelfieField {
                    selfie: profile.newSelfie
                    fieldEnabled: !profile.saving
                    onTaken: jpeg => profile.takeSelfie(jpeg)
                }
                Text {
                    objectName: "profile-photo-kept"
                    visible: profile.photoKept
                    text: L10n.texts.salespersonSetup.ssPhotoKept()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                Text {
                    objectName: "profile-notice"
                    text: L10n.texts.salespersonSignup.suNotice()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
                Text {
                    objectName: profile.phase === SellerProfilePageModel.Form ? "profile-problem" : ""
                    visible: profile.problemText !== ""
                    text: profile.problemText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
                FilledButton {
                    objectName: "profile-save"
                    enabled: profile.ready
                    text: profile.saving ? L10n.texts.salespersonSetup.ssSaving() : L10n.texts.salespersonSetup.ssSave()
                    onClicked: profile.save()
                }
            }
        }
    }
}
