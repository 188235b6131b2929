// Covers the menu while a match is sought: dice hop during the wait, and give way to an emblem of how it ended.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

PopupBackdrop {
    id: root

    // The key of the state line.
    property string matchState: "MENU_BTN_MATCH_SEARCHING"
    readonly property bool found: matchState === "MENU_BTN_MATCH_FOUND"
    readonly property var emblems: ({
            "MENU_BTN_MATCH_FOUND": "icons/swords",
            "MENU_BTN_MATCH_CANCEL": "icons/flag",
            "MENU_BTN_MATCH_NOT_FOUND": "icons/warning",
            "MENU_BTN_MATCH_USER_OFFLINE": "emotes/7",
            "MENU_BTN_MATCH_USER_REFUSED": "emotes/5",
            "MENU_BTN_CONNECTION_FAILED": "icons/offline"
        })
    readonly property string emblem: emblems[matchState] ?? ""

    Panel {
        anchors.centerIn: parent
        width: Theme.popupWidth - 2 * Theme.gapLarge
        height: 760
        scale: root.pop

        Item {
            id: stage

            // Rises by one with every hop.
            property real beat

            y: Theme.gapLarge
            width: parent.width
            height: 380

            NumberAnimation on beat {
                from: 0
                to: 6
                duration: 5400
                loops: Animation.Infinite
                running: !root.emblem
            }

            Shine {
                anchors.centerIn: parent
                size: 560
                tint: Theme.gold
                turning: true
                visible: root.found
            }

            Repeater {
                model: ["fire", "electric", "ice"]

                DieFace {
                    required property int index
                    required property string modelData
                    readonly property real beat: stage.beat + 1 - index * 0.16
                    readonly property real lift: Math.max(0, Math.sin(beat % 1 * Math.PI * 1.6))

                    x: (stage.width - width) / 2 + (index - 1) * (width + Theme.gapLarge)
                    y: stage.height - height - Theme.gapLarge - 130 * lift
                    rotation: 14 * lift * (index - 1 || 0.5)
                    visible: !root.emblem
                    type: modelData
                    grade: 1 + (Math.floor(beat) + 2 * index) % 6
                }
            }

            Picture {
                anchors.centerIn: parent
                size: 280
                sprite: root.emblem
                scale: root.emblem ? 1 : 0

                Behavior on scale {
                    NumberAnimation {
                        duration: Theme.slow
                        easing.type: Easing.OutBack
                    }
                }
            }
        }

        Title {
            objectName: "StateText"
            x: Theme.gapLarge
            y: stage.y + stage.height + Theme.gapSmall
            width: parent.width - 2 * x
            height: 100
            color: root.found ? Theme.textGold : Theme.text
            term: "MENU_BTN_MATCH_SEARCHING"
        }

        Button {
            id: cancel

            objectName: "CancelButton"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.gapLarge + Theme.gap
            tone: Theme.red
            term: "MATCH_SEARCH_CANCEL"
        }

        Picture {
            objectName: "Lock"
            x: cancel.x + cancel.width - width * 0.7
            y: cancel.y - height * 0.3
            size: 80
            sprite: "icons/lock"
            visible: false
        }
    }
}
