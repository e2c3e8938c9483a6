import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The bill card beside the products on the wide layout. From 560 high the lines scroll on
// their own above the form's box (at most 0.6 of the pane and 480); lower, lines and form
// scroll together. The form's finish button stands at the foot, below what scrolls, so it is
// in view whatever the form holds (a split's editor, notes, the lines). A form whose lines
// come and go as the cashier types gets its whole box, so nothing above them moves.
Rectangle {
    id: pane
    objectName: "bill-pane"
    TextScale.cap: 1.3
    readonly property bool tall: height >= 560
    readonly property real formBoxMaxHeight: Math.min(height * 0.6, 480)
    // The form being shown, whose finish button the foot carries.
    readonly property Item form: tall ? (boxSlot.item ? boxSlot.item.form : null)
                                      : (lineList.footerItem ? lineList.footerItem.formSlot.form : null)
    readonly property real footRoom: finishButton.visible ? finishButton.height + 10 : 0

    color: Theme.surface
    radius: 14
    border.color: Theme.cardBorder
    border.width: 1
    clip: true

    BillModel {
        id: billModel
        texts: L10n.texts
    }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
        spacing: 10

        PosCartBadge {
            size: 40
            Layout.alignment: Qt.AlignVCenter
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            Text {
                objectName: "bill-pane-title"
                Layout.fillWidth: true
                text: billModel.title
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
                elide: Text.ElideRight
            }
            Text {
                objectName: "bill-pane-subtitle"
                Layout.fillWidth: true
                text: billModel.subtitle
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                elide: Text.ElideRight
            }
        }
        Button {
            id: clearButton
            objectName: billModel.clearKey
            visible: billModel.hasLines
            Layout.maximumWidth: pane.width * 0.48
            Layout.alignment: Qt.AlignVCenter
            flat: true
            text: billModel.clearLabel
            onClicked: billModel.clear()
            contentItem: RowLayout {
                spacing: 4
                MaterialIcon { name: "delete"; size: 18; color: Theme.error }
                Text {
                    Layout.fillWidth: true
                    text: clearButton.text
                    textFormat: Text.PlainText
                    font: TextScale.labelLarge
                    color: Theme.error
                    elide: Text.ElideRight
                }
            }
            background: Rectangle {
                radius: 10
                color: clearButton.down ? "#FDECEC" : "transparent"
                border.color: Theme.error
                border.width: 1
            }
        }
    }

    Text {
        objectName: "bill-pane-empty"
        visible: !billModel.hasLines
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 16 }
        text: billModel.emptyText
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    ListView {
        id: lineList
        objectName: "bill-pane-lines"
        visible: billModel.hasLines
        anchors {
            left: parent.left
            right: parent.right
            top: header.bottom
            bottom: pane.tall ? formBox.top : parent.bottom
            leftMargin: 14
            rightMargin: 14
            topMargin: 10
            bottomMargin: pane.tall ? 0 : pane.footRoom
        }
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        model: billModel.lines
        spacing: 4
        delegate: BillLineTile {
            width: lineList.width
        }
        footer: pane.tall ? null : togetherFooter
        ScrollBar.vertical: ScrollBar {}
    }

    Component {
        id: togetherFooter
        Column {
            readonly property alias formSlot: togetherSlot
            width: lineList.width
            BillFormSlot {
                id: togetherSlot
                width: parent.width
                bill: billModel
                inDrawer: false
                finishPinned: true
            }
            Item { width: 1; height: 12 }
        }
    }

    Flickable {
        id: formBox
        objectName: "bill-pane-form-box"
        visible: pane.tall && billModel.hasLines
        anchors {
            left: parent.left
            right: parent.right
            bottom: parent.bottom
            margins: 14
            bottomMargin: 14 + pane.footRoom
        }
        // The box and the foot together stay within the form's share of the pane.
        readonly property real room: pane.formBoxMaxHeight - pane.footRoom
        height: visible ? (pane.form && pane.form.keepsItsRoom ? room : Math.min(contentHeight, room)) : 0
        contentHeight: boxSlot.item ? boxSlot.item.implicitHeight : 0
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}
        Loader {
            id: boxSlot
            width: formBox.width
            active: pane.tall
            sourceComponent: BillFormSlot {
                width: formBox.width
                bill: billModel
                inDrawer: false
                finishPinned: true
            }
        }
    }

    PosFinishButton {
        id: finishButton
        objectName: pane.form ? pane.form.finishKey : ""
        visible: billModel.hasLines && pane.form !== null
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 14 }
        label: pane.form ? pane.form.finishLabel : ""
        icon: pane.form ? pane.form.finishIcon : ""
        active: pane.form ? pane.form.finishActive : false
        onTriggered: if (pane.form) pane.form.finish()
    }
}
