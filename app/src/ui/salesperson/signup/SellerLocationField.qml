import QtQuick
import QtQuick.Controls
import Tavelko.App

// The salesperson's location, from the device's position only: no typed field.
Column {
    id: field
    property bool locationSet: false
    property bool fieldEnabled: true
    signal picked(real lat, real lng)
    signal busy(bool working)
    spacing: 8

    // The position's text, which no field shows.
    QtObject {
        id: position
        property string text
    }
    SellerFormFields { id: rules; texts: L10n.texts }

    UseCurrentLocation {
        width: field.width
        buttonKey: "seller-use-current-location"
        target: position
        targetProperty: "text"
        controlEnabled: field.fieldEnabled
        salesperson: true
        onBusy: working => field.busy(working)
        onFilled: {
            const point = rules.pointOf(position.text)
            if (point !== undefined) field.picked(point.lat, point.lng)
        }
    }
    Text {
        objectName: "location-changes-note"
        width: field.width
        text: L10n.texts.salespersonSignup.suLocationChanges()
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
    Row {
        objectName: "location-set"
        visible: field.locationSet
        width: field.width
        spacing: 6
        MaterialIcon {
            name: "check_circle"
            size: 20
            color: Theme.brand
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            width: parent.width - 26
            anchors.verticalCenter: parent.verticalCenter
            text: L10n.texts.salespersonSignup.suLocationSet()
            textFormat: Text.PlainText
            font: TextScale.labelLarge
            color: Theme.text
            wrapMode: Text.Wrap
        }
    }
    Text {
        objectName: "location-needed"
        visible: !field.locationSet
        width: field.width
        text: L10n.texts.salespersonSignup.suLocationNeeded()
        textFormat: Text.PlainText
        font: TextScale.bodySmall
        color: Theme.textSecondary
        wrapMode: Text.Wrap
    }
}
