// What shows on a mob besides itself: ice, sand and stars on its body, and a row of badges over its head.
import QtQuick
import "../engine"

Item {
    id: root

    required property var mob

    component Overlay: Image {
        property string sprite

        width: 40
        height: width
        source: visible ? Ui.art("status/" + sprite, width, width) : ""
    }

    width: mob.size
    height: mob.size

    Overlay {
        visible: root.mob.portal
        anchors.centerIn: parent
        width: root.width * 1.25
        opacity: 0.55
        sprite: "portal"
    }

    Overlay {
        visible: root.mob.swamped
        width: root.width
        sprite: "swamp"
    }

    Overlay {
        visible: root.mob.frost > 0
        width: root.width
        sprite: "frost_" + Math.max(root.mob.frost, 1)
    }

    Overlay {
        id: stars

        visible: root.mob.stunned
        x: root.width * 0.1
        y: -root.width * 0.1
        width: root.width * 0.8
        sprite: "stun"

        NumberAnimation on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: stars.visible && !root.mob.parked
        }
    }

    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        y: -22
        spacing: -10

        Overlay { visible: root.mob.thrown; sprite: "thrown" }
        Overlay { visible: root.mob.summoned; sprite: "summon" }
        Overlay { visible: root.mob.poisoned; sprite: "poison" }
        Overlay { visible: root.mob.cracked; sprite: "crack" }
        Overlay { visible: root.mob.infected; sprite: "infect" }
        Overlay { visible: root.mob.vampired; sprite: "vampire" }
        Overlay { visible: root.mob.teleported; sprite: "teleport" }
    }
}
