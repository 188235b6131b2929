// One side's fifteen slots. Code gives it its size and place, and adds the slots themselves; its tray is a
// `BoardPlate` of the ground.
import QtQuick

Item {
    property color tone
    property real pitch
}
