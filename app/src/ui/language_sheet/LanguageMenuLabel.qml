import QtQuick
import Tavelko.App

// The label of the "language" entry of the app's pop-up menus; the menu's owner opens the sheet.
Row {
    spacing: 12
    MaterialIcon {
        name: "translate"
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        anchors.verticalCenter: parent.verticalCenter
        text: L10n.texts.shell.languageTitle()
        textFormat: Text.PlainText
        font: TextScale.bodyMedium
        color: Theme.text
    }
}
