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
        id: signedOutView
        SignedOutFlow {
            message: gateModel.message
            onPairRequested: pairPage.active = true
        }
    }
    Component {
        id: finishingView
        Finishing {}
    }
    Component {
        id: landingView
        SignInLandingScreen {}
    }
    Component {
        id: needsShopView
        CreateShopScreen {}
    }
    Component {
        id: needsSellerView
        SellerSignupScreen {}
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
    Component {
        id: salespersonView
        // The pages and dialogs that the salesperson's menu opens sit above the shell.
        PageHost {
            SalespersonShell {
                anchors.fill: parent
                onCloseRequested: Window.window.close()
            }
        }
    }

    Loader {
        id: screenLoader
        anchors.fill: parent
        // Under a page above the gate, the screen keeps its state but takes no input.
        visible: !pairPage.active
        // A new key is a fresh screen, even when the kind of screen stays.
        readonly property string key: gateModel.screenKey
        onKeyChanged: {
            sourceComponent = undefined
            sourceComponent = componentFor(gateModel.screen)
        }
        Component.onCompleted: sourceComponent = componentFor(gateModel.screen)
        function componentFor(screen) {
            switch (screen) {
            case AppGateModel.SignedOut: return signedOutView
            case AppGateModel.Finishing: return finishingView
            case AppGateModel.Landing: return landingView
            case AppGateModel.NeedsShop: return needsShopView
            case AppGateModel.NeedsSeller: return needsSellerView
            case AppGateModel.Ready: return readyView
            case AppGateModel.Salesperson: return salespersonView
            }
            return loadingView
        }
    }

    // Pages above the gate. The pairing page belongs to a signed-out device; any other
    // session state closes it.
    Loader {
        id: pairPage
        anchors.fill: parent
        active: false
        sourceComponent: PairDeviceScreen {
            onClosed: pairPage.active = false
        }
        Connections {
            target: gateModel
            function onChanged() {
                if (gateModel.screen !== AppGateModel.SignedOut) pairPage.active = false
            }
        }
    }
}
