import QtQuick
import Tavelko.App

// What the area's shops are short of now, from the area demand it loads itself. Wide: the
// card alone; narrow: chips, tiles, the card and the share note.
Item {
    id: section
    property bool wide: false
}
