import QtQuick
import Tavelko.App

// The products sold through accepted quotes, by value or by quantity.
Item {
    id: card
    // An overviewValue.
    property var overview
}
