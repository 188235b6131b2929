// What the player's thumbs work: SP and the buy button, the power-ups, emotes and the way out. Its panel
// lies still, and is the scene's to draw with the ground.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

Item {
    id: root

    width: 1080
    height: 400

    Item {
        objectName: "ManaPanel"
        width: 700
        height: 170

        Well {
            x: 76
            y: 68
            width: 290
            height: 88
            radius: height / 2
            border.width: Theme.outline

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

            Rectangle {
                x: 130
                anchors.verticalCenter: parent.verticalCenter
                width: 158
                height: 72
                radius: height / 2
                color: Theme.shaded(buy.tone, 0.8)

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
        x: 716
        y: 66
        spacing: 14

        IconButton {
            objectName: "EmoteButton"
            icon: "icons/emote"
        }

        ToggleWidget {
            id: mute

            objectName: "MuteToggle"
            width: Theme.touchSize
            height: Theme.touchSize

            Bevel {
                id: slab

                anchors.fill: parent
                depth: 10
                sink: mute.pressed || mute.isOn ? 7 : 0
                tone: mute.isOn ? Theme.orange : Theme.card

                Picture {
                    anchors.centerIn: slab.face
                    size: 58
                    sprite: "icons/mute"
                    opacity: mute.isOn ? 1 : 0.6
                }
            }
        }

        IconButton {
            objectName: "LeaveButton"
            tone: Theme.red
            icon: "icons/flag"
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
        objectName: "PowerUps"
        x: 202
        y: 188
        spacing: 10

        PowerUpButton {
            objectName: "PowerUp0"
        }
        PowerUpButton {
            objectName: "PowerUp1"
        }
        PowerUpButton {
            objectName: "PowerUp2"
        }
        PowerUpButton {
            objectName: "PowerUp3"
        }
        PowerUpButton {
            objectName: "PowerUp4"
        }
    }
}
