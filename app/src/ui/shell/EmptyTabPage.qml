import QtQuick
import Tavelko.App

// The body of a tab whose screen is not part of the app yet.
Rectangle {
    color: Theme.page
}
