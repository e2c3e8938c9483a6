import QtQuick
import QtQuick.Controls
import Tavelko.App

// Customers finding the shop: the customer-search switch and the shop's location, saved
// through the shop's discovery settings. Shown as a bottom sheet; closes with true after a
// save.
Item {
    id: root
    objectName: "customer-search-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    // Room for the on-screen keyboard under the content.
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    implicitHeight: content.implicitHeight + 16 + keyboardHeight

    PageStackModel { id: pages }
    CustomerSearchSheetModel {
        id: sheet
        texts: L10n.texts
        onSaved: pages.close(root.pageId, true)
    }
    Component.onCompleted: sheet.load()

    Flickable {
        id: scroller
        objectName: "customer-search-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: content.implicitHeight + 16 + root.keyboardHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { }

        Column {
            id: content
            x: 16
            width: scroller.width - 32
            spacing: 12

            Text {
                objectName: "customer-search-title"
                width: parent.width
                text: L10n.texts.billingDiscovery.csSearchTitle()
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "customer-search-explainer"
                width: parent.width
                text: L10n.texts.billingDiscovery.csSearchExplainer()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Column {
                width: parent.width
                spacing: 0
                AppSwitch {
                    objectName: "customer-search-switch"
                    width: parent.width
                    leftPadding: 0
                    rightPadding: 0
                    text: L10n.texts.signIn.csVisibleSwitch()
                    checked: sheet.discoverable
                    enabled: sheet.switchEnabled
                    onToggled: sheet.discoverable = checked
                }
                Text {
                    objectName: "customer-search-switch-line"
                    width: parent.width
                    text: L10n.texts.billingDiscovery.csSearchSwitchLine()
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
            }
            Text {
                objectName: "customer-search-not-live"
                width: parent.width
                text: L10n.texts.billingDiscovery.csSearchNotLive()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Column {
                width: parent.width
                spacing: 4
                Text {
                    text: L10n.texts.billingDiscovery.csShopLocation()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: sheet.locationError !== "" ? Theme.error : Theme.textSecondary
                }
                TextField {
                    id: field
                    objectName: "customer-location-field"
                    width: parent.width
                    text: sheet.location
                    placeholderText: "28.6448, 77.2167"
                    inputMethodHints: Qt.ImhNoPredictiveText
                    enabled: sheet.fieldEnabled
                    font: TextScale.bodyLarge
                    background: Rectangle {
                        radius: 10
                        color: field.enabled ? Theme.surface : Theme.disabledGround
                        border.width: field.activeFocus ? 2 : 1
                        border.color: sheet.locationError !== "" ? Theme.error
                                      : field.activeFocus ? Theme.brand : Theme.border
                    }
                    onTextEdited: sheet.location = text
                }
                Text {
                    objectName: "customer-location-help"
                    width: parent.width
                    text: L10n.texts.billingDiscovery.csSearchLocationHelp()
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                    maximumLineCount: 8
                    elide: Text.ElideRight
                }
                Text {
                    objectName: "customer-location-field-error"
                    width: parent.width
                    visible: sheet.locationError !== ""
                    text: sheet.locationError
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.error
                    wrapMode: Text.Wrap
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }

            UseCurrentLocation {
                width: parent.width
                target: sheet
                targetProperty: "location"
                controlEnabled: sheet.currentLocationEnabled
                onBusy: working => sheet.locating = working
                onFilled: sheet.locationFilled()
            }

            Column {
                width: parent.width
                visible: sheet.savedNoteShown
                spacing: 4
                Text {
                    objectName: "customer-location-saved-note"
                    width: parent.width
                    text: sheet.savedNote
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                TextButton {
                    objectName: "customer-location-remove-saved"
                    width: Math.min(implicitWidth, parent.width)
                    wrap: true
                    leftPadding: 0
                    text: sheet.savedNoteButton
                    enabled: sheet.switchEnabled
                    onClicked: sheet.toggleRemoveSavedLocation()
                }
            }

            TextButton {
                objectName: "customer-location-clear"
                width: Math.min(implicitWidth, parent.width)
                leftPadding: 0
                text: L10n.texts.billingDiscovery.csClearLocation()
                enabled: sheet.clearEnabled
                onClicked: sheet.clearLocation()
            }

            Text {
                objectName: "customer-search-error"
                width: parent.width
                visible: sheet.refusal !== ""
                text: sheet.refusal
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "customer-search-refused"
                width: parent.width
                visible: sheet.refused
                text: L10n.texts.billingDiscovery.csSearchRefused()
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: TextScale.bodyMedium.pixelSize
                font.weight: Font.DemiBold
                color: Theme.error
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "customer-search-pending"
                width: parent.width
                visible: sheet.unsent
                text: L10n.texts.billingDiscovery.csSearchPending()
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: TextScale.bodyMedium.pixelSize
                font.weight: Font.DemiBold
                color: Theme.tertiary
                wrapMode: Text.Wrap
            }

            FilledButton {
                objectName: "customer-search-save"
                width: parent.width
                text: L10n.texts.billingUpiSet.usSave()
                enabled: sheet.saveEnabled
                onClicked: sheet.save()
            }
        }
    }
}
