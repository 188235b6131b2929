// One page of the pager: the room between the header and the tab bar, over the scene's own sky.
import QtQuick
import "../engine"

Item {
    width: Ui.canvasWidth
    // A page out of sight stays active, but is not drawn.
    opacity: parent && Math.abs(x + parent.x) < width ? 1 : 0
}
