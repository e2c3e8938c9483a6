import QtQuick
import QtQuick.Controls
import Tavelko.App

// The back arrow of a page's bar: no ground of its own, greyed while it cannot act.
ToolButton {
    id: control
    property color iconColor: Theme.text
    implicitWidth: 44
    implicitHeight: 44
    ToolTip.visible: hovered
    ToolTip.text: L10n.texts.signIn.back()
    Accessible.name: L10n.texts.signIn.back()
    contentItem: MaterialIcon {
        name: "arrow_back"
        color: control.iconColor
        opacity: control.enabled ? 1 : 0.38
    }
    background: Rectangle {
        radius: width / 2
        color: control.iconColor
        opacity: control.down ? 0.16 : control.hovered && control.enabled ? 0.08 : 0
    }
}
