import QtQuick
import QtQuick.Layouts
import Tavelko.App

// One row of the connect dialog's list: a status dot, the device's title with its job chip,
// a detail line under them and an optional button at the end; a thin line below.
Item {
    id: row
    property color dotColor: Theme.brand
    property string title
    property string jobText
    property bool chipMuted: false
    property string detailText
    property string detailKey
    property color detailColor: Theme.textSecondary
    property string buttonText
    property string buttonKey
    property bool buttonEnabled: true
    signal buttonClicked()
    // A narrow row puts its button under the detail line.
    readonly property bool narrow: width < 440

    implicitHeight: content.implicitHeight + 21

    GridLayout {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: 10 }
        columns: row.narrow ? 2 : 3
        columnSpacing: 12
        rowSpacing: 8
        StatusDot {
            Layout.row: 0
            Layout.column: 0
            size: 10
            color: row.dotColor
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 5
        }
        ColumnLayout {
            Layout.row: 0
            Layout.column: 1
            Layout.fillWidth: true
            spacing: 4
            RowLayout {
                id: titleRow
                Layout.fillWidth: true
                spacing: 8
                // The chip keeps its words up to half the row; the title takes what is left.
                Text {
                    Layout.preferredWidth: Math.min(implicitWidth,
                                                    Math.max(40, titleRow.width - chip.Layout.preferredWidth - titleRow.spacing))
                    // A phone's own name: outside text.
                    text: row.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                JobChip {
                    id: chip
                    label: row.jobText
                    muted: row.chipMuted
                    Layout.preferredWidth: Math.min(implicitWidth, titleRow.width / 2)
                }
                Item { Layout.fillWidth: true }
            }
            Text {
                objectName: row.detailKey
                Layout.fillWidth: true
                text: row.detailText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: row.detailColor
            }
        }
        OutlinedButton {
            id: button
            objectName: row.buttonKey
            Layout.row: row.narrow ? 1 : 0
            Layout.column: row.narrow ? 1 : 2
            Layout.maximumWidth: row.narrow ? row.width : Math.max(80, row.width / 3)
            visible: row.buttonText !== ""
            enabled: row.buttonEnabled
            text: row.buttonText
            // A long label wraps rather than being cut.
            contentItem: Text {
                text: button.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font: button.font
                color: button.enabled ? Theme.chipText : Theme.textHint
            }
            onClicked: row.buttonClicked()
        }
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 1
        color: Theme.divider
    }
}
