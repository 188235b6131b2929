// A banner over the upper board that announces a boss. The player can go on playing under it.
import QtQuick
import "../controls"
import "../theme"

PopupBackdrop {
    id: root

    modal: false
    dimColor: "transparent"
    autoHideSeconds: 2

    Item {
        anchors.centerIn: parent
        anchors.verticalCenterOffset: -440
        width: root.width
        height: 360
        scale: root.pop

        Bevel {
            anchors.fill: parent
            anchors.leftMargin: -Theme.radiusLarge
            anchors.rightMargin: -Theme.radiusLarge
            tone: Theme.night
            border.color: Theme.red
            border.width: Theme.bevel
            depth: 0
        }

        Shine {
            anchors.centerIn: boss
            size: 560
            tint: Theme.orange
            turning: true
        }

        Picture {
            id: boss

            objectName: "BossImage"
            x: 50
            y: -50
            size: 400
        }

        Stack {
            x: 470
            y: Theme.gapLarge + 4
            width: 570
            spacing: 4

            Title {
                term: "BOSS_ARRIVES"
                size: Theme.fontHuge
                color: Theme.textGold
            }

            Title {
                objectName: "BossName"
                width: parent.width
            }

            Row {
                Label {
                    term: "GAME_WAVE"
                    size: Theme.fontLarge
                }

                Label {
                    objectName: "WaveCount"
                    size: Theme.fontLarge
                }
            }
        }
    }
}
