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
            font: Theme.bodyMedium
            color: Theme.textSecondary
        }
        MaterialIcon {
            visible: row.alert
            name: "warning"
            size: 18
            color: Theme.error
        }
        Text {
            objectName: row.key
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            horizontalAlignment: Text.AlignRight
            text: row.value
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: Theme.bodyLarge
            color: row.alert ? Theme.error : Theme.text
        }
    }
    Rectangle {
        visible: !row.last
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.divider
    }
}
