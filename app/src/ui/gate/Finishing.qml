import QtQuick
import QtQuick.Controls
import Tavelko.App

// Signed in, but the device could not learn what to become: try again, or start over.
Rectangle {
    id: screen
    objectName: "finishing"
    color: Theme.page

    FinishingModel {
        id: finishing
        texts: L10n.texts
    }

    Flickable {
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, column.implicitHeight + 48)
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Column {
            id: column
            width: Math.min(parent.width - 32, 420)
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.max(24, (parent.height - implicitHeight) / 2)
            spacing: 16
            Text {
                width: parent.width
                text: L10n.texts.signIn.finishHeading()
                textFormat: Text.PlainText
                font: TextScale.titleLarge
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "finishing-problem"
                width: parent.width
                text: finishing.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            FilledButton {
                objectName: "finish-retry"
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.texts.signIn.tryAgain()
                enabled: !finishing.busy
                onClicked: finishing.retry()
            }
            TextButton {
                objectName: "finish-abandon"
                anchors.horizontalCenter: parent.horizontalCenter
                text: L10n.texts.signIn.useDifferentNumber()
                enabled: !finishing.busy
                onClicked: finishing.abandon()
            }
        }
    }
}
