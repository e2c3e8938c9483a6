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
            barModel.phonesShown ? strip.naturalWidth : 0)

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
        // Entries aligned to the trailing edge; each is cut with an ellipsis when the strip is
        // narrower than they are.
        Item {
            id: strip
            objectName: "phone-status-strip"
            visible: barModel.phonesShown
            Layout.preferredWidth: row.widths[2] + gapsWidth
            implicitWidth: naturalWidth + gapsWidth
            implicitHeight: entries.implicitHeight
            clip: true
            // 18 before every entry, and the mark with its gap before each lost one.
            property real gapsWidth: 0
            property real naturalWidth: 0
            property int cut: 0
            // The widest an entry's text may be: an equal part of the room, and what the
            // narrower ones leave goes to the others.
            property real textCap: 0
            function measure() {
                let gaps = 0
                let natural = []
                for (let i = 0; i < phones.count; ++i) {
                    const entry = phones.itemAt(i)
                    if (!entry) continue
                    gaps += entry.gapsWidth
                    natural.push(entry.naturalWidth)
                }
                gapsWidth = gaps
                naturalWidth = natural.reduce((a, b) => a + b, 0)
                const room = Math.max(0, row.widths[2])
                let cap = natural.length > 0 ? room / natural.length : 0
                const fitting = natural.filter(w => w <= cap)
                const left = room - fitting.reduce((a, b) => a + b, 0)
                const rest = natural.length - fitting.length
                textCap = rest > 0 ? left / rest : cap
            }
            Connections {
                target: row
                function onWidthsChanged() { strip.measure() }
            }
            Row {
                id: entries
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                Repeater {
                    id: phones
                    model: barModel.phones
                    onItemAdded: strip.measure()
                    onItemRemoved: strip.measure()
                    delegate: Row {
                        id: entry
                        required property string sessionId
                        required property string text
                        required property bool lost
                        readonly property real gapsWidth: 18 + (lost ? 8 + 6 : 0)
                        readonly property real naturalWidth: label.implicitWidth
                        onGapsWidthChanged: strip.measure()
                        onNaturalWidthChanged: strip.measure()
                        objectName: "strip-" + sessionId
                        Item {
                            width: 18
                            height: 1
                        }
                        StatusDot {
                            visible: entry.lost
                            anchors.verticalCenter: parent.verticalCenter
                            size: 8
                            color: Theme.error
                        }
                        Item {
                            visible: entry.lost
                            width: 6
                            height: 1
                        }
                        Text {
                            id: label
                            objectName: "strip-text-" + entry.sessionId
                            width: Math.min(implicitWidth, strip.textCap)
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
}
