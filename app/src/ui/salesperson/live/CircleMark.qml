import QtQuick

// The legend's sign for the coverage: a pale green circle with a green ring.
Rectangle {
    width: 16
    height: 16
    radius: 8
    color: "#DCFCE7"
    border.color: "#15803D"
    border.width: 2
}
