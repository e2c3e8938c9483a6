import QtQuick

// A filled dot.
Rectangle {
    property real size: 8
    width: size
    height: size
    radius: size / 2
}
