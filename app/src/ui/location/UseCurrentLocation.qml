import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Use my current location": fills a location text with the device's position. `target`
// and `targetProperty` name the text it fills; `busy` tells when it starts and stops
// working, `filled` comes after the text was filled. When no position comes, it says why
// under the button and fills nothing.
Column {
    id: control
    property QtObject target: null
    property string targetProperty: "text"
    property bool controlEnabled: true
    // The salesperson's own location, which has no typed field beside it.
    property bool salesperson: false
    property alias buttonKey: button.objectName
    readonly property bool working: model.working
    signal busy(bool working)
    signal filled()
    spacing: 4

    UseCurrentLocationModel {
        id: model
        texts: L10n.texts
        target: control.target
        targetProperty: control.targetProperty
        enabled: control.controlEnabled
        salesperson: control.salesperson
        onBusy: working => control.busy(working)
        onFilled: control.filled()
    }

    OutlinedButton {
        id: button
        objectName: "use-current-location"
        width: Math.min(implicitWidth, control.width)
        enabled: model.canStart
        text: model.label
        onClicked: model.start()
    }
    Text {
        objectName: button.objectName + "-message"
        width: control.width
        visible: model.message !== ""
        text: model.message
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.error
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
    }
}
