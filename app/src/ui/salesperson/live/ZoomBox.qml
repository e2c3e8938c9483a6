import QtQuick
import QtQuick.Controls
import Tavelko.App

// Two square buttons on a white panel, plus above minus; a button whose step is not
// offered is greyed and takes no taps.
Rectangle {
    id: box
    property bool canZoomIn: true
    property bool canZoomOut: true
    signal zoomIn
    signal zoomOut

    width: 40
    height: 81
    radius: 10
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    Column {
        anchors.fill: parent
        anchors.margins: 0
        ZoomBoxButton {
            objectName: "map-zoom-in"
            symbol: "add"
            tip: L10n.texts.salespersonFeed.lmZoomIn()
            enabled: box.canZoomIn
            onClicked: box.zoomIn()
        }
        Rectangle {
            width: box.width
            height: 1
            color: Theme.divider
        }
        ZoomBoxButton {
            objectName: "map-zoom-out"
            symbol: "remove"
            tip: L10n.texts.salespersonFeed.lmZoomOut()
            enabled: box.canZoomOut
            onClicked: box.zoomOut()
        }
    }

    component ZoomBoxButton: AbstractButton {
        id: button
        property string symbol
        property string tip
        width: 40
        height: 40
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: tip
        ToolTip.visible: hovered
        ToolTip.delay: 700
        ToolTip.text: tip
        background: Rectangle {
            radius: 10
            color: button.enabled && (button.down || button.hovered) ? Theme.selectedGround : "transparent"
        }
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: button.symbol
                size: 22
                color: button.enabled ? Theme.text : Theme.textHint
            }
            // Without the icon font the sign itself.
            Text {
                visible: !Theme.iconsAvailable
                anchors.centerIn: parent
                text: button.symbol === "add" ? "+" : "−"
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: button.enabled ? Theme.text : Theme.textHint
            }
        }
    }
}
