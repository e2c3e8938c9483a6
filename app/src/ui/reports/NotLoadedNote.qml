import QtQuick
import Tavelko.App

// What a card shows when no board is cached for it or the cached one does not read.
Text {
    objectName: "not-loaded"
    text: L10n.texts.reports.rkNotLoaded()
    textFormat: Text.PlainText
    font: TextScale.bodyMedium
    color: Theme.textSecondary
    wrapMode: Text.Wrap
}
