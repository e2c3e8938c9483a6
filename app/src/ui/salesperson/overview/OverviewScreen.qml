import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import Tavelko.App

// The salesperson's Overview tab: a period's figures against the period before it, as one
// dashboard on a wide window or in three sections (summary, area demand, shops) on a narrow
// one. The model decides what shows; this file lays it out.
Rectangle {
    id: screen
    objectName: "overview-screen"
    TextScale.cap: 1.3
    color: Theme.page
    readonly property OverviewScreenModel model: ovModel

    OverviewScreenModel {
        id: ovModel
        texts: L10n.texts
        windowWidth: screen.Window.width
        windowHeight: screen.Window.height
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        SalesPageHeader {
            Layout.fillWidth: true
            title: ovModel.title
            subtitle: ovModel.subtitle
            subtitleKey: "overview-range"
            // The seller's name and the period: in Kannada beside the narrow band's language
            // chip they need a third line.
            subtitleLines: 3
            wide: ovModel.wide
            actions: [
                Item {
                    visible: ovModel.wide
                    implicitWidth: visible ? headerChips.implicitWidth : 0
                    implicitHeight: headerChips.implicitHeight
                    PeriodChips {
                        id: headerChips
                        objectName: ovModel.wide ? "overview-chips" : ""
                        anchors.fill: parent
                        inHeader: true
                        model: ovModel.wide ? ovModel.chips : []
                        onChoose: kind => ovModel.pick(kind)
                    }
                },
                Item {
                    visible: !ovModel.wide
                    implicitWidth: visible ? languageChip.implicitWidth : 0
                    implicitHeight: languageChip.implicitHeight
                    LanguageChip {
                        id: languageChip
                        anchors.verticalCenter: parent.verticalCenter
                    }
                },
                AbstractButton {
                    id: refreshButton
                    objectName: "overview-refresh"
                    implicitWidth: 44
                    implicitHeight: 44
                    hoverEnabled: true
                    Accessible.role: Accessible.Button
                    Accessible.name: ovModel.refreshText
                    ToolTip.visible: hovered
                    ToolTip.delay: 500
                    ToolTip.text: ovModel.refreshText
                    onClicked: ovModel.refresh()
                    background: Rectangle {
                        radius: 22
                        color: !(refreshButton.down || refreshButton.hovered) ? "transparent"
                             : ovModel.wide ? Theme.selectedGround : Qt.rgba(1, 1, 1, 0.16)
                    }
                    contentItem: Item {
                        MaterialIcon {
                            anchors.centerIn: parent
                            name: "refresh"
                            size: 24
                            color: ovModel.wide ? Theme.text : "white"
                        }
                    }
                },
                SalespersonMenu {
                    onGreenBand: !ovModel.wide
                }
            ]
        }

        SectionSwitch {
            objectName: "overview-sections"
            visible: !ovModel.wide
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 12
            labels: ovModel.sectionLabels
            keys: ["ov-section-summary", "ov-section-area", "ov-section-shops"]
            selected: ovModel.section
            onSelect: index => ovModel.chooseSection(index)
        }

        PeriodChips {
            objectName: !ovModel.wide && ovModel.chipsShown ? "overview-chips" : ""
            visible: !ovModel.wide && ovModel.chipsShown
            Layout.fillWidth: true
            Layout.topMargin: 10
            model: visible ? ovModel.chips : []
            onChoose: kind => ovModel.pick(kind)
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.topMargin: ovModel.wide ? 0 : 8

            Loader {
                anchors.fill: parent
                active: ovModel.body === OverviewScreenModel.Area
                sourceComponent: PullPage {
                    AreaDemandSection {
                        width: parent.width
                        wide: false
                    }
                }
            }

            BusyIndicator {
                objectName: "overview-loading"
                anchors.centerIn: parent
                visible: ovModel.body === OverviewScreenModel.Loading
                running: visible
            }

            Loader {
                objectName: "overview-inactive"
                anchors.fill: parent
                active: ovModel.body === OverviewScreenModel.Inactive
                visible: active
                sourceComponent: AccessInactiveView {}
            }

            // The error view scrolls, at least as tall as the body, so a pull retries too.
            Loader {
                anchors.fill: parent
                active: ovModel.body === OverviewScreenModel.Problem
                sourceComponent: Flickable {
                    id: problemScroll
                    objectName: "overview-problem-scroll"
                    contentWidth: width
                    contentHeight: Math.max(height, problemView.implicitHeight)
                    flickableDirection: Flickable.VerticalFlick
                    boundsBehavior: Flickable.DragOverBounds
                    onDragEnded: if (verticalOvershoot < -64) ovModel.refresh()
                    FeedErrorView {
                        id: problemView
                        width: problemScroll.width
                        height: problemScroll.contentHeight
                        problemText: ovModel.problemText
                        offline: ovModel.problemOffline
                        retryKey: "overview-retry"
                        onRetry: ovModel.refresh()
                    }
                }
            }

            Loader {
                anchors.fill: parent
                active: ovModel.body === OverviewScreenModel.Loaded
                sourceComponent: ovModel.wide ? wideDashboard
                               : ovModel.section === SalesLook.Shops ? narrowShops : narrowSummary
            }
        }
    }

    // The scrolling page of the figures, always pullable: a pull far enough refreshes.
    component PullPage: Flickable {
        id: page
        default property alias content: pageColumn.data
        objectName: "overview-scroll"
        clip: true
        contentWidth: width
        contentHeight: pageColumn.implicitHeight + pageColumn.topPadding + pageColumn.bottomPadding
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.DragOverBounds
        ScrollBar.vertical: ScrollBar {}
        onDragEnded: if (verticalOvershoot < -64) ovModel.refresh()
        Column {
            id: pageColumn
            x: ovModel.wide ? 32 : 16
            y: topPadding
            width: page.width - 2 * x
            topPadding: ovModel.wide ? 0 : 4
            bottomPadding: ovModel.wide ? 24 : 16
            spacing: ovModel.wide ? 16 : 12
        }
    }

    component Tiles: FigureGrid {
        columns: ovModel.gridColumns
        spacing: ovModel.wide ? 16 : 10
        Repeater {
            model: ovModel.tiles
            delegate: SalesFigureTile {
                required property var modelData
                objectName: modelData.tileKey
                label: modelData.label
                value: modelData.value
                note: modelData.note
                way: modelData.way
                valueKey: modelData.valueKey
            }
        }
    }

    component Footer: Text {
        objectName: "overview-updated"
        text: ovModel.footer
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: ovModel.wide ? Text.AlignLeft : Text.AlignHCenter
        font: TextScale.bodySmall
        color: Theme.textSecondary
    }

    component StatusCard: QuotesStatusCard {
        accepted: ovModel.acceptedCount
        waiting: ovModel.waitingCount
        notAccepted: ovModel.notAcceptedCount
        periodNote: ovModel.periodNote
    }

    component DaysCard: QuoteDaysCard {
        days: ovModel.days
        maxSent: ovModel.maxSent
        wide: ovModel.wide
    }

    component Follow: FollowUpCard {
        followUps: ovModel.followUps
        onOpenQuote: quoteId => ovModel.openQuote(quoteId)
    }

    // The decline-reason card of the period's window; no room at all without counts.
    component DeclineSlot: Item {
        implicitHeight: decline.active ? decline.implicitHeight : 0
        Loader {
            id: decline
            width: parent.width
            active: ovModel.declineCounts.present
            sourceComponent: DeclineReasonsView {
                counts: ovModel.declineCounts
            }
        }
    }

    // Two views side by side sharing the width by their flex numbers, tops aligned, or the
    // one present across the whole width.
    component DashRow: Item {
        id: dashRow
        property Component leftView: null
        property Component rightView: null
        property bool leftShown: leftView !== null
        property bool rightShown: rightView !== null
        property real leftFlex: 1
        property real rightFlex: 1
        readonly property bool both: leftShown && rightShown
        readonly property real share: (width - 16) / (leftFlex + rightFlex)
        implicitHeight: Math.max(leftLoader.active ? leftLoader.height : 0, rightLoader.active ? rightLoader.height : 0)
        Loader {
            id: leftLoader
            active: dashRow.leftShown
            visible: active
            width: dashRow.both ? dashRow.share * dashRow.leftFlex : dashRow.width
            sourceComponent: dashRow.leftView
        }
        Loader {
            id: rightLoader
            active: dashRow.rightShown
            visible: active
            x: dashRow.both ? leftLoader.width + 16 : 0
            width: dashRow.both ? dashRow.share * dashRow.rightFlex : dashRow.width
            sourceComponent: dashRow.rightView
        }
    }

    Component {
        id: narrowSummary
        PullPage {
            Tiles { width: parent.width }
            InfoBanner {
                objectName: "ov-banner-short"
                visible: ovModel.shortBanner !== ""
                width: parent.width
                tone: "green"
                text: ovModel.shortBanner
                onClicked: ovModel.chooseSection(SalesLook.Area)
            }
            InfoBanner {
                objectName: "ov-banner-waiting"
                visible: ovModel.waitingBanner !== ""
                width: parent.width
                tone: "amber"
                text: ovModel.waitingBanner
                onClicked: ovModel.chooseSection(SalesLook.Shops)
            }
            StatusCard { width: parent.width }
            Loader {
                width: parent.width
                active: ovModel.daysShown
                visible: active
                sourceComponent: DaysCard {}
            }
            Footer { width: parent.width }
        }
    }

    Component {
        id: narrowShops
        PullPage {
            Loader {
                width: parent.width
                active: ovModel.followUps.length > 0
                visible: active
                sourceComponent: Follow {}
            }
            Loader {
                width: parent.width
                active: ovModel.topShopsShown
                visible: active
                sourceComponent: TopShopsCard {
                    shops: OverviewCards.topShops(ovModel.overview)
                    periodNote: ovModel.periodNote
                }
            }
            DeclineSlot {
                width: parent.width
                visible: implicitHeight > 0
            }
            Loader {
                width: parent.width
                active: ovModel.stoppedShown
                visible: active
                sourceComponent: StoppedCard {
                    shops: OverviewCards.stoppedShops(ovModel.overview)
                    now: ovModel.now
                }
            }
            Loader {
                width: parent.width
                active: ovModel.productsShown
                visible: active
                sourceComponent: ProductsSoldCard {
                    overview: ovModel.overview
                }
            }
            Text {
                objectName: "ov-empty"
                visible: ovModel.emptyShown
                width: parent.width
                topPadding: 24
                bottomPadding: 24
                horizontalAlignment: Text.AlignHCenter
                text: L10n.texts.salespersonOverview.ovNoQuotes()
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font: TextScale.bodyMedium
                color: Theme.textSecondary
            }
            Footer { width: parent.width }
        }
    }

    Component {
        id: wideDashboard
        PullPage {
            Tiles { width: parent.width }
            DashRow {
                objectName: "ov-row-quotes"
                width: parent.width
                leftFlex: 13
                rightFlex: 8
                leftView: ovModel.daysShown ? daysComponent : statusComponent
                rightView: areaComponent
            }
            DashRow {
                objectName: "ov-row-shops"
                width: parent.width
                leftFlex: 13
                rightFlex: 8
                leftView: ovModel.shopsShown ? shopsTableComponent : null
                rightView: ovModel.productsShown ? productsComponent : null
            }
            DashRow {
                objectName: "ov-row-declines"
                width: parent.width
                leftView: declineComponent
                rightView: ovModel.followUps.length > 0 ? followComponent : null
            }
            DashRow {
                objectName: "ov-row-stopped"
                visible: ovModel.stoppedShown
                width: parent.width
                leftView: ovModel.stoppedShown ? stoppedComponent : null
                // The stopped shops take the left half only.
                rightView: ovModel.stoppedShown ? emptyHalf : null
            }
            Footer { width: parent.width }
        }
    }

    Component { id: daysComponent; DaysCard {} }
    Component { id: statusComponent; StatusCard {} }
    Component { id: areaComponent; AreaDemandSection { wide: true } }
    Component { id: shopsTableComponent; ShopsTableCard { overview: ovModel.overview; now: ovModel.now } }
    Component { id: productsComponent; ProductsSoldCard { overview: ovModel.overview } }
    Component { id: declineComponent; DeclineSlot {} }
    Component { id: followComponent; Follow {} }
    Component {
        id: stoppedComponent
        StoppedCard {
            shops: OverviewCards.stoppedShops(ovModel.overview)
            now: ovModel.now
        }
    }
    Component { id: emptyHalf; Item {} }
}
