import QtQuick
import Tavelko.App

// The short owner badge of compact tiles.
Rectangle {
    objectName: "owner-only-badge"
    implicitWidth: label.implicitWidth + 10
    implicitHeight: label.implicitHeight + 4
    radius: 6
    color: Theme.disabledGround
    Text {
        id: label
        anchors.centerIn: parent
        text: L10n.texts.reports.rkOwnerShort()
        textFormat: Text.PlainText
        font.family: TextScale.bodyMedium.family
        font.pixelSize: Math.round(11 * TextScale.factor)
        color: Theme.textSecondary
    }
}
