// The tray of emotes, above the button that opens it. A tap elsewhere closes it.
import QtQuick
import "../controls"
import "../engine"
import "../theme"

PopupBackdrop {
    id: root

    component Choice: TapArea {
        id: choice

        required property int emote

        objectName: "Emote" + emote
        width: 176
        height: 176

        Picture {
            anchors.fill: parent
            sprite: "emotes/" + choice.emote
        }
    }

    closesOnBackdrop: true
    dimColor: "transparent"

    InputBlocker {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.height / 2 + 540 - height
        width: grid.width + 2 * Theme.margin
        height: grid.height + 2 * Theme.margin + Theme.bevel
        scale: root.pop

        Panel {
            anchors.fill: parent
            tone: Theme.paper
        }

        Grid {
            id: grid

            x: Theme.margin
            y: Theme.margin
            columns: 4
            spacing: Theme.gap

            Choice {
                emote: 0
            }
            Choice {
                emote: 1
            }
            Choice {
                emote: 2
            }
            Choice {
                emote: 3
            }
            Choice {
                emote: 4
            }
            Choice {
                emote: 5
            }
            Choice {
                emote: 6
            }
            Choice {
                emote: 7
            }
        }
    }
}
