import QtQuick
import QtQuick.Controls
import Tavelko.App

// The salesperson's selfie: taken with the camera and shown; a device without a camera
// says so and offers nothing else.
Column {
    id: field
    // The selfie as the parent holds it; empty when none is taken.
    property var selfie
    property bool fieldEnabled: true
    signal taken(var jpeg)
    spacing: 10

    SellerSelfieFieldModel {
        id: camera
        texts: L10n.texts
        enabled: field.fieldEnabled
        onTaken: jpeg => field.taken(jpeg)
    }
    readonly property string source: camera.imageSource(field.selfie)

    Text {
        objectName: "selfie-no-camera"
        width: field.width
        visible: camera.cameraKnown && !camera.hasCamera
        text: L10n.texts.salespersonSignup.suNoCamera()
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Rectangle {
        objectName: "selfie-preview"
        visible: camera.hasCamera && field.source !== ""
        width: Math.min(field.width, 200)
        height: width
        radius: 14
        color: Theme.disabledGround
        clip: true
        Image {
            anchors.fill: parent
            source: field.source
            fillMode: Image.PreserveAspectCrop
            asynchronous: false
        }
    }
    Text {
        objectName: "selfie-taken"
        width: field.width
        visible: camera.hasCamera && field.source !== ""
        text: L10n.texts.salespersonSignup.suSelfieTaken()
        textFormat: Text.PlainText
        font: TextScale.labelLarge
        color: Theme.brand
        wrapMode: Text.Wrap
    }
    OutlinedButton {
        objectName: "take-selfie"
        visible: camera.hasCamera
        width: Math.min(implicitWidth, field.width)
        enabled: camera.enabled && !camera.taking
        text: field.source !== "" ? L10n.texts.salespersonSignup.suRetakeSelfie()
                                  : L10n.texts.salespersonSignup.suTakeSelfie()
        onClicked: camera.take()
    }
    Text {
        objectName: "selfie-note"
        width: field.width
        visible: camera.hasCamera
        text: camera.note
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
