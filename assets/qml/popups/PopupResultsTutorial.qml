// The end of the training match. Its closing takes the player to the menu.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    dimColor: Qt.alpha(Theme.backdrop, 0.92)

    onHidingChanged: cue("tutorialResult")

    Stack {
        anchors.centerIn: parent
        width: Theme.popupWidth
        spacing: Theme.gapLarge
        scale: root.pop

        ResultsBanner {
            icon: "medals/1"
            term: "RESULTS_TUTORIAL_TITLE"
        }

        Picture {
            width: 560
            height: 420
            sprite: "decor/fort"
        }

        Label {
            width: parent.width - 2 * Theme.gapLarge
            size: Theme.fontLarge
            term: "RESULTS_TUTORIAL_TEXT"
            wraps: true
        }

        Button {
            objectName: "OkButton"
            width: 520
            tone: Theme.gold
            term: "RESULTS_CONTINUE"
            closesPopup: true
        }
    }
}
