// A rise or a fall of the rating level: the old medal makes way for the new one.
import QtQuick
import "../controls"
import "../engine"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    component Change: Celebration {
        id: change

        property int level
        property alias noteTerm: note.term
        readonly property real swap: 1 - Math.pow(1 - Math.min(1, age * 2.5), 3)

        visible: false

        Picture {
            objectName: "PrevLevel"
            x: -width / 2 - 380 * change.swap
            y: -height / 2 - 40
            size: 460
            scale: 1 - 0.58 * change.swap
            opacity: 1 - 0.3 * change.swap
        }

        Picture {
            x: -285
            y: -height / 2 - 40
            size: 64
            opacity: change.swap
            sprite: "icons/arrow_right"
        }

        Picture {
            objectName: "NextLevel"
            x: -width / 2
            y: -height / 2 - 40
            size: 460
            scale: change.swap + 0.3 * Math.sin(change.swap * Math.PI)
        }

        Title {
            x: -width / 2
            y: 220
            width: Theme.popupWidth
            size: Theme.fontHuge
            text: Ui.tr("LEVEL") + " " + change.level
        }

        Label {
            id: note

            x: -width / 2
            y: 360
            width: 800
            wraps: true
        }
    }

    closesOnBackdrop: true
    dimColor: Qt.alpha(Theme.ink, 0.95)

    Change {
        objectName: "LevelUp"
        scale: root.pop
        playing: root.shown && visible
        titleTerm: "LEVEL_UP_TITLE"
        noteTerm: "LEVEL_UP_TEXT"
    }

    Change {
        objectName: "LevelDown"
        scale: root.pop
        playing: root.shown && visible
        festive: false
        titleTerm: "LEVEL_DOWN_TITLE"
        noteTerm: "LEVEL_DOWN_TEXT"
    }
}
