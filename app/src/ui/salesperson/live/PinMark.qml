import QtQuick
import Tavelko.App

// A 13 × 17 pin for legends.
TeardropPainter {
    width: 13
    height: 17
    elevated: false
}
