// The lengths that the rating road and its cells share.
pragma Singleton
import QtQuick

QtObject {
    readonly property real step: 200
    // How far the road is seen to the left of its scroll view, and where the track begins in the content.
    readonly property real lookBack: 400
    readonly property real start: 90 - lookBack
    readonly property real windowWidth: 860
}
