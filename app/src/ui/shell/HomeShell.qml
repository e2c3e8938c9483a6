import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The top screen of a signed-in shop device: the tabs of its role as a side rail or a bottom
// bar, the shown tab's screen, and the Back key of the whole signed-in app.
FocusScope {
    id: shell
    objectName: "home-shell"
    property alias role: shellModel.role
    property alias restockWaitingCount: shellModel.restockWaitingCount
    readonly property HomeShellModel model: shellModel
    // The user agreed to close the app.
    signal closeRequested()

    focus: true

    HomeShellModel {
        id: shellModel
        texts: L10n.texts
        windowWidth: shell.Window.width
        windowHeight: shell.Window.height
        onCloseRequested: shell.closeRequested()
        onShownChanged: shell.showBody()
    }

    function showBody() {
        // A fresh screen on every switch, so a tab's state goes with it.
        body.source = ""
        body.setSource(shellModel.shownScreen, { "objectName": "tab-body-" + shellModel.shownTab })
    }
    Component.onCompleted: showBody()

    // The Back key: Escape, Alt+Left, the platform's Back key; the mouse's back button below.
    // A page or sheet above the shell takes the Back key itself.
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
    Connections {
        target: shell.Window.window
        function onClosing(close) { close.accepted = shellModel.windowCloseRequested() }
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
                selectedIndex: shellModel.shownIndex
                onItemSelected: index => shellModel.select(index)
            }

            // The shown tab, and under it what the background work reports: the sync status
            // banners in both layouts, the PC status bar in the wide one.
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: 0

                Loader {
                    id: body
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                }
                SyncStatusBar {
                    Layout.fillWidth: true
                }
                Loader {
                    active: shellModel.sideRail
                    visible: active
                    Layout.fillWidth: true
                    sourceComponent: PcStatusBar {}
                }
            }
        }

        AppBottomBar {
            visible: !shellModel.sideRail
            Layout.fillWidth: true
            BottomNavBar {
                items: shellModel.sideRail ? [] : shellModel.navItems
                selectedIndex: shellModel.shownIndex
                onItemSelected: index => shellModel.select(index)
            }
        }
    }

    ExitDialog {
        prompt: shellModel.exitPrompt
    }
}
