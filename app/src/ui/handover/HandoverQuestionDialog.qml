import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The question before a cart goes: taking a sent cart back ("takeBack") or rejecting a
// waiting one ("reject"). Keep answers false, the filled button true, any other way nothing.
Rectangle {
    id: dialog
    TextScale.cap: 1.3
    objectName: "handover-question-dialog"
    property int pageId: -1
    property string question: "takeBack"
    // The cart's token label, or its bill number; another device's text.
    property string label: ""
    readonly property bool takeBack: question === "takeBack"
    readonly property Item defaultButton: yesButton

    readonly property real maxHeight: parent ? parent.height - 48 : 480
    width: Math.min(parent ? parent.width - 48 : 440, 440)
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
            objectName: "handover-question-title"
            Layout.fillWidth: true
            text: dialog.takeBack ? L10n.texts.handover.tbTitle(dialog.label) : L10n.texts.handover.rjTitle(dialog.label)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleLarge
            color: Theme.text
        }
        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: bodyText.implicitHeight
            contentHeight: bodyText.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Text {
                id: bodyText
                objectName: "handover-question-text"
                width: parent.width
                text: dialog.takeBack ? L10n.texts.handover.tbText() : L10n.texts.handover.rjText()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: 8
            TextButton {
                objectName: "handover-question-keep"
                text: L10n.texts.handover.keep()
                onClicked: pages.close(dialog.pageId, false)
            }
            FilledButton {
                id: yesButton
                objectName: dialog.takeBack ? "take-back-confirm" : "reject-confirm"
                text: dialog.takeBack ? L10n.texts.handover.scTakeBack() : L10n.texts.handover.ibReject()
                onClicked: pages.close(dialog.pageId, true)
            }
        }
    }
}
