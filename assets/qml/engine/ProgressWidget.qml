// A value between two bounds, without a look: draw `fraction`.
import QtQuick

Item {
    property string widget: "ProgressBar"
    property real minimum: 0
    property real maximum: 1
    property real value: 0
    readonly property real fraction: maximum > minimum ? Math.max(0, Math.min(1, (value - minimum) / (maximum - minimum))) : 0
    readonly property bool full: fraction >= 1
}
