import QtQuick
import Tavelko.App

// A text as a QR code square of `side` logical pixels. Callers give it their own key.
Item {
    id: view
    required property string text
    required property real side
    // For screen readers; without one the view is announced as a code to pay by UPI.
    property string label: ""
    readonly property int moduleCount: qr.moduleCount

    width: side
    height: side
    Accessible.role: Accessible.Graphic
    Accessible.name: label !== "" ? label : L10n.texts.common.qrPayLabel()

    QrPainter {
        id: qr
        objectName: view.objectName + "-painter"
        anchors.fill: parent
        text: view.text
        visible: !tooLong
    }
    Text {
        objectName: view.objectName + "-too-long"
        anchors.fill: parent
        visible: qr.tooLong
        text: L10n.texts.common.qrTooLong()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }
}
