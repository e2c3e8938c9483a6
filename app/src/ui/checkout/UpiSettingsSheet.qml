import QtQuick
import QtQuick.Controls
import Tavelko.App

// The owner's UPI ID and the shop name customers see, with the send state of the last
// change. Shown as a bottom sheet; closes with true after a save.
Item {
    id: root
    objectName: "upi-settings-sheet"
    TextScale.cap: 1.3
    property int pageId: -1
    // Room for the on-screen keyboard under the content, in logical pixels.
    readonly property real keyboardHeight: Qt.inputMethod.visible
                                           ? Qt.inputMethod.keyboardRectangle.height / Math.max(1, Screen.devicePixelRatio)
                                           : 0
    implicitWidth: 560
    implicitHeight: content.implicitHeight + content.y + 16 + keyboardHeight

    UpiSettingsSheetModel {
        id: sheet
        texts: L10n.texts
        pageId: root.pageId
        onReplaceVpa: text => vpaField.text = text
        onReplaceName: (text, cursor) => {
            nameField.text = text
            nameField.cursorPosition = cursor
        }
    }

    component Note: Text {
        property bool strong: false
        property bool small: false
        width: parent ? parent.width : 0
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.family: TextScale.bodyMedium.family
        font.pixelSize: small ? TextScale.bodySmall.pixelSize : TextScale.bodyMedium.pixelSize
        font.weight: strong ? Font.DemiBold : Font.Normal
        color: Theme.textSecondary
    }

    component FieldGround: Rectangle {
        property bool focused: false
        property bool faulty: false
        property bool on: true
        radius: 10
        color: on ? Theme.surface : Theme.disabledGround
        border.width: focused ? 2 : 1
        border.color: faulty ? Theme.error : focused ? Theme.brand : Theme.border
    }

    Flickable {
        id: scroll
        objectName: "upi-settings-scroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: root.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        Column {
            id: content
            x: 16
            y: 4
            width: scroll.width - 32
            spacing: 12

            Text {
                objectName: "upi-settings-title"
                width: parent.width
                text: L10n.texts.billingUpiSet.usTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.titleLarge
                color: Theme.text
            }
            Note {
                objectName: "upi-settings-intro"
                text: L10n.texts.billingUpiSet.usIntro()
            }

            Column {
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    text: L10n.texts.billingUpiSet.usVpaLabel()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.labelMedium
                    color: sheet.vpaError !== "" ? Theme.error : Theme.textSecondary
                }
                TextField {
                    id: vpaField
                    objectName: "upi-vpa-field"
                    width: parent.width
                    enabled: sheet.fieldsEnabled
                    font: TextScale.bodyLarge
                    placeholderText: sheet.vpaHint
                    inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                    onTextEdited: sheet.editVpa(text)
                    background: FieldGround {
                        on: vpaField.enabled
                        focused: vpaField.activeFocus
                        faulty: sheet.vpaError !== ""
                    }
                }
                Text {
                    objectName: "upi-vpa-error"
                    width: parent.width
                    visible: sheet.vpaError !== ""
                    text: sheet.vpaError
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.error
                }
            }

            Column {
                width: parent.width
                spacing: 4
                Text {
                    width: parent.width
                    text: L10n.texts.billingUpiSet.usNameLabel()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.labelMedium
                    color: Theme.textSecondary
                }
                TextField {
                    id: nameField
                    objectName: "upi-name-field"
                    width: parent.width
                    enabled: sheet.fieldsEnabled
                    font: TextScale.bodyLarge
                    inputMethodHints: Qt.ImhNone
                    onTextEdited: sheet.editName(text, cursorPosition)
                    background: FieldGround {
                        on: nameField.enabled
                        focused: nameField.activeFocus
                    }
                }
                Text {
                    objectName: "upi-name-counter"
                    width: parent.width
                    text: sheet.nameCounter
                    textFormat: Text.PlainText
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                    horizontalAlignment: Text.AlignRight
                }
                Note {
                    objectName: "upi-name-help"
                    text: L10n.texts.billingUpiSet.usNameHelp()
                    small: true
                }
            }

            Note {
                objectName: "upi-settings-error"
                visible: sheet.errorText !== ""
                text: sheet.errorText
                color: Theme.error
            }
            Note {
                objectName: "upi-refused"
                visible: sheet.upiRefused
                text: L10n.texts.billingUpiSet.usUpiRefused()
                color: Theme.error
                strong: true
            }
            Note {
                objectName: "upi-name-refused"
                visible: sheet.nameRefused
                text: L10n.texts.billingUpiSet.usNameRefused()
                color: Theme.error
                strong: true
            }
            Note {
                objectName: "upi-pending"
                visible: sheet.unsent
                text: L10n.texts.billingUpiSet.usPending()
                color: Theme.tertiary
                strong: true
            }

            FilledButton {
                objectName: "upi-save"
                width: parent.width
                text: L10n.texts.billingUpiSet.usSave()
                enabled: sheet.canSave
                onClicked: sheet.save()
            }
            Note {
                objectName: "upi-off-hint"
                text: L10n.texts.billingUpiSet.usOffHint()
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }
}
