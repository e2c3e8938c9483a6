import QtQuick
import QtQuick.Controls
import QtQuick.Window
import Tavelko.App

// What the area's shops are short of now, from the area demand it loads itself. Wide: the
// card alone; narrow: chips, tiles, the card and the share note.
Item {
    id: section
    property bool wide: false
    readonly property alias model: areaModel

    objectName: "area-section"
    implicitWidth: 360
    implicitHeight: {
        switch (areaModel.phase) {
        case AreaDemandSectionModel.Loading: return loading.height + 48
        case AreaDemandSectionModel.Error: return 260
        case AreaDemandSectionModel.Shown: return shown.item ? shown.item.implicitHeight : 0
        default: return 0
        }
    }
    visible: areaModel.phase !== AreaDemandSectionModel.Hidden

    AreaDemandSectionModel {
        id: areaModel
        texts: L10n.texts
        wide: section.wide
    }

    BusyIndicator {
        id: loading
        objectName: "area-loading"
        visible: areaModel.phase === AreaDemandSectionModel.Loading
        running: visible
        anchors.centerIn: parent
    }

    FeedErrorView {
        visible: areaModel.phase === AreaDemandSectionModel.Error
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: 260
        problemText: areaModel.problemText
        offline: areaModel.problemOffline
        retryKey: "area-retry"
        onRetry: areaModel.retry()
    }

    component Chip: AbstractButton {
        id: chip
        property bool selected: false
        implicitHeight: Math.max(34, label.implicitHeight + 12)
        implicitWidth: label.implicitWidth + 28
        Accessible.role: Accessible.RadioButton
        Accessible.checked: selected
        Accessible.name: text
        background: Rectangle {
            radius: 8
            color: chip.selected ? "#DCFCE7" : (chip.down ? Theme.selectedGround : "white")
            border.color: chip.selected ? "#15803D" : Theme.border
            border.width: 1
        }
        contentItem: Text {
            id: label
            text: chip.text
            textFormat: Text.PlainText
            font: TextScale.labelLarge
            color: chip.selected ? "#166534" : Theme.chipText
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
        }
    }

    component Chips: Flickable {
        objectName: "area-chips"
        height: chipRow.height
        contentWidth: chipRow.width
        contentHeight: chipRow.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        Row {
            id: chipRow
            Repeater {
                model: areaModel.chips
                delegate: Item {
                    id: holder
                    required property string key
                    required property string code
                    required property string label
                    required property bool selected
                    width: chip.width + 8
                    height: chip.height
                    Chip {
                        id: chip
                        objectName: holder.key
                        text: holder.label
                        selected: holder.selected
                        onClicked: areaModel.choose(holder.code)
                    }
                }
            }
        }
    }

    // The grey rounded box of the note on what shops share.
    component ShareNote: Rectangle {
        property alias text: note.text
        objectName: "area-share-note"
        implicitHeight: note.implicitHeight + 20
        radius: 10
        color: Theme.page
        border.color: Theme.divider
        border.width: 1
        NoteText {
            id: note
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
        }
    }

    // Narrow: the name and the count of short shops, under them the bar and the amount.
    component AreaRow: Column {
        id: narrowRow
        required property string key
        required property string shopsKey
        required property string name
        required property string shopsShort
        required property string aboutText
        required property real share
        objectName: key
        topPadding: 10
        bottomPadding: 10
        spacing: 6
        Item {
            width: narrowRow.width
            height: Math.max(rowName.implicitHeight, rowShops.implicitHeight)
            Text {
                id: rowName
                objectName: narrowRow.key + "-name"
                anchors { left: parent.left; right: rowShops.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                text: narrowRow.name
                textFormat: Text.PlainText
                font: TextScale.titleSmall
                color: Theme.text
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                id: rowShops
                objectName: narrowRow.shopsKey
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: narrowRow.shopsShort
                textFormat: Text.PlainText
                font.family: TextScale.titleSmall.family
                font.pixelSize: TextScale.titleSmall.pixelSize
                font.bold: true
                color: Theme.text
            }
        }
        Item {
            width: narrowRow.width
            height: Math.max(8, rowAbout.implicitHeight)
            readonly property real part: (width - 10) / 5
            BlueBar {
                objectName: narrowRow.key + "-bar"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.part * 3
                height: 8
                value: narrowRow.share
            }
            Text {
                id: rowAbout
                objectName: narrowRow.key + "-about"
                x: parent.part * 3 + 10
                width: parent.part * 2
                anchors.verticalCenter: parent.verticalCenter
                text: narrowRow.aboutText
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    // Wide: the name, the bar and the shops over the amount, on one line.
    component AreaRowWide: Item {
        id: wideRow
        required property string key
        required property string shopsKey
        required property string name
        required property string shopsText
        required property string aboutText
        required property real share
        readonly property real part: (width - 22) / 14
        objectName: key
        height: Math.max(wideName.implicitHeight, block.implicitHeight) + 16
        Text {
            id: wideName
            objectName: wideRow.key + "-name"
            width: wideRow.part * 5
            anchors.verticalCenter: parent.verticalCenter
            text: wideRow.name
            textFormat: Text.PlainText
            font.family: TextScale.bodyMedium.family
            font.pixelSize: Math.round(13 * TextScale.factor)
            color: Theme.text
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        BlueBar {
            objectName: wideRow.key + "-bar"
            x: wideRow.part * 5 + 10
            width: wideRow.part * 5
            height: 8
            anchors.verticalCenter: parent.verticalCenter
            value: wideRow.share
        }
        Column {
            id: block
            x: wideRow.part * 10 + 22
            width: wideRow.part * 4
            anchors.verticalCenter: parent.verticalCenter
            Text {
                objectName: wideRow.shopsKey
                width: parent.width
                text: wideRow.shopsText
                textFormat: Text.PlainText
                font.family: TextScale.bodyMedium.family
                font.pixelSize: TextScale.bodyMedium.pixelSize
                font.bold: true
                color: Theme.text
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: wideRow.key + "-about"
                width: parent.width
                text: wideRow.aboutText
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }
    }

    component DemandCard: AppCard {
        id: demandCard
        objectName: "area-card"
        title: areaModel.title
        trailing: Component {
            OverviewCardNote {
                objectName: "area-note"
                text: areaModel.headerNote
            }
        }
        Column {
            id: cardBody
            width: parent.width

            Text {
                objectName: "area-empty"
                visible: !areaModel.hasProducts
                width: cardBody.width
                text: areaModel.emptyText
                textFormat: Text.PlainText
                font: TextScale.bodyMedium
                color: Theme.textSecondary
                wrapMode: Text.Wrap
            }

            Column {
                visible: areaModel.hasProducts
                width: cardBody.width

                Item {
                    width: cardBody.width
                    height: holder1.item ? holder1.item.height + 8 : 0
                    visible: holder1.active
                    Loader {
                        id: holder1
                        active: section.wide && areaModel.chipsShown
                        width: cardBody.width
                        sourceComponent: Chips { width: cardBody.width }
                    }
                }

                Repeater {
                    model: areaModel.rows
                    delegate: Column {
                        id: rowHolder
                        required property int index
                        required property var model
                        width: cardBody.width
                        Rectangle {
                            visible: rowHolder.index > 0
                            width: parent.width
                            height: 1
                            color: Theme.divider
                        }
                        Loader {
                            width: parent.width
                            sourceComponent: section.wide ? wideRowComponent : narrowRowComponent
                            Component {
                                id: wideRowComponent
                                AreaRowWide {
                                    width: rowHolder.width
                                    key: rowHolder.model.key
                                    shopsKey: rowHolder.model.shopsKey
                                    name: rowHolder.model.name
                                    shopsText: rowHolder.model.shopsText
                                    aboutText: rowHolder.model.aboutText
                                    share: rowHolder.model.share
                                }
                            }
                            Component {
                                id: narrowRowComponent
                                AreaRow {
                                    width: rowHolder.width
                                    key: rowHolder.model.key
                                    shopsKey: rowHolder.model.shopsKey
                                    name: rowHolder.model.name
                                    shopsShort: rowHolder.model.shopsShort
                                    aboutText: rowHolder.model.aboutText
                                    share: rowHolder.model.share
                                }
                            }
                        }
                    }
                }

                Item { visible: areaModel.cutText !== ""; width: 1; height: 6 }
                NoteText {
                    objectName: "area-cut"
                    visible: areaModel.cutText !== ""
                    width: cardBody.width
                    text: areaModel.cutText
                }
                Item { width: 1; height: 10 }
                NoteText {
                    objectName: "area-amounts"
                    width: cardBody.width
                    text: areaModel.amountsNote
                }
                Item { visible: section.wide; width: 1; height: 12 }
                Loader {
                    active: section.wide
                    visible: active
                    width: cardBody.width
                    sourceComponent: ShareNote { width: cardBody.width; text: areaModel.shareNote }
                }
            }
        }
    }

    Loader {
        id: shown
        active: areaModel.phase === AreaDemandSectionModel.Shown
        visible: active
        width: section.width
        sourceComponent: section.wide ? wideForm : narrowForm
    }

    Component {
        id: wideForm
        DemandCard { width: section.width }
    }

    Component {
        id: narrowForm
        Column {
            id: narrow
            width: section.width

            Item {
                width: narrow.width
                height: holder2.item ? holder2.item.height + 12 : 0
                visible: holder2.active
                Loader {
                    id: holder2
                    active: areaModel.chipsShown
                    width: narrow.width
                    sourceComponent: Chips { width: narrow.width }
                }
            }

            Item {
                width: narrow.width
                height: holder3.item ? holder3.item.height + 12 : 0
                visible: holder3.active
                Loader {
                    id: holder3
                    active: areaModel.hasProducts
                    width: narrow.width
                    sourceComponent: FigureGrid {
                        width: narrow.width
                        columns: 2
                        spacing: 10
                        SalesFigureTile {
                            objectName: "area-tile-shops"
                            valueKey: "area-shops-total"
                            label: areaModel.shopsTileLabel
                            value: areaModel.shopsTileValue
                            note: areaModel.shopsTileNote
                            way: SalesLook.Flat
                        }
                        GapTile {}
                    }
                }
            }

            DemandCard { width: narrow.width }
            Item { width: 1; height: 12 }
            ShareNote { width: narrow.width; text: areaModel.shareNote }
        }
    }

    // The biggest gap: the answer's first product, whatever category is chosen.
    component GapTile: Rectangle {
        id: gap
        objectName: "area-tile-gap"
        readonly property bool large: SalesLook.largeTile(gap.Window.width)
        implicitHeight: gapColumn.implicitHeight + 2 * gapColumn.padding
        radius: 12
        color: Theme.surface
        border.width: 1
        border.color: Theme.cardBorder
        Column {
            id: gapColumn
            readonly property real padding: gap.large ? 14 : 12
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: padding }
            spacing: 4
            Text {
                objectName: "area-gap-label"
                width: parent.width
                text: areaModel.gapLabel
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            Text {
                objectName: "area-biggest"
                width: parent.width
                text: areaModel.gapName
                textFormat: Text.PlainText
                font.family: TextScale.titleMedium.family
                font.pixelSize: Math.round(18 * TextScale.factor)
                font.bold: true
                color: Theme.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            Text {
                objectName: "area-gap-detail"
                width: parent.width
                text: areaModel.gapDetail
                textFormat: Text.PlainText
                font: TextScale.bodySmall
                color: Theme.textSecondary
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
        }
    }
}
