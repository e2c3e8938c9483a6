import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The owner's Settings tab on a wide window: every owner entry as one list, run in the page's
// own context, and the page's own message bar at the bottom.
Rectangle {
    id: page
    objectName: "settings-screen"
    color: Theme.page

    OwnerActions {
        id: actions
        texts: L10n.texts
    }
    PosMessageBar { id: messages }

    BillingTheme {
        anchors.fill: parent

        Flickable {
            id: scroll
            objectName: "settings-page"
            anchors.fill: parent
            contentWidth: width
            contentHeight: column.implicitHeight + 28 + 32
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: column
                x: 32
                y: 28
                width: Math.max(0, scroll.width - 64)
                spacing: 0

                Text {
                    objectName: "settings-title"
                    Layout.fillWidth: true
                    text: L10n.texts.shell.tabSettings()
                    textFormat: Text.PlainText
                    font: TextScale.headlineSmall
                    color: Theme.text
                    wrapMode: Text.Wrap
                }
                Text {
                    objectName: "settings-subtitle"
                    Layout.fillWidth: true
                    Layout.topMargin: 6
                    text: L10n.texts.billingOwner.oaSettingsLine()
                    textFormat: Text.PlainText
                    font: TextScale.bodyMedium
                    color: Theme.textSecondary
                    wrapMode: Text.Wrap
                }
                AppCard {
                    id: card
                    objectName: "settings-card"
                    Layout.topMargin: 20
                    Layout.preferredWidth: Math.min(720, column.width)
                    Layout.alignment: Qt.AlignLeft | Qt.AlignTop
                    wideHorizontalPadding: 0
                    narrowHorizontalPadding: 0
                    wideVerticalPadding: 4
                    narrowVerticalPadding: 4

                    Column {
                        // The card's own width: its body takes its size from this column.
                        width: card.width
                        Repeater {
                            model: actions.ownerEntries
                            delegate: Column {
                                id: entryRow
                                required property var modelData
                                required property int index
                                width: parent.width

                                Rectangle {
                                    visible: entryRow.index > 0
                                    width: parent.width
                                    height: 1
                                    color: Theme.divider
                                }
                                AbstractButton {
                                    id: rowButton
                                    objectName: "settings-" + entryRow.modelData.key
                                    readonly property bool isLanguage: entryRow.modelData.key === "language"
                                    width: parent.width
                                    implicitHeight: Math.max(56, rowContent.implicitHeight + 20)
                                    hoverEnabled: true
                                    Accessible.name: isLanguage ? L10n.texts.shell.languageTitle() : entryRow.modelData.label
                                    onClicked: actions.runOwnerEntry(entryRow.modelData.key)

                                    background: Rectangle {
                                        color: rowButton.down ? Theme.brandLight
                                             : rowButton.hovered ? Theme.page : "transparent"
                                    }
                                    contentItem: Item {}

                                    RowLayout {
                                        id: rowContent
                                        anchors {
                                            left: parent.left
                                            right: parent.right
                                            verticalCenter: parent.verticalCenter
                                            leftMargin: 20
                                            rightMargin: 16
                                        }
                                        // As in the language label, so every label starts at one place.
                                        spacing: 12
                                        MaterialIcon {
                                            visible: !rowButton.isLanguage && Theme.iconsAvailable
                                            name: rowButton.isLanguage ? "" : entryRow.modelData.icon
                                            color: Theme.textSecondary
                                        }
                                        Text {
                                            objectName: "settings-" + entryRow.modelData.key + "-label"
                                            visible: !rowButton.isLanguage
                                            Layout.fillWidth: true
                                            text: entryRow.modelData.label
                                            textFormat: Text.PlainText
                                            font: TextScale.bodyMedium
                                            color: Theme.text
                                            wrapMode: Text.Wrap
                                        }
                                        LanguageMenuLabel {
                                            visible: rowButton.isLanguage
                                            Layout.fillWidth: rowButton.isLanguage
                                        }
                                        MaterialIcon {
                                            name: "chevron_right"
                                            color: Theme.textSecondary
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Rectangle {
        objectName: "settings-message"
        visible: messages.showing
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: messageText.implicitHeight + 24
        radius: 10
        color: Theme.brandDark
        z: 10
        Text {
            id: messageText
            objectName: "settings-message-text"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            text: messages.text
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: "white"
            font: TextScale.bodyMedium
        }
        MouseArea {
            anchors.fill: parent
            onClicked: messages.dismiss()
        }
    }
}
