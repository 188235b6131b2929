// The sandbox's stand-in for a video ad. Closing it early forfeits the reward, and the screen says so before
// it goes.
import QtQuick
import "../controls"
import "../theme"

PopupBackdrop {
    id: root

    // From 0 to 1, set by the ads facility.
    property real watched: 0

    dimColor: Theme.night

    IconButton {
        objectName: "SkipButton"
        x: root.width - width - Theme.margin
        y: Theme.margin
        tone: Theme.red
        icon: "icons/close"
    }

    Stack {
        anchors.centerIn: parent
        width: Theme.popupWidth
        spacing: Theme.gapLarge

        Title {
            width: parent.width
            term: "SANDBOX_AD_TITLE"
        }

        DieFace {
            size: 380
            type: "fire"
            grade: 1 + Math.floor(root.watched * 5.99)
            rotation: 12 * Math.sin(root.watched * 6 * Math.PI)
        }

        Label {
            width: parent.width
            term: "SANDBOX_AD_TEXT"
            wraps: true
        }

        Gauge {
            width: parent.width
            height: 48
            tone: Theme.green
            fraction: root.watched
        }

        Label {
            objectName: "OutcomeText"
            width: parent.width
            visible: false
            color: Theme.textBad
            term: "SANDBOX_AD_CLOSED_EARLY"
            wraps: true
        }

        Button {
            objectName: "OkButton"
            width: parent.width
            visible: false
            term: "SANDBOX_OK"
            closesPopup: true
        }
    }
}
