import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The dark green header of the main screens: logo, title and subtitle, actions at the end
// (a row held to 62 % of the window width and scaled down to fit), an optional bottom row.
Rectangle {
    id: band
    objectName: "green-header"
    property string title
    property string subtitle
    property string titleKey: "header-title"
    property string subtitleKey: "header-subtitle"
    // Lines the subtitle may take before it is cut.
    property int subtitleLines: 1
    default property alias actions: actionRow.data
    property Component bottomRow: null
    // Tells the views in the actions that they sit on the green band.
    readonly property bool onGreenBand: true

    color: Theme.brandDark
    implicitHeight: content.implicitHeight + 24

    ColumnLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12; leftMargin: 16; rightMargin: 16 }
        spacing: 12
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            HeaderLogo { size: 40 }
            HeaderTitle {
                Layout.fillWidth: true
                title: band.title
                subtitle: band.subtitle
                titleKey: band.titleKey
                subtitleKey: band.subtitleKey
                subtitleLines: band.subtitleLines
            }
            Item {
                id: actionsBox
                readonly property real limit: band.Window.width > 0 ? band.Window.width * 0.62 : band.width * 0.62
                visible: actionRow.children.length > 0
                implicitWidth: Math.min(actionRow.implicitWidth, limit)
                implicitHeight: actionRow.implicitHeight * scaleBy
                readonly property real scaleBy: actionRow.implicitWidth > limit ? limit / actionRow.implicitWidth : 1
                Row {
                    id: actionRow
                    spacing: 6
                    anchors.right: parent.right
                    transformOrigin: Item.Right
                    scale: actionsBox.scaleBy
                }
            }
        }
        Loader {
            Layout.fillWidth: true
            TextScale.cap: 1.3
            active: band.bottomRow !== null
            visible: active
            sourceComponent: band.bottomRow
        }
    }
}
