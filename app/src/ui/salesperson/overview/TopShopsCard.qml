import QtQuick
import Tavelko.App

// The first five shops by order value.
Item {
    id: card
    // An overviewShopsValue: the shops with an order value above 0 (OverviewCards.topShops).
    property var shops
    // The period's note for the header.
    property string periodNote
}
