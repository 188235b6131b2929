// The root of a popup without a window: it dims the scene, and its children fade in and out with it.
import QtQuick
import "../engine"
import "../theme"

PopupWidget {
    id: root

    // A scale for what pops up: it overshoots on the way in. It is 1 until the show, so that code can measure.
    readonly property real pop: {
        if (!shown)
            return 1;
        const rest = 1 - progress;
        return hiding ? 1 - 0.12 * rest : 1 - 0.25 * rest * rest * (4 * rest - 3);
    }
    property alias dimColor: dim.color

    opacity: shown ? Math.min(1, progress * 2) : 0

    Rectangle {
        id: dim

        anchors.fill: parent
        z: -1
        color: Theme.backdrop
    }
}
