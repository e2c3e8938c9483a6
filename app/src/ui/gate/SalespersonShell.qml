import QtQuick
import Tavelko.App

// The salesperson's home; its screens come later, so it is an empty page.
Rectangle {
    objectName: "salesperson-shell"
    color: Theme.page
}
