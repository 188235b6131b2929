// The lasting effects on a die. Whatever leaves it firing keeps to the edge, so that the pips stay countable.
// The halo of a light aura is drawn into the die's own picture.
import QtQuick
import "../../theme"

Item {
    id: root

    required property var die

    Mark {
        visible: root.die.solar
        sprite: "battle/swirl"
        tint: Theme.orange
        size: 184
        period: 3
    }

    Mark {
        readonly property bool full: root.die.hurricaneStage === 3

        visible: root.die.tornado || root.die.hurricaneStage > 1
        sprite: "battle/swirl"
        tint: full ? Theme.pink : Theme.text
        size: 184
        period: full ? 0.4 : 0.9
    }

    Mark {
        visible: root.die.critBoost
        sprite: "effects/critical"
        at: Qt.point(-0.76, -0.76)
    }

    Mark {
        visible: root.die.killBoost
        sprite: "icons/skull"
        at: Qt.point(0.76, -0.76)
    }

    Mark {
        visible: root.die.timePvP || root.die.timePvE
        sprite: "icons/clock"
        tint: root.die.timePvP ? Theme.textGood : Theme.textBad
        at: Qt.point(-0.76, 0.76)
    }

    Mark {
        visible: root.die.type === "mechanic"
        sprite: "battle/gear"
        at: Qt.point(0.76, 0.76)
        period: root.die.gearSpeed ? 4 / root.die.gearSpeed : 0
    }

    Mark {
        visible: root.die.type === "gun"
        sprite: "battle/crosshair"
        size: 36 + 2 * root.die.pips
        at: Qt.point(0.76, 0.76)
    }

    Mark {
        visible: root.die.hypnotized
        sprite: "battle/spiral"
        size: 136
        opacity: 0.8
        period: 2
    }

    Mark {
        visible: root.die.silenced
        sprite: "battle/chains"
        size: 152
    }
}
