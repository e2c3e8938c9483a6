import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One device: a computer or phone icon, its name, a muted detail line when there is one,
// and an optional trailing view.
RowLayout {
    id: row
    property bool computer: false
    property string name
    property string detail
    default property alias trailing: trailingHolder.data

    spacing: 12
    MaterialIcon {
        Layout.alignment: Qt.AlignTop
        Layout.topMargin: 2
        name: row.computer ? "computer" : "smartphone"
        color: Theme.textSecondary
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            objectName: row.objectName + "-name"
            Layout.fillWidth: true
            text: row.name
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.titleSmall
            color: Theme.text
        }
        Text {
            objectName: row.objectName + "-detail"
            visible: row.detail !== ""
            Layout.fillWidth: true
            text: row.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodySmall
            color: Theme.textSecondary
        }
    }
    Item {
        id: trailingHolder
        Layout.alignment: Qt.AlignVCenter
        implicitWidth: childrenRect.width
        implicitHeight: childrenRect.height
    }
}
