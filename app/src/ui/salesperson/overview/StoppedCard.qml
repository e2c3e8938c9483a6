import QtQuick
import Tavelko.App

// The shops that stopped ordering, every one of them.
Item {
    id: card
    // An overviewShopsValue (OverviewCards.stoppedShops).
    property var shops
    // The instant the "ago" texts count from; the clock when not given.
    property date now
}
