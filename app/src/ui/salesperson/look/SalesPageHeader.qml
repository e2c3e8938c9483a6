import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The header of a salesperson page. Wide: the title in large type with the subtitle under
// it and the actions at the right in a wrapping row. Narrow: the shell's green band with the
// same title, subtitle and actions.
Item {
    id: header
    property string title
    property string subtitle
    property string subtitleKey: "header-subtitle"
    // Lines the subtitle may take before it is cut.
    property int subtitleLines: 1
    // The views at the right end; may be empty.
    property list<Item> actions
    property bool wide: false

    implicitHeight: wide ? wideRow.implicitHeight + 32 : band.implicitHeight

    RowLayout {
        id: wideRow
        visible: header.wide
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 16
        Column {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            spacing: 2
            Text {
                objectName: header.wide ? "header-title" : ""
                width: parent.width
                text: header.title
                textFormat: Text.PlainText
                font: TextScale.headlineLarge
                color: Theme.text
                maximumLineCount: 1
                elide: Text.ElideRight
            }
            Text {
                objectName: header.wide ? header.subtitleKey : ""
                visible: header.subtitle !== ""
                width: parent.width
                text: header.subtitle
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: header.subtitleLines > 1 ? Text.Wrap : Text.NoWrap
                maximumLineCount: header.subtitleLines
                elide: Text.ElideRight
            }
        }
        Flow {
            id: wideActions
            objectName: header.wide ? "header-actions" : ""
            visible: header.actions.length > 0
            // As wide as the actions need, wrapping beyond 60 % of the row.
            readonly property real needed: {
                let w = 0
                for (let i = 0; i < children.length; ++i) w += children[i].implicitWidth + (i > 0 ? spacing : 0)
                return w
            }
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: Math.min(needed, wideRow.width * 0.6)
            spacing: 8
        }
    }

    GreenHeaderBand {
        id: band
        visible: !header.wide
        anchors { left: parent.left; right: parent.right; top: parent.top }
        objectName: header.wide ? "" : "green-header"
        title: header.wide ? "" : header.title
        titleKey: header.wide ? "" : "header-title"
        subtitle: header.wide ? "" : header.subtitle
        subtitleKey: header.wide ? "" : header.subtitleKey
        subtitleLines: header.subtitleLines
        Row {
            id: bandActions
            objectName: header.wide ? "" : "header-actions"
            spacing: 6
        }
    }

    // One set of action views, moved to whichever layout shows.
    function place() {
        const holder = header.wide ? wideActions : bandActions
        for (let i = 0; i < header.actions.length; ++i) header.actions[i].parent = holder
    }
    onWideChanged: place()
    onActionsChanged: place()
    Component.onCompleted: place()
}
