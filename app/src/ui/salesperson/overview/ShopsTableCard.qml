import QtQuick
import Tavelko.App

// Every shop of the period as a table, scrolling sideways when the card is narrow.
Item {
    id: card
    // An overviewValue.
    property var overview
    // The instant the "ago" texts count from; the clock when not given.
    property date now
}
