import QtQuick
import QtQuick.Controls
import Tavelko.App

// Minus, a one-line label and plus in one white box. A side whose action is off is grey and
// cannot be pressed; a tappable label carries its key on the tappable area.
Rectangle {
    id: stepper
    property string label
    property bool minusEnabled: true
    property bool plusEnabled: true
    property bool labelTappable: false
    property string labelTooltip
    property string minusKey
    property string plusKey
    property string labelKey
    property string minusTooltip
    property string plusTooltip
    property real size: 40
    property bool expand: false
    signal minus()
    signal plus()
    signal labelTapped()

    readonly property real labelWidth: expand
        ? Math.max(0, width - 2 * size)
        : Math.min(92, Math.max(28, labelText.implicitWidth + 8))

    implicitHeight: size
    implicitWidth: 2 * size + (expand ? 28 : labelWidth)
    height: size
    radius: Math.min(10, size / 4)
    color: Theme.surface
    border.color: Theme.border
    border.width: 1

    component StepButton: AbstractButton {
        id: btn
        property string glyph
        property string tip
        width: stepper.size
        height: stepper.size
        hoverEnabled: true
        Accessible.role: Accessible.Button
        Accessible.name: tip
        ToolTip.visible: tip !== "" && hovered
        ToolTip.delay: 700
        ToolTip.text: tip
        background: Rectangle {
            radius: stepper.radius
            color: btn.enabled && btn.down ? Theme.brandLight : "transparent"
        }
        contentItem: Item {
            MaterialIcon {
                anchors.centerIn: parent
                name: btn.glyph
                size: Math.round(stepper.size * 0.5)
                color: btn.enabled ? Theme.brand : Theme.border
            }
        }
    }

    Row {
        anchors.fill: parent
        StepButton {
            objectName: stepper.minusKey
            glyph: "remove"
            tip: stepper.minusTooltip
            enabled: stepper.minusEnabled
            onClicked: stepper.minus()
        }
        Item {
            width: stepper.labelWidth
            height: stepper.size
            Text {
                id: labelText
                objectName: stepper.labelTappable ? "" : stepper.labelKey
                anchors.fill: parent
                text: stepper.label
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                maximumLineCount: 1
                elide: Text.ElideRight
                font.family: TextScale.labelLarge.family
                font.pixelSize: Math.round(14 * TextScale.factor)
                font.weight: Font.DemiBold
                color: Theme.text
            }
            AbstractButton {
                objectName: stepper.labelTappable ? stepper.labelKey : ""
                anchors.fill: parent
                visible: stepper.labelTappable
                text: stepper.label
                hoverEnabled: true
                Accessible.role: Accessible.Button
                Accessible.name: stepper.label
                ToolTip.visible: stepper.labelTooltip !== "" && hovered
                ToolTip.delay: 700
                ToolTip.text: stepper.labelTooltip
                background: Item {}
                contentItem: Item {}
                onClicked: stepper.labelTapped()
            }
        }
        StepButton {
            objectName: stepper.plusKey
            glyph: "add"
            tip: stepper.plusTooltip
            enabled: stepper.plusEnabled
            onClicked: stepper.plus()
        }
    }
}
