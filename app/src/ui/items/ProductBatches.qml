import QtQuick
import Tavelko.App

// The item's batches inside its page; keyed by the product id so another item starts afresh.
Item {
    id: root
    property string productId
    objectName: "batches-" + productId
    implicitHeight: 0
}
