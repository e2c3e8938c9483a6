import QtQuick
import QtQuick.Controls
import Tavelko.App

// A compact language switch for headers: "EN | HI | KN" with the language in use in bold.
// Callers give it a key of their own.
AbstractButton {
    id: chip
    // The sheet has Escape to itself while it is open.
    readonly property bool sheetOpen: sheet.visible
    implicitHeight: Math.max(32, codesText.implicitHeight + 12)
    implicitWidth: codesText.implicitWidth + 24
    Accessible.role: Accessible.Button
    Accessible.name: chipModel.chipAccessibleName(L10n.texts)
    ToolTip.visible: hovered
    ToolTip.text: L10n.texts.shell.languageTitle()
    onClicked: sheet.open()

    LanguagePickerModel {
        id: chipModel
        controller: L10n
    }

    background: Rectangle {
        radius: height / 2
        color: Theme.surface
        border.color: Theme.border
        border.width: 1
    }
    contentItem: Text {
        id: codesText
        objectName: "language-chip-" + chipModel.inUseCode
        // Built from fixed codes only; no data in it.
        text: chipModel.chipMarkup
        textFormat: Text.StyledText
        font: TextScale.labelSmall
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        maximumLineCount: 1
    }

    LanguageSheet {
        id: sheet
    }
}
