import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A computer's sign-in request as the approving phone shows it: looked up, shown, answered,
// and how it ended. One centred column, at most 460 wide, that scrolls.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "pc-approval"
    property int pageId: -1
    property string requestId: ""
    property string approver: ""
    color: Theme.page

    PcApprovalModel {
        id: pca
        texts: L10n.texts
        pageId: page.pageId
        requestId: page.requestId
        approver: page.approver
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.pcApproval.pcaTitle()
            canGoBack: true
            onBackClicked: pca.close()
        }

        PageScroll {
            id: scroll
            objectName: "pca-scroll"
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 460
            topPadding: 24

            // The column stays 460 wide at most on any window.
            Item {
                implicitHeight: body.height
                Loader {
                    id: body
                    width: Math.min(parent.width, 460)
                    anchors.horizontalCenter: parent.horizontalCenter
                    sourceComponent: {
                        switch (pca.step) {
                        case PcApprovalModel.Loading: return loadingView
                        case PcApprovalModel.Approved:
                        case PcApprovalModel.Refused: return doneView
                        case PcApprovalModel.Problem: return problemView
                        default: return readyView
                        }
                    }
                }
            }
        }
    }

    Component {
        id: loadingView
        Item {
            implicitHeight: Math.max(160, scroll.height - 64)
            Text {
                objectName: "pca-loading"
                anchors.centerIn: parent
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: L10n.texts.pcApproval.pcaLoading()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.textSecondary
            }
        }
    }

    Component {
        id: readyView
        ColumnLayout {
            spacing: 12
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                name: "computer"
                size: 64
                color: Theme.brand
            }
            Text {
                objectName: "pca-computer"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                // The label is the computer's own: plain text.
                text: pca.computerText
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
            }
            Text {
                objectName: "pca-asked"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: pca.askedText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Text {
                objectName: "pca-role"
                Layout.fillWidth: true
                Layout.topMargin: 4
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: pca.roleText
                textFormat: Text.PlainText
                font.family: TextScale.titleMedium.family
                font.pixelSize: TextScale.titleMedium.pixelSize
                font.weight: Font.Bold
                color: Theme.text
            }
            Text {
                objectName: "pca-choice"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: pca.choiceText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.text
            }
            Rectangle {
                objectName: "pca-warning"
                Layout.fillWidth: true
                Layout.topMargin: 4
                implicitHeight: warningRow.implicitHeight + 24
                radius: 10
                color: Theme.pillGround("amber")
                RowLayout {
                    id: warningRow
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    spacing: 10
                    MaterialIcon {
                        Layout.alignment: Qt.AlignTop
                        name: "warning"
                        size: 22
                        color: Theme.pillText("amber")
                    }
                    Text {
                        objectName: "pca-warning-text"
                        Layout.fillWidth: true
                        wrapMode: Text.Wrap
                        text: L10n.texts.pcApproval.pcaWarning()
                        textFormat: Text.PlainText
                        font: TextScale.bodyMedium
                        color: Theme.pillText("amber")
                    }
                }
            }
            Text {
                objectName: "pca-lock-problem"
                visible: pca.lockText !== ""
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: pca.lockText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
            }
            Flow {
                Layout.fillWidth: true
                Layout.topMargin: 8
                spacing: 12
                FilledButton {
                    objectName: "pca-approve"
                    text: L10n.texts.pcApproval.pcaApprove()
                    enabled: !pca.busy
                    onClicked: pca.approve()
                }
                OutlinedButton {
                    objectName: "pca-deny"
                    text: L10n.texts.pcApproval.pcaDeny()
                    enabled: !pca.busy
                    onClicked: pca.deny()
                }
            }
        }
    }

    Component {
        id: doneView
        ColumnLayout {
            readonly property bool approved: pca.step === PcApprovalModel.Approved
            spacing: 16
            MaterialIcon {
                Layout.alignment: Qt.AlignHCenter
                name: parent.approved ? "check_circle" : "block"
                size: 64
                color: parent.approved ? Theme.brand : Theme.textSecondary
            }
            Text {
                objectName: parent.approved ? "pca-approved" : "pca-refused"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: parent.approved ? L10n.texts.pcApproval.pcaApproved() : L10n.texts.pcApproval.pcaRefused()
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
            }
            FilledButton {
                objectName: "pca-close"
                Layout.alignment: Qt.AlignHCenter
                text: L10n.texts.pcApproval.pcaClose()
                onClicked: pca.close()
            }
        }
    }

    Component {
        id: problemView
        ColumnLayout {
            spacing: 16
            Text {
                objectName: "pca-problem"
                Layout.fillWidth: true
                wrapMode: Text.Wrap
                text: pca.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.error
            }
            FilledButton {
                objectName: "pca-retry"
                visible: pca.canRetry
                text: L10n.texts.signIn.tryAgain()
                onClicked: pca.retry()
            }
            TextButton {
                objectName: "pca-close"
                text: L10n.texts.pcApproval.pcaClose()
                onClicked: pca.close()
            }
        }
    }
}
