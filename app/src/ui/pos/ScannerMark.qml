import QtQuick
import QtQuick.Controls
import Tavelko.App

// The search field's scanner state: a green dot while the field has the focus (a USB
// scanner types into it), grey otherwise; tapping gives the field the focus. Beside it the
// scan button, which does the same while no scan action is given.
Row {
    id: mark
    // The search bar whose field a scanner types into.
    property Item bar: null
    property bool compact: false
    readonly property bool ready: bar !== null && bar.activeFocus
    readonly property string stateText: ready ? L10n.texts.billingHeader.hdScannerReady() : L10n.texts.billingHeader.hdClickToScan()
    spacing: 4

    AbstractButton {
        id: readyMark
        objectName: "scanner-ready"
        anchors.verticalCenter: parent.verticalCenter
        focusPolicy: Qt.NoFocus
        hoverEnabled: true
        implicitHeight: 28
        implicitWidth: markRow.implicitWidth + 16
        Accessible.name: mark.stateText
        ToolTip.visible: mark.compact && hovered
        ToolTip.text: mark.stateText
        onClicked: if (!mark.ready && mark.bar) mark.bar.focusField()
        background: Rectangle {
            radius: height / 2
            color: mark.ready ? Theme.brandLight : Theme.disabledGround
        }
        contentItem: Item {
            Row {
                id: markRow
                anchors.centerIn: parent
                spacing: 6
                Rectangle {
                    objectName: "scanner-dot"
                    width: 8
                    height: 8
                    radius: 4
                    anchors.verticalCenter: parent.verticalCenter
                    color: mark.ready ? Theme.brand : Theme.textSecondary
                }
                Text {
                    objectName: "scanner-text"
                    visible: !mark.compact
                    anchors.verticalCenter: parent.verticalCenter
                    text: mark.stateText
                    textFormat: Text.PlainText
                    maximumLineCount: 1
                    font: TextScale.labelSmall
                    color: mark.ready ? Theme.brand : Theme.textSecondary
                }
            }
        }
    }

    ToolButton {
        id: scanButton
        objectName: "top-scan"
        anchors.verticalCenter: parent.verticalCenter
        width: 36
        height: 36
        focusPolicy: Qt.NoFocus
        ToolTip.visible: hovered
        ToolTip.text: L10n.texts.billingHeader.hdClickToScan()
        Accessible.name: L10n.texts.billingHeader.hdClickToScan()
        contentItem: MaterialIcon { name: "qr_code_scanner"; size: 22 }
        background: Rectangle {
            radius: 18
            color: scanButton.hovered || scanButton.down ? Theme.page : "transparent"
        }
        onClicked: if (mark.bar) mark.bar.focusField()
    }
}
