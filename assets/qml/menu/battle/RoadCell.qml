// One step of the rating road, centred on the point of the track where the step ends.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

InputBlocker {
    id: root

    // Set by code.
    property int index: -1
    property bool reached: false
    // Those of the road whose content this lies in.
    readonly property var sliders: parent?.parent?.sliders ?? []
    // The road is long, so only the cells near its window have a look.
    readonly property real windowX: parent ? x + parent.x + RoadMetrics.lookBack : Infinity
    readonly property bool inSight: index >= 0 && windowX > -width && windowX < RoadMetrics.windowWidth

    x: RoadMetrics.start + (index + 0.5) * width
    width: RoadMetrics.step
    height: parent ? parent.height : 0

    RoadRewards {
        objectName: "VIP"
        y: 10
        vip: true
        inSight: root.inSight
    }

    RoadRewards {
        objectName: "Common"
        y: root.height - height - 8
        inSight: root.inSight
    }

    Rectangle {
        objectName: "Point"
        anchors.centerIn: parent
        width: 92
        height: 46
        radius: height / 2
        color: root.reached ? Theme.panel : Theme.night
        border.color: Theme.ink
        border.width: 3
        opacity: root.sliders.some(slider => slider.covers(root.x + root.width / 2, width)) ? 0 : 1

        Label {
            objectName: "ThresholdText"
            anchors.centerIn: parent
            size: Theme.fontTiny
            color: root.reached ? Theme.text : Theme.textSoft
        }
    }
}
