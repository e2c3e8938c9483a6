import QtQuick
import Tavelko.App

// Why quotes were not accepted: the declines of a recent window split by reason. Shown only
// for counts the server sent.
Item {
    id: view
    // A declineCountsValue (the decline slot's answer).
    property var counts
    // Space kept free around the card.
    property real margin: 0
}
