import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Decline this offer?": the offer's summary and the four reasons; Decline closes with the
// chosen reason and is off until one is chosen; Not now or any other way closes with none.
Rectangle {
    id: dialog
    objectName: "decline-dialog"
    property int pageId: -1
    property string amount: ""
    property string salespersonName: ""
    // The page host's Enter; off until a reason is chosen.
    readonly property Item defaultButton: declineButton

    readonly property real maxHeight: parent ? parent.height - 48 : 560
    width: Math.min(parent ? parent.width - 48 : 480, 480)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    DeclineReasonDialogModel {
        id: decline
        texts: L10n.texts
        amount: dialog.amount
        salespersonName: dialog.salespersonName
    }
    PageStackModel { id: pages }
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 14
        Text {
            objectName: "decline-title"
            Layout.fillWidth: true
            text: L10n.texts.restock.rsDeclineTitle()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            objectName: "decline-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: content.implicitHeight
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ColumnLayout {
                id: content
                width: parent.width
                spacing: 10
                Text {
                    objectName: "decline-summary"
                    Layout.fillWidth: true
                    text: decline.summary
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
                Text {
                    Layout.fillWidth: true
                    text: L10n.texts.restock.rsDeclineWhy()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.family: TextScale.bodyMedium.family
                    font.pixelSize: TextScale.bodyMedium.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                // The reasons sit in a plain column: a Repeater straight in a Qt Quick layout
                // crashes when its model changes.
                Column {
                    Layout.fillWidth: true
                    spacing: 10
                    Repeater {
                        model: decline.choices
                        delegate: AppRadioButton {
                            required property var modelData
                            objectName: modelData.key
                            width: parent ? parent.width : 0
                            text: modelData.label
                            checked: modelData.selected
                            onClicked: decline.select(modelData.code)
                        }
                    }
                }
                Text {
                    objectName: "decline-privacy"
                    Layout.fillWidth: true
                    text: L10n.texts.restock.rsDeclinePrivacy()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.textSecondary
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "offer-confirm-cancel"
                text: L10n.texts.restock.rsNotNow()
                onClicked: pages.close(dialog.pageId)
            }
            FilledButton {
                id: declineButton
                objectName: "offer-confirm-yes"
                enabled: decline.canConfirm
                text: L10n.texts.restock.rsDecline()
                onClicked: pages.close(dialog.pageId, decline.selectedCode)
            }
        }
    }
}
