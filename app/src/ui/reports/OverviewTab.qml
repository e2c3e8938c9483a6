import QtQuick
import Tavelko.App

// The overview's place in the reports screen until its cards are here.
Flickable {
    objectName: "reports-scroll"
    contentHeight: height + 1
    boundsBehavior: Flickable.DragOverBounds
}
