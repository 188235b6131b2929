// The tutorial's last step: the menu darkens, and a hand points at the PvP button.
import QtQuick
import "../controls"
import "../theme"

Rectangle {
    id: root

    // The middle of the button's upper edge.
    property point target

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
        x: root.target.x - width * 0.6
        y: root.target.y - height - lift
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
