import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// In place of a salesperson screen when the server says this account is not an active
// salesperson: a lock, the reason, whom to ask, and "Sign out".
Flickable {
    id: view
    objectName: "access-inactive"

    contentWidth: width
    contentHeight: Math.max(height, column.implicitHeight + 48)
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    AccessInactiveModel {
        id: inactive
        texts: L10n.texts
    }

    ColumnLayout {
        id: column
        x: 24
        width: Math.max(0, view.width - 48)
        y: Math.max(24, (view.contentHeight - implicitHeight) / 2)
        spacing: 12

        MaterialIcon {
            Layout.alignment: Qt.AlignHCenter
            name: "lock"
            size: 40
        }
        Text {
            objectName: "inactive-text"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.texts.salespersonPages.spgInactive()
            textFormat: Text.PlainText
            font: TextScale.titleMedium
            color: Theme.text
        }
        Text {
            objectName: "inactive-hint"
            Layout.fillWidth: true
            Layout.maximumWidth: 520
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: L10n.texts.salespersonPages.spgInactiveHint()
            textFormat: Text.PlainText
            font: TextScale.bodyMedium
            color: Theme.textSecondary
        }
        FilledButton {
            objectName: "inactive-sign-out"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 4
            Layout.maximumWidth: column.width
            text: L10n.texts.shell.spSignOut()
            enabled: !inactive.busy
            onClicked: inactive.signOut()
        }
    }
}
