// The six stats of a die, two to a row, each with room for a gain beside its value. A die without an effect
// has its cell hidden, and an effect left alone takes the whole row. Give it a width.
import QtQuick
import "../../controls"
import "../../theme"

Flow {
    id: root

    // With every cell shown, for a window that keeps its height from die to die.
    readonly property real fullHeight: 3 * attack.height + 2 * spacing

    component Stat: Well {
        property alias icon: picture.sprite
        property alias term: name.term
        property bool wide: false

        width: wide ? parent.width : (parent.width - Theme.gapSmall) / 2
        height: 112
        radius: Theme.radiusSmall

        Picture {
            id: picture

            objectName: "Icon"
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            size: 72
        }

        Label {
            id: name

            objectName: "Name"
            x: 100
            y: 10
            width: parent.width - x - Theme.gapSmall
            height: 38
            size: Theme.fontTiny + 2
            color: Theme.textSoft
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            objectName: "Value"
            x: name.x
            y: 48
            width: name.width - (gain.visible ? gain.width : 0)
            height: 52
            horizontalAlignment: Text.AlignLeft
        }

        Label {
            id: gain

            objectName: "Gain"
            x: parent.width - width - Theme.gapSmall - 4
            y: 48
            height: 52
            visible: false
            size: Theme.fontSmall
            color: Theme.textGood
        }

        Badge {
            objectName: "Upgrade"
            x: parent.width - width - Theme.gapSmall - (gain.visible ? gain.width + Theme.gap : 0)
            y: 50
            height: 48
            visible: false
            tone: Theme.green
            label.objectName: "UpgradeText"
        }
    }

    spacing: Theme.gapSmall

    Stat {
        objectName: "AttackType"
        icon: "icons/swords"
        term: "DICE_SHEET_ATTACK_TYPE"
    }

    Stat {
        objectName: "Aim"
        icon: "effects/target"
        term: "DICE_SHEET_AIM"
    }

    Stat {
        id: attack

        objectName: "Attack"
        icon: "effects/damage"
        term: "DICE_SHEET_DAMAGE"
    }

    Stat {
        objectName: "AttackSpeed"
        icon: "effects/speed"
        term: "DICE_SHEET_INTERVAL"
    }

    Stat {
        id: effect1

        objectName: "Effect1"
        wide: !effect2.visible
    }

    Stat {
        id: effect2

        objectName: "Effect2"
        wide: !effect1.visible
    }
}
