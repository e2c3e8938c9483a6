import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The owner's counters: every device paired with the shop, removed ones too, with the way
// to add a cashier counter or a helper device and to remove one. The list comes from the
// server each time the screen opens.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "counters-screen"
    property int pageId: -1
    color: Theme.page

    CountersScreenModel {
        id: counters
        texts: L10n.texts
        pageId: page.pageId
    }
    PageStackModel { id: pages }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            id: bar
            Layout.fillWidth: true
            title: L10n.texts.billingPages.pgCounters()
            canGoBack: page.pageId >= 0
            onBackClicked: pages.close(page.pageId)
            ToolButton {
                id: refreshButton
                objectName: "counters-refresh"
                enabled: counters.canRefresh
                implicitWidth: 44
                implicitHeight: 44
                ToolTip.visible: hovered
                ToolTip.text: L10n.texts.counters.ctRefresh()
                Accessible.name: L10n.texts.counters.ctRefresh()
                contentItem: MaterialIcon {
                    name: "refresh"
                    color: bar.wide ? Theme.text : "white"
                    opacity: refreshButton.enabled ? 1 : 0.38
                }
                background: Item {}
                onClicked: counters.load()
            }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BusyIndicator {
                objectName: "counters-loading"
                anchors.centerIn: parent
                visible: counters.loading && !counters.hasList
                running: visible
            }

            // No list yet: the problem and a way to try again.
            ColumnLayout {
                objectName: "counters-empty"
                visible: !counters.loading && !counters.hasList
                anchors.centerIn: parent
                width: Math.min(parent.width - 48, 480)
                spacing: 16
                Text {
                    objectName: "counters-problem"
                    Layout.fillWidth: true
                    visible: !counters.hasList
                    text: counters.problemText
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    font: TextScale.bodyLarge
                    color: Theme.text
                }
                FilledButton {
                    objectName: "counters-retry"
                    Layout.alignment: Qt.AlignHCenter
                    text: L10n.texts.signIn.tryAgain()
                    onClicked: counters.load()
                }
            }

            PageScroll {
                objectName: "counters-list"
                visible: counters.hasList
                anchors.fill: parent
                maxContentWidth: 720

                Text {
                    objectName: "counters-problem"
                    visible: counters.hasList && counters.problemText !== ""
                    text: counters.problemText
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.error
                }
                AppCard {
                    objectName: "counters-card"
                    narrowHorizontalPadding: 0
                    wideHorizontalPadding: 0
                    narrowVerticalPadding: 4
                    wideVerticalPadding: 4
                    Column {
                        width: parent.width
                        Repeater {
                            model: counters.devices
                            delegate: DeviceTile {
                                width: parent ? parent.width : 0
                                busy: counters.busy
                                onRemoveClicked: counters.remove(deviceId)
                            }
                        }
                    }
                }
            }
        }

        Rectangle {
            Layout.fillWidth: true
            implicitHeight: 1
            color: Theme.divider
        }
        // The add buttons, always in sight.
        Item {
            id: footer
            Layout.fillWidth: true
            implicitHeight: addGrid.implicitHeight + 24
            GridLayout {
                id: addGrid
                readonly property bool oneRow: width >= 560
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(parent.width - 32, 720)
                columns: oneRow ? 2 : 1
                columnSpacing: 8
                rowSpacing: 8
                FilledButton {
                    objectName: "add-cashier"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: counters.canAdd
                    text: L10n.texts.counters.ctAddCashier()
                    onClicked: counters.add("CASHIER")
                }
                OutlinedButton {
                    objectName: "add-helper"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    enabled: counters.canAdd
                    opacity: enabled ? 1 : 0.5
                    text: L10n.texts.counters.ctAddHelper()
                    onClicked: counters.add("HELPER")
                }
            }
        }
    }

    // The passing notice of the last action, above the add buttons.
    Rectangle {
        id: noticeBar
        objectName: "counters-notice"
        visible: counters.notice !== ""
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: footer.height + 16 }
        width: Math.min(parent.width - 32, 560)
        height: noticeText.implicitHeight + 24
        radius: 8
        color: Theme.brandDark
        Text {
            id: noticeText
            objectName: "counters-notice-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            text: counters.notice
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font: TextScale.bodyMedium
            color: "white"
        }
        Timer {
            id: noticeTimer
            running: noticeBar.visible
            interval: 4000
            onTriggered: counters.dismissNotice()
        }
        Connections {
            target: counters
            function onNoticeChanged() { noticeTimer.restart() }
        }
    }
}
