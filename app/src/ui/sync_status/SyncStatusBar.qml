import QtQuick
import QtQuick.Layouts
import Tavelko.App

// The stack of status banners under the current tab; no space at all when there is none.
Column {
    id: bar
    objectName: "sync-status-bar"
    readonly property SyncStatusBarModel model: barModel

    SyncStatusBarModel {
        id: barModel
        texts: L10n.texts
    }

    visible: !barModel.empty
    height: barModel.empty ? 0 : implicitHeight

    Repeater {
        model: barModel.banners
        delegate: SyncStatusBanner {
            required property string bannerKey
            required property string bannerTone
            required property string bannerIcon
            required property string bannerMessage
            required property bool bannerCompact
            required property string bannerActionLabel
            required property string bannerActionKey
            objectName: bannerKey
            tone: bannerTone
            icon: bannerIcon
            message: bannerMessage
            compact: bannerCompact
            actionLabel: bannerActionLabel
            actionKey: bannerActionKey
            width: bar.width
            actionBelow: barModel.actionBelow
            messageFont: barModel.messageFont
            actionFont: barModel.actionFont
            onActionPressed: barModel.act(bannerKey)
        }
    }
}
