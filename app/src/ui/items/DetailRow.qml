import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One row of the item's details: the label on the left, the value on the right, a thin
// line under it.
ColumnLayout {
    id: row
    property string key
    property string label
    property string value
    property bool alert: false
    property bool last: false
    spacing: 0

    RowLayout {
        Layout.fillWidth: true
        Layout.topMargin: 10
        Layout.bottomMargin: 10
        spacing: 12
        Text {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            text: row.label
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        // The value keeps to the right, a warning sign just before it.
        Item {
            id: valueBox
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            implicitHeight: Math.max(valueText.implicitHeight, alertIcon.height)
            Row {
                anchors.right: parent.right
                spacing: 6
                MaterialIcon {
                    id: alertIcon
                    visible: row.alert
                    anchors.verticalCenter: parent.verticalCenter
                    name: "warning"
                    size: 18
                    color: Theme.error
                }
                Text {
                    id: valueText
                    objectName: row.key
                    width: Math.min(implicitWidth, valueBox.width - (alertIcon.visible ? alertIcon.width + 6 : 0))
                    horizontalAlignment: Text.AlignRight
                    text: row.value
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyLarge
                    color: row.alert ? Theme.error : Theme.text
                }
            }
        }
    }
    Rectangle {
        visible: !row.last
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }
}
