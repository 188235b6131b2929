// The tutorial's last step: the menu darkens, and a hand points at the PvP button.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: root

    // The button that the hand presses: the fingertip comes down on its middle, and the words stay above it.
    property rect target

    objectName: "TutorialFade"
    anchors.fill: parent
    visible: false
    color: Theme.backdrop

    Card {
        id: bubble

        x: 2 * Theme.margin
        y: root.target.y - height - 240
        width: root.width - 2 * x
        height: 240
        tone: Theme.paper

        Label {
            objectName: "TutorialText"
            anchors.fill: bubble.face
            anchors.margins: Theme.gap
            size: Theme.fontLarge
            color: Theme.textOnPaper
            wraps: true
        }
    }

    Picture {
        id: hand

        property real lift

        objectName: "TutorialArrow"
        // Upside down, the fingertip of the sprite is at 0.6, 0.94.
        x: root.target.x + root.target.width / 2 - 0.6 * width
        y: root.target.y + 0.45 * root.target.height - 0.94 * height - lift
        visible: false
        size: 180
        rotation: 180
        sprite: "icons/hand"

        SequentialAnimation on lift {
            loops: Animation.Infinite
            running: hand.visible

            NumberAnimation {
                to: Theme.gapLarge
                duration: Theme.slow
                easing.type: Easing.OutQuad
            }

            NumberAnimation {
                to: 0
                duration: Theme.slow
                easing.type: Easing.InQuad
            }
        }
    }
}
