import QtQuick
import QtQuick.Controls
import Tavelko.App

// The home of the root view: exactly one top screen for the session state. Screens call the
// session; the gate follows its state and swaps the screen.
Item {
    id: gate
    objectName: "app-gate"
    readonly property AppGateModel model: gateModel

    AppGateModel {
        id: gateModel
    }

    Component {
        id: loadingView
        Item {
            BusyIndicator {
                objectName: "session-loading"
                anchors.centerIn: parent
                running: true
            }
        }
    }
    Component {
        id: readyView
        SyncHost {
            // Pages, dialogs and sheets that the home's flows open sit above the shell.
            PageHost {
                anchors.fill: parent
                HomeShell {
                    anchors.fill: parent
                    role: gateModel.role
                    restockWaitingCount: restockWaiting.count
                    onCloseRequested: Window.window.close()
                }
                // The restock tab's badge: offers that await the owner's answer.
                RestockWaitingCountModel { id: restockWaiting }
            }
        }
    }

    // The screens other than the shop's home load by file when they are shown: a start into
    // the home builds none of their types.
    Loader {
        id: screenLoader
        anchors.fill: parent
        // Under a page above the gate, the screen keeps its state but takes no input.
        visible: !pairPage.active
        // A new key is a fresh screen, even when the kind of screen stays.
        readonly property string key: gateModel.screenKey
        onKeyChanged: {
            sourceComponent = undefined
            source = ""
            show()
        }
        // The same screen again changes nothing.
        Component.onCompleted: show()
        function show() {
            const screen = gateModel.screen
            const file = fileFor(screen)
            if (file !== "") source = file
            else sourceComponent = screen === AppGateModel.Ready ? readyView : loadingView
        }
        function fileFor(screen) {
            switch (screen) {
            case AppGateModel.SignedOut: return "../auth/SignedOutFlow.qml"
            case AppGateModel.Finishing: return "Finishing.qml"
            case AppGateModel.Landing: return "../auth/SignInLandingScreen.qml"
            case AppGateModel.NeedsShop: return "../auth/CreateShopScreen.qml"
            case AppGateModel.NeedsSeller: return "../salesperson/signup/SellerSignupScreen.qml"
            case AppGateModel.Salesperson: return "SalespersonHome.qml"
            }
            return ""
        }
    }
    // The signed-out flow's message, and its way to the pairing page.
    Binding {
        target: screenLoader.item
        property: "message"
        value: gateModel.message
        when: gateModel.screen === AppGateModel.SignedOut && screenLoader.status === Loader.Ready
    }
    Connections {
        target: gateModel.screen === AppGateModel.SignedOut ? screenLoader.item : null
        function onPairRequested() { pairPage.active = true }
    }

    // Pages above the gate. The pairing page belongs to a signed-out device; any other
    // session state closes it.
    Loader {
        id: pairPage
        anchors.fill: parent
        active: false
        source: active ? "../devices/PairDeviceScreen.qml" : ""
        Connections {
            target: pairPage.item
            function onClosed() { pairPage.active = false }
        }
        Connections {
            target: gateModel
            function onChanged() {
                if (gateModel.screen !== AppGateModel.SignedOut) pairPage.active = false
            }
        }
    }
}
