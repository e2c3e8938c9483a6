import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tavelko.App

// The Reports tab. The owner gets the tabs, the period chips and the custom-date picker
// over the chosen tab's body; every other device gets the stock alerts alone.
Rectangle {
    id: screen
    objectName: "reports-screen"
    property int pageId: -1
    TextScale.cap: 1.3
    readonly property bool wide: Theme.useSideRail(width, height)
    readonly property ReportsScreenModel model: reports
    color: Theme.page

    ReportsScreenModel {
        id: reports
        texts: L10n.texts
        wide: screen.wide
    }
    ReportRecordsModel { id: records }
    PosMessageBar { id: messages }

    // The first refresh waits for the first frame.
    Connections {
        target: screen.Window.window
        enabled: !started
        property bool started: false
        function onFrameSwapped() {
            started = true
            reports.start()
        }
    }

    readonly property var tabLabels: [L10n.texts.reportsScreen.rsTabOverview(),
        L10n.texts.reportsScreen.rsTabProducts(), L10n.texts.reportsScreen.rsTabStock()]
    readonly property var tabNames: ["overview", "products", "stock"]

    component Tabs: SegmentedTabs {
        objectName: "reports-tabs"
        labels: screen.tabLabels
        keys: ["reports-tab-overview", "reports-tab-products", "reports-tab-stock"]
        selectedIndex: screen.tabNames.indexOf(reports.tab)
        onChanged: (index) => reports.selectTab(screen.tabNames[index])
    }
    component SectionTitle: Text {
        objectName: "reports-section-title"
        text: L10n.texts.reportsScreen.rsTabStock()
        textFormat: Text.PlainText
        font: TextScale.titleMedium
        color: Theme.text
        elide: Text.ElideRight
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        // The header takes at most 45% of the height and scrolls inside it when it needs more.
        Flickable {
            id: header
            objectName: "reports-header"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.min(headerColumn.implicitHeight, screen.height * 0.45)
            contentHeight: headerColumn.implicitHeight
            interactive: contentHeight > height
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: headerColumn
                width: header.width

                // Wide: title and subtitle, the chips at twice the title's width, the language chip.
                Rectangle {
                    visible: screen.wide
                    width: parent.width
                    height: visible ? wideRow.implicitHeight + 24 : 0
                    color: Theme.surface
                    RowLayout {
                        id: wideRow
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter
                                  leftMargin: 24; rightMargin: 16 }
                        spacing: 16
                        Column {
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            spacing: 2
                            Text {
                                objectName: screen.wide ? "reports-title" : ""
                                width: parent.width
                                text: L10n.texts.reportsScreen.rsTitle()
                                textFormat: Text.PlainText
                                font: TextScale.titleLarge
                                color: Theme.text
                                elide: Text.ElideRight
                            }
                            Text {
                                objectName: screen.wide ? "reports-subtitle" : ""
                                width: parent.width
                                text: reports.subtitle
                                textFormat: Text.PlainText
                                font: TextScale.bodyMedium
                                color: Theme.textSecondary
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }
                        }
                        ReportsRangeChips {
                            visible: screen.wide && reports.periodsShown
                            Layout.fillWidth: true
                            Layout.preferredWidth: 2
                            wide: true
                            model: reports.chips
                            onChoose: (key) => reports.choose(key)
                        }
                        LanguageChip {
                            objectName: screen.wide ? "reports-language" : ""
                        }
                    }
                    Rectangle {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        height: 1
                        color: Theme.divider
                    }
                }
                Item {
                    visible: screen.wide
                    width: parent.width
                    height: visible ? 12 : 0
                }
                Item {
                    visible: screen.wide
                    width: parent.width
                    height: visible ? (reports.owner ? wideTabs.implicitHeight : wideSection.implicitHeight) : 0
                    Tabs {
                        id: wideTabs
                        visible: reports.owner
                        x: 24
                        expand: false
                    }
                    SectionTitle {
                        id: wideSection
                        visible: !reports.owner
                        x: 24
                        width: parent.width - 48
                    }
                }

                // Narrow: the green band, the tabs across the width, then the chips.
                GreenHeaderBand {
                    visible: !screen.wide
                    width: parent.width
                    height: visible ? implicitHeight : 0
                    title: L10n.texts.reportsScreen.rsTitle()
                    subtitle: reports.subtitle
                    titleKey: screen.wide ? "" : "reports-title"
                    subtitleKey: screen.wide ? "" : "reports-subtitle"
                    LanguageChip {
                        objectName: screen.wide ? "" : "reports-language"
                    }
                }
                Column {
                    visible: !screen.wide
                    width: parent.width
                    topPadding: 12
                    spacing: 10
                    Tabs {
                        visible: reports.owner
                        x: 16
                        width: parent.width - 32
                        expand: true
                    }
                    SectionTitle {
                        visible: !reports.owner
                        x: 16
                        width: parent.width - 32
                    }
                    ReportsRangeChips {
                        visible: reports.periodsShown
                        width: parent.width
                        wide: false
                        model: reports.chips
                        onChoose: (key) => reports.choose(key)
                    }
                }
                Item {
                    width: parent.width
                    height: 4
                }
            }
        }

        // The chosen tab's body, or the custom message in its place.
        Item {
            id: body
            objectName: "reports-body-" + reports.tab
            Layout.fillWidth: true
            Layout.fillHeight: true

            Loader {
                id: tabLoader
                anchors.fill: parent
                visible: !reports.customMessageShown
                active: !reports.customMessageShown
                sourceComponent: reports.tab === "overview" ? overviewTab
                               : reports.tab === "products" ? productsTab : stockTab
            }
            Component {
                id: overviewTab
                OverviewTab {
                    range: records.range
                    profit: records.profit
                    profitRead: records.profitRead
                    profitFailed: records.profitFailed
                    previous: records.previous
                    products: records.products
                    hours: records.hours
                    outlook: records.outlook
                    onPulled: reports.pull()
                    onShowTab: (name) => reports.selectTab(name)
                }
            }
            Component { id: productsTab; ProductsTab {} }
            Component { id: stockTab; StockAlertsTab {} }
            ReportsCustomMessage {
                anchors.fill: parent
                visible: reports.customMessageShown
                failed: reports.customFailed
                onPulled: reports.pull()
            }

            // Pull-to-refresh of the tab's scrolling body; the overview says when it is pulled.
            Connections {
                target: reports.periodsShown && reports.tab !== "overview" ? screen.scrollOf(tabLoader.item) : null
                ignoreUnknownSignals: true
                function onDragEnded() {
                    if (target.contentY - target.originY < -64) reports.pull()
                }
            }
            BusyIndicator {
                objectName: "reports-pull-spinner"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 8 }
                running: reports.pulling
                visible: running
                z: 5
            }
        }
    }

    // The tab's scrolling card list, found by its key.
    function scrollOf(item) {
        if (!item) return null
        if (item.objectName === "reports-scroll" && item.contentY !== undefined) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = scrollOf(item.children[i])
            if (found) return found
        }
        return null
    }

    Rectangle {
        objectName: "reports-message"
        visible: messages.showing
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 16 }
        height: messageText.implicitHeight + 24
        radius: 10
        color: Theme.brandDark
        z: 10
        Text {
            id: messageText
            objectName: "reports-message-text"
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
