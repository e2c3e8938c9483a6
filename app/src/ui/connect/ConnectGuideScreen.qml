import QtQuick
import QtQuick.Controls
import Tavelko.App

// "Connect a phone to your PC": static help on putting a phone or tablet and this PC on one
// network, the two ways to do it and what to try when it does not connect. It fills the
// window over the screen that opened it; its only control is Back.
Rectangle {
    id: screen
    objectName: "connect-guide-screen"
    property int pageId: -1

    width: parent ? parent.width : 800
    height: parent ? parent.height : 600
    color: Theme.page

    ConnectGuideModel {
        id: guide
        texts: L10n.texts
        width: list.width
    }
    // Taps stay on the page.
    MouseArea { anchors.fill: parent }

    GreenAppBar {
        id: bar
        anchors { left: parent.left; right: parent.right; top: parent.top }
        canGoBack: true
        onBackClicked: guide.close()
    }

    Flickable {
        id: list
        objectName: "connect-guide"
        anchors { left: parent.left; right: parent.right; top: bar.bottom; bottom: parent.bottom }
        contentWidth: width
        contentHeight: column.implicitHeight + 16 + 32
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        // Positioners rather than layouts: the cells change with the width and the language.
        Column {
            id: column
            x: guide.sideMargin
            y: 16
            width: Math.max(0, list.width - 2 * guide.sideMargin)
            spacing: 16

            Text {
                objectName: "guide-title"
                width: parent.width
                text: L10n.texts.connect.cgTitle()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: guide.largeTitle ? TextScale.headlineLarge : TextScale.headlineSmall
                color: Theme.text
            }
            Text {
                objectName: "guide-intro"
                width: Math.min(parent.width, 900)
                text: Theme.boldMarkup(L10n.texts.connect.cgIntro())
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: TextScale.bodyLarge
                color: Theme.text
            }
            Rectangle {
                objectName: "guide-before"
                readonly property bool plain: guide.largeTitle
                width: parent.width
                height: beforeText.implicitHeight + 28
                radius: 12
                color: plain ? Theme.disabledGround : Theme.surface
                border.width: plain ? 0 : 1
                border.color: Theme.divider
                Text {
                    id: beforeText
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 14 }
                    text: Theme.boldMarkup(L10n.texts.connect.cgBefore())
                    textFormat: Text.StyledText
                    wrapMode: Text.Wrap
                    font: TextScale.bodyMedium
                    color: Theme.text
                }
            }
            Grid {
                id: ways
                width: parent.width
                columns: guide.waysSideBySide ? 2 : 1
                columnSpacing: guide.waySpacing
                rowSpacing: guide.waySpacing
                readonly property real cellWidth: guide.waysSideBySide ? (width - columnSpacing) / 2 : width
                // Side by side the two cards share one height.
                readonly property real cellHeight: guide.waysSideBySide
                                                   ? Math.max(way1.contentHeight, way2.contentHeight) : -1

                GuideWay {
                    id: way1
                    objectName: "guide-way-1"
                    width: ways.cellWidth
                    height: ways.cellHeight > 0 ? ways.cellHeight : contentHeight
                    number: 1
                    title: L10n.texts.connect.cgWay1Title()
                    tag: L10n.texts.connect.cgWay1Tag()
                    tagGround: Theme.pillGround("green")
                    tagColor: Theme.pillText("green")
                    steps: [L10n.texts.connect.cgWay1Step1(), L10n.texts.connect.cgWay1Step2(),
                        L10n.texts.connect.cgWay1Step3(), L10n.texts.connect.cgWay1Step4()]
                    footnote: L10n.texts.connect.cgWay1Foot()
                }
                GuideWay {
                    id: way2
                    objectName: "guide-way-2"
                    width: ways.cellWidth
                    height: ways.cellHeight > 0 ? ways.cellHeight : contentHeight
                    number: 2
                    title: L10n.texts.connect.cgWay2Title()
                    tag: L10n.texts.connect.cgWay2Tag()
                    tagGround: Theme.jobChipGround
                    tagColor: Theme.jobChipText
                    steps: [L10n.texts.connect.cgWay2Step1(), L10n.texts.connect.cgWay2Step2(),
                        L10n.texts.connect.cgWay2Step3(), L10n.texts.connect.cgWay2Step4()]
                    footnote: L10n.texts.connect.cgWay2Foot()
                }
            }
            AppCard {
                objectName: "guide-fixes"
                width: parent.width
                title: L10n.texts.connect.cgFixesTitle()
                Grid {
                    id: fixes
                    width: parent.width
                    columns: guide.fixesPerRow
                    columnSpacing: 28
                    rowSpacing: 8
                    readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                    Repeater {
                        model: guide.fixCells
                        delegate: Text {
                            required property var modelData
                            objectName: modelData.key
                            width: fixes.cellWidth
                            // Styled by the model from the app's own texts.
                            text: modelData.text
                            textFormat: Text.StyledText
                            wrapMode: Text.Wrap
                            font: TextScale.bodyMedium
                            color: Theme.text
                        }
                    }
                }
            }
            Text {
                objectName: "guide-last"
                width: parent.width
                text: Theme.boldMarkup(L10n.texts.connect.cgLast())
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: TextScale.bodySmall
                color: Theme.textSecondary
            }
        }
    }
}
