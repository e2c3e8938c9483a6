import QtQuick
import QtQuick.Controls
import Tavelko.App

// How far around their location the salesperson covers, in whole kilometres from 1 to 25.
Column {
    id: field
    property int radius: 3
    property bool fieldEnabled: true
    signal radiusPicked(int km)
    spacing: 4

    SellerFormFields { id: rules; texts: L10n.texts }

    Text {
        objectName: "radius-label"
        width: field.width
        text: L10n.texts.salespersonSignup.suRadius(field.radius)
        textFormat: Text.PlainText
        font: TextScale.titleSmall
        color: Theme.text
        wrapMode: Text.Wrap
    }
    Row {
        width: field.width
        spacing: 10
        Slider {
            id: slider
            objectName: "radius-slider"
            width: parent.width - valueLabel.width - parent.spacing
            anchors.verticalCenter: parent.verticalCenter
            from: 1
            to: 25
            stepSize: 1
            snapMode: Slider.SnapAlways
            enabled: field.fieldEnabled
            value: rules.sliderValue(field.radius)
            palette.dark: Theme.brand
            onMoved: if (field.fieldEnabled) field.radiusPicked(rules.radiusOf(value))
        }
        Text {
            id: valueLabel
            objectName: "radius-value"
            anchors.verticalCenter: parent.verticalCenter
            text: rules.kilometres(rules.radiusOf(slider.value))
            textFormat: Text.PlainText
            font: TextScale.labelLarge
            color: Theme.textSecondary
        }
    }
}
