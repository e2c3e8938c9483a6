import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// A role to choose on the welcome screen; the whole card reacts to a tap.
AbstractButton {
    id: card
    property string iconName
    property string title
    property string body
    property bool lastUsed: false
    property string badgeKey: ""

    leftPadding: 16
    rightPadding: 12
    topPadding: 14
    bottomPadding: 14
    implicitHeight: Math.max(72, implicitContentHeight + topPadding + bottomPadding)
    Accessible.role: Accessible.Button
    Accessible.name: title

    background: Rectangle {
        radius: 12
        color: card.down ? Theme.brandLight : Theme.surface
        border.color: Theme.cardBorder
        border.width: 1
    }
    contentItem: RowLayout {
        id: content
        spacing: 14
        MaterialIcon {
            name: card.iconName
            size: 32
            color: Theme.brand
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: card.objectName + "-title"
                Layout.fillWidth: true
                text: card.title
                textFormat: Text.PlainText
                font: TextScale.titleMedium
                color: Theme.text
                wrapMode: Text.Wrap
            }
            Text {
                Layout.fillWidth: true
                text: card.body
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }
            Rectangle {
                visible: card.lastUsed
                objectName: card.lastUsed ? card.badgeKey : ""
                radius: 8
                color: Theme.brandLight
                implicitWidth: badgeText.implicitWidth + 16
                implicitHeight: badgeText.implicitHeight + 6
                Text {
                    id: badgeText
                    anchors.centerIn: parent
                    text: L10n.texts.signIn.welcomeLastUsed()
                    textFormat: Text.PlainText
                    font: TextScale.labelSmall
                    color: Theme.brandDark
                }
            }
        }
        MaterialIcon {
            name: card.mirrored ? "chevron_left" : "chevron_right"
            size: 24
        }
    }
}
