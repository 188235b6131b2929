// A round-ended bar with a rim, such as the bed of a count or of the lives. It is a picture rather than a
// rounded rectangle: Qt cuts one of those into thin slivers, each of which costs every 4 x 4 block of
// pixels that it crosses, so that a small one shades about four times what it covers. As a picture, with its
// face and rim in one and its middle stretched, it shades what it covers once and draws with the other
// sprites. The rim is a sixteenth of the height.
import QtQuick
import "../engine"
import "../theme"

Item {
    id: root

    property color color: Theme.well
    property color rim: Theme.ink

    // Laid out in the picture's own pixels, which is what its borders count in.
    BorderImage {
        width: root.width * Ui.pixelRatio
        height: root.height * Ui.pixelRatio
        scale: 1 / Ui.pixelRatio
        transformOrigin: Item.TopLeft
        border.left: height / 2
        border.right: height / 2
        source: Ui.art("battle/pill::" + String(root.color).slice(1) + "+battle/pill_rim::"
                       + String(root.rim).slice(1), root.height * 1.2, root.height)
    }
}
