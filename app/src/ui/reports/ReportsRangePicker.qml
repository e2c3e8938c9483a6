import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The custom-date picker: a month at a time, from two years back up to today. "Show"
// answers the picked first and last day; Cancel or any other way answers nothing.
Rectangle {
    id: dialog
    objectName: "range-picker"
    property int pageId: -1
    property string first
    property string last
    property string from
    property string to
    TextScale.cap: 1.3
    readonly property Item defaultButton: showButton

    width: Math.min(parent ? parent.width - 32 : 400, 400)
    height: Math.min(parent ? parent.height - 32 : 560, column.implicitHeight + 40)
    radius: 20
    color: Theme.surface

    PageStackModel { id: pages }
    ReportsRangePickerModel {
        id: picker
        texts: L10n.texts
        first: dialog.first
        last: dialog.last
        initialFrom: dialog.from
        initialTo: dialog.to
    }
    MouseArea { anchors.fill: parent }

    Flickable {
        anchors { fill: parent; margins: 20 }
        contentHeight: column.implicitHeight
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12

            Text {
                Layout.fillWidth: true
                objectName: "range-picker-title"
                text: L10n.texts.reportsScreen.rpTitle()
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8
                TextButton {
                    objectName: "range-picker-earlier"
                    text: "‹"
                    enabled: picker.canEarlier
                    Accessible.name: L10n.texts.reportsScreen.rpEarlier()
                    onClicked: picker.earlier()
                }
                Text {
                    objectName: "range-picker-month"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    text: picker.monthTitle
                    textFormat: Text.PlainText
                    font: TextScale.titleSmall
                    color: Theme.text
                }
                TextButton {
                    objectName: "range-picker-later"
                    text: "›"
                    enabled: picker.canLater
                    Accessible.name: L10n.texts.reportsScreen.rpLater()
                    onClicked: picker.later()
                }
            }
            // A plain Grid: a Qt Quick layout holding a Repeater reaches rebuilt days after they are gone.
            Grid {
                id: grid
                Layout.fillWidth: true
                columns: 7
                rowSpacing: 2
                columnSpacing: 2
                readonly property real cellWidth: Math.floor((width - 6 * columnSpacing) / 7)
                Repeater {
                    model: picker.weekdays
                    delegate: Text {
                        required property string modelData
                        width: grid.cellWidth
                        horizontalAlignment: Text.AlignHCenter
                        text: modelData
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font: TextScale.labelSmall
                        color: Theme.textSecondary
                    }
                }
                Repeater {
                    model: picker.cells
                    delegate: AbstractButton {
                        id: cell
                        required property var modelData
                        objectName: "day-" + modelData.date
                        width: grid.cellWidth
                        height: Math.round(38 * TextScale.factor)
                        enabled: modelData.enabled
                        opacity: modelData.inMonth ? 1 : 0
                        Accessible.name: modelData.date
                        onClicked: picker.tap(modelData.date)
                        background: Rectangle {
                            radius: cell.modelData.picked ? height / 2 : 6
                            color: cell.modelData.picked ? Theme.brandDark
                                 : cell.modelData.between ? Theme.selectedGround : "transparent"
                        }
                        contentItem: Text {
                            text: cell.modelData.day
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font: TextScale.bodyMedium
                            color: cell.modelData.picked ? "white"
                                 : cell.enabled ? Theme.text : Theme.textHint
                        }
                    }
                }
            }
            Text {
                objectName: "range-picker-hint"
                Layout.fillWidth: true
                text: picker.hint
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.text
            }
            Text {
                objectName: "range-picker-limit"
                Layout.fillWidth: true
                text: L10n.texts.reportsScreen.rpUpTo366()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: picker.tooLong ? Theme.error : Theme.textSecondary
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 12
                Item { Layout.fillWidth: true }
                TextButton {
                    objectName: "range-picker-cancel"
                    text: L10n.texts.reportsScreen.rpCancel()
                    onClicked: pages.close(dialog.pageId)
                }
                FilledButton {
                    id: showButton
                    objectName: "range-picker-show"
                    text: L10n.texts.reportsScreen.rpShow()
                    enabled: picker.canShow
                    onClicked: pages.close(dialog.pageId, picker.answer())
                }
            }
        }
    }
}
