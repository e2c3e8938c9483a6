import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// What runs out soon by the cached outlook board: five items with their days left, and the
// way to every low item in the stock alerts.
ReportCard {
    id: card
    property var snapshot
    signal seeAll()
    objectName: "running-out"
    title: L10n.texts.reports.rdRunningTitle()
    trailing: running.loaded ? noteView : null

    RunningOutCardModel {
        id: running
        texts: L10n.texts
        snapshot: card.snapshot
    }
    Component {
        id: noteView
        CardNote { text: L10n.texts.reports.rdRunningNote() }
    }
    NotLoadedNote {
        visible: !running.loaded
        Layout.fillWidth: true
    }
    Text {
        objectName: "no-running"
        visible: running.loaded && running.rows.length === 0
        Layout.fillWidth: true
        text: L10n.texts.reports.rdNoRunning()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }
    ListView {
        objectName: "running-card"
        visible: running.loaded && running.rows.length > 0
        Layout.fillWidth: true
        interactive: false
        implicitHeight: contentHeight
            model: running.rows.length
            delegate: AbstractButton {
                id: rowButton
                required property int index
                readonly property var row: running.rows[index] || ({})
                objectName: "running-" + (row.id || "")
                width: parent.width
                implicitHeight: rowContent.implicitHeight + 16
                Accessible.name: row.name || ""
                onClicked: running.openProduct(row.id)
                background: Rectangle { color: rowButton.down ? Theme.selectedGround : "transparent" }
                Rectangle { visible: rowButton.index > 0; width: parent.width; height: 1; color: Theme.divider }
                contentItem: Item {
                    implicitHeight: rowContent.implicitHeight
                    ColumnLayout {
                        id: rowContent
                        width: parent.width - badge.width - 12
                        y: 8
                        spacing: 2
                        Text {
                            Layout.fillWidth: true
                            text: rowButton.row.name || ""
                            textFormat: Text.PlainText
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            font.family: TextScale.bodyMedium.family
                            font.pixelSize: Math.round(14 * TextScale.factor)
                            font.weight: Font.DemiBold
                            color: Theme.text
                        }
                        Text {
                            objectName: "running-line-" + (rowButton.row.id || "")
                            Layout.fillWidth: true
                            text: rowButton.row.line || ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.family: TextScale.bodyMedium.family
                            font.pixelSize: Math.round(12 * TextScale.factor)
                            color: Theme.textSecondary
                        }
                    }
                    DaysLeftBadge {
                        id: badge
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        look: rowButton.row.look || "none"
                        daysLeft: rowButton.row.daysLeft || ""
                    }
                }
            }
        footer: Component {
            Rectangle { width: ListView.view ? ListView.view.width : 0; height: 1; color: Theme.divider }
        }
    }
    BlueLink {
        objectName: "running-see-all"
        visible: running.loaded && running.seeAllText !== ""
        text: running.seeAllText
        onClicked: card.seeAll()
    }
}
