import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The camera page that reads QR codes: the live view over the whole page, a close button at
// the top left and a card at the bottom with the hint, or the rejection once a code was
// refused. It closes with the first code its caller accepts.
Rectangle {
    id: page
    objectName: "qr-scan-page"
    property int pageId: -1
    property QtObject accept: null
    property string hintText: ""
    property string rejectedText: ""
    color: "black"

    QrScanPageModel {
        id: scan
        texts: L10n.texts
        pageId: page.pageId
        accept: page.accept
        hintText: page.hintText
        rejectedText: page.rejectedText
    }

    // Where the camera's live view goes; dark while there is none.
    Rectangle {
        objectName: "qrs-camera"
        anchors.fill: parent
        color: "black"
        Text {
            objectName: "qrs-camera-problem"
            visible: scan.cameraProblem !== ""
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 460)
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: scan.cameraProblem
            textFormat: Text.PlainText
            font: TextScale.bodyLarge
            color: "white"
        }
    }

    RoundButton {
        id: closeButton
        objectName: "qrs-close"
        anchors { left: parent.left; top: parent.top; margins: 16 }
        width: 48
        height: 48
        Accessible.name: L10n.texts.pcApproval.qrsClose()
        ToolTip.visible: hovered
        ToolTip.text: L10n.texts.pcApproval.qrsClose()
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: "close"
                size: 24
                color: "white"
            }
            Text {
                // Without the icon font, a plain cross.
                visible: !Theme.iconsAvailable
                anchors.centerIn: parent
                text: "✕"
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: "white"
            }
        }
        background: Rectangle {
            radius: width / 2
            color: closeButton.down ? "#99000000" : "#66000000"
            border.color: "#55FFFFFF"
            border.width: 1
        }
        onClicked: scan.close()
    }

    Rectangle {
        objectName: "qrs-card"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 24 }
        width: Math.min(parent.width - 32, 460)
        implicitHeight: cardText.implicitHeight + 28
        radius: 14
        color: scan.rejected ? Theme.pillGround("red") : Theme.surface
        Behavior on color { ColorAnimation { duration: 200 } }
        Text {
            id: cardText
            objectName: "qrs-card-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: scan.cardText
            textFormat: Text.PlainText
            font.family: TextScale.bodyLarge.family
            font.pixelSize: TextScale.bodyLarge.pixelSize
            font.weight: Font.Bold
            color: scan.rejected ? Theme.pillText("red") : Theme.text
        }
    }
}
