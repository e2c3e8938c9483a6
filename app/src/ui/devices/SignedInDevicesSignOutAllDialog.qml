import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// "Sign out from all devices": "Sign out everywhere" answers {"removeCounters"}, with the
// check box's value when the counters are offered; Cancel or any other way of closing
// answers nothing. The content scrolls on a short window.
Rectangle {
    id: dialog
    objectName: "devices-all-dialog"
    property int pageId: -1
    property bool offerCounters: true
    // The page host's Enter.
    readonly property Item defaultButton: confirmButton

    readonly property real maxHeight: parent ? parent.height - 48 : 520
    width: Math.min(parent ? parent.width - 48 : 500, 500)
    height: Math.min(maxHeight, column.implicitHeight + 48)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    MouseArea { anchors.fill: parent }

    ColumnLayout {
        id: column
        anchors { fill: parent; margins: 24 }
        spacing: 16
        Text {
            objectName: "devices-all-title"
            Layout.fillWidth: true
            text: L10n.texts.signedIn.sdSignOutAll()
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            objectName: "devices-all-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: content.implicitHeight
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}
            ColumnLayout {
                id: content
                width: parent.width
                spacing: 12
                Text {
                    objectName: "devices-all-body"
                    Layout.fillWidth: true
                    text: dialog.offerCounters ? L10n.texts.signedIn.sdAllBody() : L10n.texts.signedIn.sdAllBodySeller()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                AppCheckBox {
                    id: removeBox
                    objectName: "devices-remove-counters"
                    visible: dialog.offerCounters
                    Layout.fillWidth: true
                    checked: false
                    font: TextScale.bodyMedium
                    text: L10n.texts.signedIn.sdRemoveCounters()
                    contentItem: Text {
                        leftPadding: removeBox.indicator.width + removeBox.spacing
                        horizontalAlignment: Text.AlignLeft
                        text: removeBox.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: removeBox.font
                        color: Theme.text
                        verticalAlignment: Text.AlignVCenter
                    }
                }
                Text {
                    objectName: "devices-remove-warning"
                    visible: dialog.offerCounters
                    Layout.fillWidth: true
                    text: L10n.texts.signedIn.sdRemoveWarning()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodySmall
                    color: Theme.error
                }
            }
        }
        Flow {
            Layout.fillWidth: true
            layoutDirection: Qt.RightToLeft
            spacing: 8
            FilledButton {
                id: confirmButton
                objectName: "devices-all-confirm"
                text: L10n.texts.signedIn.sdAllConfirm()
                onClicked: pages.close(dialog.pageId, { "removeCounters": dialog.offerCounters && removeBox.checked })
            }
            TextButton {
                objectName: "devices-all-cancel"
                text: L10n.texts.signedIn.sdCancel()
                onClicked: pages.close(dialog.pageId)
            }
        }
    }
}
