import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The salesperson's home: four tabs in a side rail on a wide window or a bottom bar on a
// narrow one, and the Back key. The Live Low Stocks tab stays built while another tab shows,
// so it keeps its place; every other tab's screen is made anew each time it is selected.
FocusScope {
    id: shell
    objectName: "salesperson-shell"
    TextScale.cap: 1.3
    readonly property SalespersonShellModel model: shellModel
    // The user agreed to close the app.
    signal closeRequested()

    focus: true

    SalespersonShellModel {
        id: shellModel
        texts: L10n.texts
        windowWidth: shell.Window.width
        windowHeight: shell.Window.height
        onCloseRequested: shell.closeRequested()
        onSelectedChanged: shell.showOther()
    }
    SessionRoleSwitchPort { id: rolePort }
    PosMessageBar { id: messages }

    // The Back key: Escape, Alt+Left, the platform's Back key; the mouse's back button below.
    // A page or dialog above the shell takes the Back key itself.
    PageStackModel { id: pageStack }
    Shortcut {
        sequences: ["Esc", "Alt+Left", "Back"]
        enabled: !shellModel.exitPrompt.open && pageStack.openCount === 0
        context: Qt.WindowShortcut
        onActivated: shellModel.back()
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        enabled: pageStack.openCount === 0
        onTapped: shellModel.back()
    }

    function showOther() {
        other.active = false
        other.active = shellModel.selectedIndex !== 0
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.page
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 0

            ShellRail {
                visible: shellModel.sideRail
                Layout.fillHeight: true
                items: shellModel.sideRail ? shellModel.navItems : []
                selectedIndex: shellModel.selectedIndex
                onItemSelected: index => shellModel.select(index)
                footer: Component {
                    Item {
                        // The rail's width inside its border, so the button sits in its middle.
                        implicitWidth: 83
                        implicitHeight: railMenu.implicitHeight + 16
                        SalespersonMenu {
                            id: railMenu
                            anchors.horizontalCenter: parent.horizontalCenter
                            inRail: true
                        }
                    }
                }
            }

            Item {
                id: body
                Layout.fillWidth: true
                Layout.fillHeight: true

                // Live Low Stocks: always built; hidden, it takes no input and draws nothing.
                LiveLowStocksScreen {
                    objectName: "salesperson-body-live"
                    anchors.fill: parent
                    visible: shellModel.selectedIndex === 0
                    enabled: visible
                }
                Loader {
                    id: other
                    anchors.fill: parent
                    active: false
                    sourceComponent: shellModel.selectedName === "overview" ? overviewTab
                                   : shellModel.selectedName === "digests" ? digestsTab
                                   : restockTab
                }

                // One screen per tab, each made anew when its tab is selected.
                Component {
                    id: overviewTab
                    Item {
                        objectName: "salesperson-body-overview"
                        OverviewScreen {
                            anchors.fill: parent
                        }
                    }
                }

                Component {
                    id: digestsTab
                    DigestInboxScreen {
                        objectName: "salesperson-body-digests"
                    }
                }

                Component {
                    id: restockTab
                    RestockOrdersScreen {
                        objectName: "salesperson-body-restock"
                    }
                }

                // The passing notice of the last action.
                Rectangle {
                    objectName: "salesperson-message"
                    visible: messages.showing
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
                    height: messageText.implicitHeight + 24
                    radius: 10
                    color: Theme.brandDark
                    z: 10
                    Text {
                        id: messageText
                        objectName: "salesperson-message-text"
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                        text: messages.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: "white"
                        font: TextScale.bodyMedium
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: messages.dismiss()
                    }
                }
            }
        }

        // Under the body: sales still waiting on this device, and the narrow layout's bar.
        Column {
            Layout.fillWidth: true
            WaitingSalesBanner {
                width: parent.width
                port: rolePort
            }
            AppBottomBar {
                objectName: "salesperson-bottom-bar"
                visible: !shellModel.sideRail
                width: parent.width
                height: visible ? implicitHeight : 0
                BottomNavBar {
                    items: shellModel.sideRail ? [] : shellModel.navItems
                    selectedIndex: shellModel.selectedIndex
                    onItemSelected: index => shellModel.select(index)
                }
            }
        }
    }

    ExitDialog {
        prompt: shellModel.exitPrompt
    }
}
