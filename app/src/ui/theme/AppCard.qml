import QtQuick
import QtQuick.Layouts
import Tavelko.App

// A white card with a light grey border; an optional header row of a title and a trailing
// view, then the body. Padding depends on whether the window is at least 600 wide.
Rectangle {
    id: card
    property string title
    property Component trailing: null
    default property alias body: bodyHolder.data
    property real wideHorizontalPadding: 20
    property real wideVerticalPadding: 18
    property real narrowHorizontalPadding: 14
    property real narrowVerticalPadding: 12
    readonly property bool wide: Window.width >= 600
    readonly property bool hasHeader: title !== "" || trailing !== null

    color: Theme.surface
    radius: 14
    border.color: Theme.divider
    border.width: 1
    implicitHeight: column.implicitHeight + 2 * (wide ? wideVerticalPadding : narrowVerticalPadding)

    ColumnLayout {
        id: column
        anchors {
            fill: parent
            leftMargin: card.wide ? card.wideHorizontalPadding : card.narrowHorizontalPadding
            rightMargin: card.wide ? card.wideHorizontalPadding : card.narrowHorizontalPadding
            topMargin: card.wide ? card.wideVerticalPadding : card.narrowVerticalPadding
            bottomMargin: card.wide ? card.wideVerticalPadding : card.narrowVerticalPadding
        }
        spacing: 12
        RowLayout {
            objectName: "app-card-header"
            visible: card.hasHeader
            Layout.fillWidth: true
            spacing: 12
            Text {
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
                elide: Text.ElideRight
            }
            Loader {
                active: card.trailing !== null
                sourceComponent: card.trailing
            }
        }
        Item {
            id: bodyHolder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
    }
}
