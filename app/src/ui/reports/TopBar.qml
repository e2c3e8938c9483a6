import QtQuick
import Tavelko.App

// A product's share of the leader's value: a rounded grey-blue track filled green.
Rectangle {
    id: bar
    property var row: ({})
    property real barHeight: 6
    objectName: "top-bar-" + (row.id || "")
    height: barHeight
    radius: barHeight / 2
    color: ReportKit.track
    property real share: row.share || 0
    Rectangle {
        objectName: "top-bar-fill-" + (bar.row.id || "")
        visible: bar.share > 0
        width: bar.width * bar.share
        height: parent.height
        radius: parent.radius
        color: ReportKit.green
    }
}
