import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A restock quote for one shop: a card per low item, ticked with a quantity and a price,
// the checks of what was typed as it is typed, and the send. The page closes itself once
// the server took the quote, and goes with the session when it is no longer the salesperson's.
Rectangle {
    id: page
    objectName: "quote-compose-page"
    TextScale.cap: 1.3
    property int pageId: -1
    // Read back by the model through the page id.
    property var lowStock
    readonly property real columnWidth: Math.min(width - 24, 760)
    color: Theme.page

    QuoteComposePageModel {
        id: composer
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: composer.title
            titleLines: 1
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
        }

        // What went wrong with the last send; while the outcome is unknown, the two ways on.
        Rectangle {
            objectName: "compose-problem"
            Layout.fillWidth: true
            visible: composer.problemText !== ""
            Layout.preferredHeight: Math.min(problemColumn.implicitHeight + 20, page.height * 0.3)
            color: Theme.pillGround("red")
            clip: true

            Flickable {
                anchors.fill: parent
                anchors.margins: 10
                contentWidth: width
                contentHeight: problemColumn.implicitHeight
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                Column {
                    id: problemColumn
                    x: Math.max(0, (parent.width - width) / 2)
                    width: Math.min(parent.width, page.columnWidth)
                    spacing: 6
                    Text {
                        objectName: "compose-problem-text"
                        width: parent.width
                        text: composer.problemText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font: TextScale.bodyMedium
                        color: Theme.pillText("red")
                    }
                    Flow {
                        visible: composer.locked
                        width: parent.width
                        spacing: 8
                        TextButton {
                            objectName: "compose-retry"
                            text: L10n.texts.salespersonCompose.qcTryAgain()
                            textColor: Theme.pillText("red")
                            enabled: !composer.sending
                            onClicked: composer.send()
                        }
                        TextButton {
                            objectName: "compose-start-over"
                            text: L10n.texts.salespersonCompose.qcStartOver()
                            textColor: Theme.pillText("red")
                            enabled: !composer.sending
                            onClicked: composer.startOver()
                        }
                    }
                }
            }
        }

        Flickable {
            id: list
            objectName: "compose-lines"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            contentWidth: width
            contentHeight: linesColumn.implicitHeight + 24
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: linesColumn
                x: Math.max(12, (list.width - width) / 2)
                y: 12
                width: page.columnWidth
                spacing: 10

                Text {
                    objectName: "compose-guidance"
                    width: parent.width
                    text: L10n.texts.salespersonCompose.qcGuidance()
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                }
                Repeater {
                    model: composer.lines
                    delegate: LineCard {
                        width: linesColumn.width
                        compose: composer
                        editable: composer.editable
                    }
                }
            }
        }

        // The raised footer: what the quote holds, what is wrong with it, and the send.
        Rectangle {
            objectName: "compose-footer"
            Layout.fillWidth: true
            implicitHeight: footer.implicitHeight + 24
            color: Theme.surface
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.top }
                height: 6
                gradient: Gradient {
                    GradientStop { position: 0; color: "#00000000" }
                    GradientStop { position: 1; color: "#14000000" }
                }
            }
            Rectangle {
                anchors { left: parent.left; right: parent.right; top: parent.top }
                height: 1
                color: Theme.divider
            }
            Column {
                id: footer
                x: Math.max(12, (parent.width - width) / 2)
                y: 12
                width: Math.min(parent.width - 24, 480)
                spacing: 6
                Text {
                    objectName: "compose-total"
                    width: parent.width
                    text: composer.totalText
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.family: TextScale.bodyLarge.family
                    font.pixelSize: TextScale.bodyLarge.pixelSize
                    font.weight: Font.DemiBold
                    color: Theme.text
                }
                Text {
                    objectName: "compose-issue"
                    width: parent.width
                    visible: composer.issueText !== ""
                    text: composer.issueText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
                FilledButton {
                    objectName: "compose-send"
                    width: parent.width
                    text: composer.sending ? L10n.texts.salespersonCompose.qcSending()
                                          : L10n.texts.salespersonCompose.qcSend()
                    enabled: !composer.sending
                    onClicked: composer.send()
                }
            }
        }
    }
}
