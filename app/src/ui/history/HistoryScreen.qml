import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The History tab: the shop's recent sales that this device knows of, newest first, in
// one card; scrolling near the end of a full list asks for 50 more.
Rectangle {
    id: screen
    objectName: "history-screen"
    property int pageId: -1
    color: Theme.page
    TextScale.cap: 1.3

    HistoryScreenModel {
        id: history
        texts: L10n.texts
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.history.hsTitle()
            subtitle: history.shopLine
            canGoBack: false
        }

        Item {
            id: body
            Layout.fillWidth: true
            Layout.fillHeight: true

            Text {
                objectName: "history-sign-in"
                visible: !history.signedIn
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.history.hsSignIn()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }

            ColumnLayout {
                id: content
                visible: history.signedIn
                x: 16
                y: 12
                width: Math.max(0, Math.min(body.width - 32, 960))
                height: body.height - 12 - 16
                spacing: 8

                Text {
                    objectName: "history-caption"
                    Layout.fillWidth: true
                    text: history.caption
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: TextScale.labelLarge
                    color: Theme.textSecondary
                }

                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    Text {
                        objectName: "history-empty"
                        visible: history.empty
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 32, 480)
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: L10n.texts.history.hsEmpty()
                        textFormat: Text.PlainText
                        font: TextScale.bodyLarge
                        color: Theme.textSecondary
                    }

                    Rectangle {
                        objectName: "history-card"
                        visible: !history.empty
                        width: parent.width
                        height: Math.min(parent.height, list.contentHeight + 2)
                        color: Theme.surface
                        radius: 12
                        border.color: Theme.divider
                        border.width: 1
                        clip: true

                        ListView {
                            id: list
                            objectName: "history-list"
                            anchors.fill: parent
                            anchors.margins: 1
                            clip: true
                            model: history.rows
                            boundsBehavior: Flickable.StopAtBounds
                            ScrollBar.vertical: ScrollBar {}
                            onContentYChanged: history.scrolled(originY + contentHeight - contentY - height)

                            delegate: SaleRow {
                                width: ListView.view.width
                                onOpenRequested: key => history.open(key)
                            }
                        }
                    }
                }
            }
        }
    }
}
