import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A notice box on the signed-in devices screen: a sentence, and an optional filled button
// under it. In the error colours (red) or the neutral ones.
Rectangle {
    id: notice
    property string text
    property bool error: false
    property string buttonText
    property string buttonKey
    property bool buttonEnabled: true
    signal buttonClicked()

    radius: 12
    color: Theme.pillGround(error ? "red" : "grey")
    implicitHeight: column.implicitHeight + 28

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 12
        Text {
            objectName: notice.objectName + "-text"
            Layout.fillWidth: true
            text: notice.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: notice.error ? Theme.pillText("red") : Theme.textSecondary
        }
        FilledButton {
            objectName: notice.buttonKey
            visible: notice.buttonText !== ""
            Layout.maximumWidth: column.width
            text: notice.buttonText
            enabled: notice.buttonEnabled
            onClicked: notice.buttonClicked()
        }
    }
}
