import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The thin bar along the bottom of the wide layout: whether everything is sent, which counter
// this is, and the phones joined to this PC (those that stopped answering in red). Reports only.
Rectangle {
    id: bar
    objectName: "pc-status-bar"
    readonly property PcStatusBarModel model: barModel

    PcStatusBarModel {
        id: barModel
        texts: L10n.texts
    }

    implicitHeight: Math.max(34, row.implicitHeight + 12)
    color: Theme.selectedGround

    Rectangle {
        anchors.top: parent.top
        width: parent.width
        height: 1
        color: Theme.divider
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 0

        // The room the texts share once the dots and gaps are placed.
        readonly property real gaps: (barModel.syncShown ? 8 + 8 + 18 : 0) + 18
                                     + (barModel.phonesShown ? strip.gapsWidth : 0)
        readonly property var widths: barModel.shareWidths(
            width - gaps, barModel.syncShown ? syncText.implicitWidth : 0,
            barModel.counterShown ? counter.implicitWidth : 0,
            barModel.phonesShown ? strip.implicitWidth - strip.gapsWidth : 0)

        StatusDot {
            visible: barModel.syncShown
            size: 8
            color: barModel.online ? Theme.brand : Theme.textHint
        }
        Item {
            visible: barModel.syncShown
            implicitWidth: 8
        }
        Text {
            id: syncText
            objectName: "pc-status-sync"
            visible: barModel.syncShown
            Layout.preferredWidth: row.widths[0]
            text: barModel.syncText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: barModel.textFont
            color: Theme.text
        }
        Item {
            visible: barModel.syncShown
            implicitWidth: 18
        }
        Text {
            id: counter
            objectName: "pc-status-counter"
            visible: barModel.counterShown
            Layout.preferredWidth: row.widths[1]
            text: barModel.counterText
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font: barModel.textFont
            color: Theme.text
        }
        Item {
            implicitWidth: 18
        }
        Item {
            Layout.fillWidth: true
        }
        // Entries aligned to the trailing edge; each shrinks with an ellipsis when the strip
        // is narrower than they are.
        RowLayout {
            id: strip
            objectName: "phone-status-strip"
            visible: barModel.phonesShown
            Layout.preferredWidth: row.widths[2] + gapsWidth
            spacing: 0
            // 18 before every entry, and the mark with its gap before each lost one.
            property real gapsWidth: 0
            function measure() {
                let w = 0
                for (let i = 0; i < phones.count; ++i) {
                    const entry = phones.itemAt(i)
                    if (entry) w += entry.gapsWidth
                }
                gapsWidth = w
            }
            Repeater {
                id: phones
                model: barModel.phones
                onItemAdded: strip.measure()
                onItemRemoved: strip.measure()
                delegate: RowLayout {
                    id: entry
                    required property string sessionId
                    required property string text
                    required property bool lost
                    readonly property real gapsWidth: 18 + (lost ? 8 + 6 : 0)
                    onGapsWidthChanged: strip.measure()
                    objectName: "strip-" + sessionId
                    spacing: 0
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    Item { implicitWidth: 18 }
                    StatusDot {
                        visible: entry.lost
                        size: 8
                        color: Theme.error
                    }
                    Item {
                        visible: entry.lost
                        implicitWidth: 6
                    }
                    Text {
                        objectName: "strip-text-" + entry.sessionId
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth
                        Layout.minimumWidth: 0
                        text: entry.text
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        font: barModel.textFont
                        color: entry.lost ? Theme.error : Theme.text
                    }
                }
            }
        }
    }
}
