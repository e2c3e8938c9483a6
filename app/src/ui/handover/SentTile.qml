import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One sent cart: its token or bill number, what became of it, and "Take back" while the
// counter has not billed it.
Item {
    id: tile
    required property int index
    required property string billId
    required property string title
    required property string detail
    required property bool canTakeBack
    required property bool busy
    signal takeBackClicked()

    objectName: "sent-" + billId
    implicitHeight: column.implicitHeight + 24

    Rectangle {
        visible: tile.index > 0
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 1
        color: Theme.divider
    }
    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 16 }
        spacing: 4
        Text {
            objectName: "sent-title-" + tile.billId
            Layout.fillWidth: true
            text: tile.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleMedium
            color: Theme.text
        }
        Text {
            objectName: "sent-detail-" + tile.billId
            Layout.fillWidth: true
            text: tile.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        TextButton {
            objectName: "take-back-" + tile.billId
            visible: tile.canTakeBack
            enabled: !tile.busy
            Layout.leftMargin: -12
            text: L10n.texts.handover.scTakeBack()
            onClicked: tile.takeBackClicked()
        }
    }
}
