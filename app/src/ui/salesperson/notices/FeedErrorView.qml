import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Nothing could be loaded: the problem's symbol and sentence, centred where the screen's
// content would stand, and "Try again".
Flickable {
    id: view
    objectName: "feed-error"
    // The sentence of the problem (problemText of the screen's FeedProblem).
    property string problemText
    // A crossed-out cloud for an offline problem, an error circle for the others.
    property bool offline: false
    property string retryKey: "feed-retry"
    signal retry()

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    ColumnLayout {
        id: column
        x: 24
        width: Math.max(0, view.width - 48)
        y: Math.max(24, (view.contentHeight - implicitHeight) / 2)
        spacing: 16

        MaterialIcon {
            objectName: "feed-problem-symbol"
            Layout.alignment: Qt.AlignHCenter
            name: view.offline ? "cloud_off" : "error"
            size: 40
        }
        Text {
            objectName: "feed-problem"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: view.problemText
            textFormat: Text.PlainText
            font: TextScale.bodyLarge
            color: Theme.text
        }
        FilledButton {
            objectName: view.retryKey
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: column.width
            text: L10n.texts.salespersonPages.spgTryAgain()
            onClicked: view.retry()
        }
    }
}
