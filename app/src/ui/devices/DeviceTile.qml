import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// One device of the counters list: its counter code in a round badge, its name, what it is
// and when it was last seen; an active cashier or helper has a remove button. A removed
// device is drawn muted.
Item {
    id: tile
    required property string deviceId
    required property string counterCode
    required property string name
    required property string subtitle
    required property bool active
    required property bool removable
    required property int index
    property bool busy: false
    signal removeClicked()

    objectName: "device-" + counterCode
    implicitHeight: row.implicitHeight + 24
    enabled: active

    Rectangle {
        visible: tile.index > 0
        anchors { left: parent.left; right: parent.right; top: parent.top; leftMargin: 16; rightMargin: 16 }
        height: 1
        color: Theme.divider
    }
    RowLayout {
        id: row
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 16; rightMargin: 8 }
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignVCenter
            implicitWidth: Math.max(40, badgeText.implicitWidth + 12)
            implicitHeight: 40
            radius: 20
            color: tile.active ? Theme.brandLight : Theme.disabledGround
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: tile.counterCode
                textFormat: Text.PlainText
                font: TextScale.labelLarge
                color: tile.active ? Theme.brandDark : Theme.textSecondary
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "device-name-" + tile.counterCode
                Layout.fillWidth: true
                text: tile.name
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font: TextScale.titleSmall
                color: tile.active ? Theme.text : Theme.textSecondary
            }
            Text {
                objectName: "device-subtitle-" + tile.counterCode
                Layout.fillWidth: true
                text: tile.subtitle
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: tile.active ? Theme.textSecondary : Theme.textHint
            }
        }
        ToolButton {
            id: removeButton
            objectName: "remove-" + tile.counterCode
            visible: tile.removable
            enabled: !tile.busy
            implicitWidth: 44
            implicitHeight: 44
            ToolTip.visible: hovered
            ToolTip.text: L10n.texts.counters.ctRemoveTip(tile.name)
            Accessible.name: L10n.texts.counters.ctRemoveTip(tile.name)
            contentItem: MaterialIcon {
                name: "delete"
                color: Theme.error
                opacity: removeButton.enabled ? 1 : 0.38
            }
            background: Item {}
            onClicked: tile.removeClicked()
        }
    }
}
