// The end of a duel: the verdict, both players, and what the match has earned.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    property bool isWin: true
    property real revealed: 0
    readonly property real playerHeight: 390

    dimColor: Qt.alpha(Theme.backdrop, 0.92)

    SequentialAnimation {
        running: root.shown

        PauseAnimation {
            duration: Theme.slow
        }

        NumberAnimation {
            target: root
            property: "revealed"
            to: 4
            duration: 4 * Theme.normal
        }

        ScriptAction {
            script: root.cue("StartTotalAnim")
        }
    }

    Stack {
        anchors.centerIn: parent
        width: Theme.popupWidth
        scale: root.pop

        Item {
            width: parent.width
            height: victory.height

            ResultsBanner {
                id: victory

                objectName: "TextWin"
                icon: "icons/trophy"
                term: "RESULTS_WIN"
            }

            Stack {
                objectName: "TextLose"
                anchors.bottom: parent.bottom
                width: parent.width
                spacing: 0
                visible: false

                Picture {
                    size: 190
                    sprite: "emotes/5"
                    rotation: 8 * Math.sin(root.revealed * Math.PI)
                }

                Title {
                    width: parent.width
                    color: Theme.textBad
                    size: Theme.fontHuge
                    term: "RESULTS_LOSE"
                }
            }
        }

        Item {
            objectName: "OpponentItemParent"
            width: parent.width
            height: root.playerHeight

            ResultsItem {
                objectName: "LoseResultsItem"
                tone: Theme.panel
                revealed: root.revealed
            }
        }

        Item {
            objectName: "UserItemParent"
            width: parent.width
            height: root.playerHeight + 350

            ResultsItem {
                objectName: "WinResultsItem"
                tone: root.isWin ? Theme.ownBoard : Theme.rivalBoard
                crowned: true
                revealed: root.revealed
            }
        }

        Button {
            objectName: "OkButton"
            width: 520
            tone: Theme.gold
            term: "RESULTS_CONTINUE"
        }
    }
}
