import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The title, the note and one row per language; the row of the language in use is bold
// and carries a green check mark.
ColumnLayout {
    id: picker
    objectName: "language-picker"
    // Run after a language was picked (the sheet passes one that closes it).
    signal picked()
    spacing: 8

    LanguagePickerModel {
        id: pickerModel
        controller: L10n
        onPicked: picker.picked()
    }

    Text {
        objectName: "language-title"
        Layout.fillWidth: true
        text: L10n.texts.shell.languageTitle()
        textFormat: Text.PlainText
        font: TextScale.titleLarge
        color: Theme.text
    }
    Text {
        objectName: "language-note"
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: L10n.texts.shell.languageNote()
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font: TextScale.bodyMedium
        color: Theme.textSecondary
    }
    // The rows sit in a plain Column: a Qt Quick layout must not hold a Repeater directly
    // (it reaches rebuilt rows after they are gone). Its width comes from the picker.
    Column {
        id: rows
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        Repeater {
            model: LanguageListModel {
                controller: L10n
            }
            delegate: ItemDelegate {
                id: row
                required property string code
                required property string name
                required property bool inUse
                objectName: "language-" + code
                width: rows.width
                implicitHeight: 52
                Accessible.name: row.name
                onClicked: pickerModel.pick(row.code)
                background: Rectangle {
                    radius: 10
                    color: row.down ? Theme.disabledGround : "transparent"
                }
                contentItem: RowLayout {
                    spacing: 12
                    Text {
                        objectName: row.objectName + "-name"
                        Layout.fillWidth: true
                        text: row.name
                        textFormat: Text.PlainText
                        font.family: TextScale.bodyLarge.family
                        font.pixelSize: Math.round(16 * TextScale.factor)
                        font.bold: row.inUse
                        color: Theme.text
                    }
                    MaterialIcon {
                        objectName: row.objectName + "-check"
                        name: row.inUse ? "check" : ""
                        color: Theme.brand
                    }
                }
            }
        }
    }
}
