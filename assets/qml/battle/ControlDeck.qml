// What the player's thumbs work: SP and the buy button, the power-ups, emotes and the way out. Its panel and
// the frames of its controls lie still, and are the scene's to draw: the frames in `underlay`.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

Item {
    id: root

    // An item of the scene's still layer, laid over the deck. Without one, the frames are drawn in place.
    property Item underlay: null
    // What of the deck rises above the tops of the frames on the panel's edge: the buy button's slab alone, with
    // a pixel to each side for its smoothed edge.
    readonly property rect riser: Qt.rect(manaPanel.x + buy.x - 1, 0, buy.width + 2, icons.y)

    width: 1080
    height: 400

    // Where each group of controls has its frames.
    component Under: Item {
        property Item group
        property Item underlay

        parent: underlay
        x: group.x
        y: group.y
        visible: group.visible
    }

    Under {
        id: manaUnder

        group: manaPanel
        underlay: root.underlay
    }

    Under {
        id: powerUpsUnder

        group: powerUps
        underlay: root.underlay
    }

    Under {
        id: iconsUnder

        group: icons
        underlay: root.underlay
    }

    Item {
        id: manaPanel

        objectName: "ManaPanel"
        width: 700
        height: 170

        Well {
            parent: root.underlay ? manaUnder : manaPanel
            x: sp.x
            y: sp.y
            width: sp.width
            height: sp.height
            radius: height / 2
            border.width: Theme.outline
        }

        Item {
            id: sp

            x: 76
            y: 68
            width: 290
            height: 88

            Picture {
                x: -36
                y: -10
                size: 108
                sprite: "icons/mana"
            }

            Label {
                objectName: "SP"
                x: 68
                width: parent.width - x - Theme.gap
                height: parent.height
                size: Theme.fontTitle
            }
        }

        Button {
            id: buy

            property bool affordable: true

            objectName: "GetDiceButton"
            underlay: root.underlay ? manaUnder : null
            x: (root.width - width) / 2
            width: 310
            height: 168
            tone: affordable ? Theme.gold : Theme.grey

            Picture {
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                size: 112
                sprite: "icons/tab_dice"
                grey: !buy.affordable
            }

            Pill {
                x: 130
                anchors.verticalCenter: parent.verticalCenter
                width: 158
                height: 72
                color: Theme.shaded(buy.tone, 0.8)
                rim: color

                Label {
                    objectName: "Price"
                    anchors.fill: parent
                    anchors.margins: 6
                    size: Theme.fontLarge - 4
                    color: buy.affordable ? Theme.text : Theme.textBad
                }
            }
        }
    }

    Row {
        id: icons

        x: 716
        y: 66
        spacing: 14

        IconButton {
            objectName: "EmoteButton"
            icon: "icons/emote"
            underlay: root.underlay ? iconsUnder : null
        }

        ToggleWidget {
            id: mute

            objectName: "MuteToggle"
            width: Theme.touchSize
            height: Theme.touchSize

            Bevel {
                id: slab

                parent: root.underlay ? iconsUnder : mute
                x: root.underlay ? mute.x : 0
                y: root.underlay ? mute.y : 0
                width: mute.width
                height: mute.height
                visible: mute.visible
                depth: 10
                sink: mute.pressed || mute.isOn ? 7 : 0
                tone: mute.isOn ? Theme.orange : Theme.card
            }

            Picture {
                x: Math.round(slab.face.x + (slab.face.width - width) / 2)
                y: Math.round(slab.face.y + (slab.face.height - height) / 2)
                size: 58
                sprite: "icons/mute"
                opacity: mute.isOn ? 1 : 0.6
            }
        }

        IconButton {
            objectName: "LeaveButton"
            tone: Theme.red
            icon: "icons/flag"
            underlay: root.underlay ? iconsUnder : null
        }
    }

    Item {
        objectName: "UserPlate"
        x: 10
        y: 196
        width: 180
        height: 190

        Portrait {
            anchors.horizontalCenter: parent.horizontalCenter
            size: 120
        }

        // One line, as everywhere else: a long name is cut short.
        Label {
            objectName: "Name"
            y: 124
            width: parent.width
            height: parent.height - y
            size: Theme.fontTiny + 2
            minimumPixelSize: Theme.fontTiny - 2
            verticalAlignment: Text.AlignTop
        }
    }

    Row {
        id: powerUps

        objectName: "PowerUps"
        x: 202
        y: 188
        spacing: 10

        PowerUpButton {
            objectName: "PowerUp0"
            underlay: root.underlay ? powerUpsUnder : null
        }
        PowerUpButton {
            objectName: "PowerUp1"
            underlay: root.underlay ? powerUpsUnder : null
        }
        PowerUpButton {
            objectName: "PowerUp2"
            underlay: root.underlay ? powerUpsUnder : null
        }
        PowerUpButton {
            objectName: "PowerUp3"
            underlay: root.underlay ? powerUpsUnder : null
        }
        PowerUpButton {
            objectName: "PowerUp4"
            underlay: root.underlay ? powerUpsUnder : null
        }
    }
}
