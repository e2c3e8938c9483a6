import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One history entry: the bill number, its time, items and payment, where it stands and
// the amount; a readable bill opens its page.
ItemDelegate {
    id: row
    required property string entryKey
    required property string title
    required property string line
    required property string amount
    required property int syncState
    required property bool opens
    required property int index
    signal openRequested(string entryKey)

    objectName: "sale-" + entryKey
    padding: 0
    hoverEnabled: opens
    onClicked: if (row.opens) row.openRequested(row.entryKey)

    background: Rectangle {
        color: row.down && row.opens ? Theme.selectedGround : Theme.surface
        Rectangle {
            visible: row.index > 0
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: Theme.divider
        }
    }
    contentItem: RowLayout {
        spacing: 12
        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            spacing: 3
            Text {
                objectName: "sale-title-" + row.entryKey
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.family: TextScale.titleSmall.family
                font.pixelSize: TextScale.titleSmall.pixelSize
                font.weight: Font.DemiBold
                color: Theme.text
            }
            Text {
                objectName: "sale-line-" + row.entryKey
                Layout.fillWidth: true
                text: row.line
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
            SyncBadge {
                objectName: "sale-badge-" + row.entryKey
                Layout.fillWidth: true
                syncState: row.syncState
            }
        }
        Text {
            objectName: "sale-amount-" + row.entryKey
            visible: row.amount !== ""
            Layout.rightMargin: 16
            text: row.amount
            textFormat: Text.PlainText
            font.family: TextScale.titleMedium.family
            font.pixelSize: TextScale.titleMedium.pixelSize
            font.weight: Font.Bold
            color: Theme.text
        }
    }
}
