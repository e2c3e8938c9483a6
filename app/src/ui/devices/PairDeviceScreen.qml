import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// Opened by the welcome screen's pairing link, above the gate: a signed-out device takes the
// owner's pairing code, typed or pasted, and pairs with the shop. On success the session is
// ready and the gate takes this page down; the back arrow and the Back key close it.
Rectangle {
    id: page
    TextScale.cap: 1.3
    objectName: "pair-device-page"
    signal closed()
    color: Theme.page

    PairDeviceScreenModel {
        id: pairing
        texts: L10n.texts
    }

    BackKeys {
        anchors.fill: parent
        active: !languageChip.sheetOpen && !pairing.busy
        onBack: page.closed()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        GreenAppBar {
            Layout.fillWidth: true
            title: L10n.texts.counters.pdTitle()
            canGoBack: true
            backEnabled: !pairing.busy
            onBackClicked: page.closed()
            LanguageChip {
                id: languageChip
                objectName: "pair-language"
            }
        }
        PageScroll {
            Layout.fillWidth: true
            Layout.fillHeight: true
            maxContentWidth: 460
            topPadding: 32
            spacing: 16

            Item {
                implicitHeight: 48
                MaterialIcon {
                    anchors.horizontalCenter: parent.horizontalCenter
                    name: "devices"
                    size: 48
                    color: Theme.brand
                }
            }
            Text {
                objectName: "pair-intro"
                text: L10n.texts.counters.pdIntro()
                textFormat: Text.PlainText
                font: TextScale.bodyLarge
                color: Theme.text
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Text {
                objectName: "pair-note"
                text: L10n.texts.counters.pdNote()
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
            Column {
                spacing: 4
                Text {
                    width: parent.width
                    text: L10n.texts.counters.pdCodeLabel()
                    textFormat: Text.PlainText
                    font: TextScale.labelMedium
                    color: Theme.textSecondary
                }
                Rectangle {
                    width: parent.width
                    implicitHeight: Math.min(codeField.implicitHeight, codeField.threeLines) + 2
                    height: implicitHeight
                    radius: 10
                    color: codeField.enabled ? Theme.surface : Theme.disabledGround
                    border.width: codeField.activeFocus ? 2 : 1
                    border.color: codeField.activeFocus ? Theme.brand : Theme.border
                    RowLayout {
                        anchors.fill: parent
                        spacing: 0
                        Flickable {
                            id: codeScroll
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            contentHeight: codeField.implicitHeight
                            clip: true
                            boundsBehavior: Flickable.StopAtBounds
                            TextArea.flickable: TextArea {
                                id: codeField
                                objectName: "pair-text"
                                // One line that grows to three.
                                readonly property real threeLines: 3 * fontMetrics.lineSpacing + topPadding + bottomPadding
                                enabled: !pairing.busy
                                wrapMode: TextEdit.WrapAnywhere
                                font: TextScale.bodyLarge
                                color: Theme.text
                                textFormat: TextEdit.PlainText
                                inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
                                background: null
                                text: pairing.text
                                onTextChanged: if (text !== pairing.text) pairing.edit(text)
                                // Enter pairs, when the code reads; the code is one line.
                                Keys.onReturnPressed: if (pairing.canSubmit) pairing.pair()
                                Keys.onEnterPressed: if (pairing.canSubmit) pairing.pair()
                                FontMetrics {
                                    id: fontMetrics
                                    font: codeField.font
                                }
                            }
                        }
                        ToolButton {
                            id: pasteButton
                            objectName: "pair-paste"
                            Layout.alignment: Qt.AlignTop
                            enabled: !pairing.busy
                            implicitWidth: 44
                            implicitHeight: 44
                            ToolTip.visible: hovered
                            ToolTip.text: L10n.texts.counters.pdPaste()
                            Accessible.name: L10n.texts.counters.pdPaste()
                            contentItem: MaterialIcon {
                                name: "content_paste"
                                color: Theme.textSecondary
                                opacity: pasteButton.enabled ? 1 : 0.38
                            }
                            background: Item {}
                            onClicked: pairing.paste()
                        }
                    }
                }
            }
            FilledButton {
                objectName: "pair-submit"
                enabled: pairing.canSubmit
                text: pairing.submitText
                onClicked: pairing.pair()
            }
            Text {
                objectName: "pair-problem"
                visible: pairing.problemText !== ""
                text: pairing.problemText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.error
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
            }
        }
    }
}
