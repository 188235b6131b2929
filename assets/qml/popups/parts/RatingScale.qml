// The leagues side by side, each over the rating at which it begins, and a player's place among them.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

Well {
    height: 270

    ScrollWidget {
        objectName: "ProgressScale"
        anchors.fill: parent
        anchors.margins: Theme.gapSmall
        visible: false
        horizontal: true
        vertical: false
        contentWidth: track.width + 2 * (slider.x + slider.step)

        // The value runs over the whole of it, in one equal share for each league. A league begins where its
        // share ends, and the first begins at rating 0, so the strip starts at the end of the first share.
        ProgressWidget {
            id: slider

            property int levelCount: 10
            readonly property real step: 190
            readonly property real reach: Math.max(step, fraction * width)

            objectName: "RatingSlider"
            x: 90 - step
            width: levelCount * step
            maximum: 100

            Gauge {
                id: track

                x: slider.step
                y: 134
                width: (slider.levelCount - 1) * slider.step
                height: 40
                color: Theme.dusk
                fraction: (slider.reach - x) / width
                tone: Theme.orange
            }

            Repeater {
                model: 10

                Item {
                    id: mark

                    required property int index
                    readonly property bool reached: x <= slider.reach + 0.01

                    objectName: "Mark" + index
                    x: (index + 1) * slider.step

                    Picture {
                        x: -width / 2
                        y: 6
                        size: 116
                        sprite: "medals/" + (mark.index + 1)
                        opacity: mark.reached ? 1 : Theme.disabledOpacity
                    }

                    Rectangle {
                        x: -width / 2
                        y: track.y + (track.height - height) / 2
                        width: 20
                        height: 56
                        radius: 10
                        color: mark.reached ? Theme.paper : Theme.textFaint
                        border.color: Theme.ink
                        border.width: 4
                    }

                    Label {
                        objectName: "RatingText"
                        x: -width / 2
                        y: track.y + track.height + 20
                        size: Theme.fontSmall + 4
                        color: mark.reached ? Theme.text : Theme.textFaint
                    }
                }
            }

            Picture {
                objectName: "RatingMark"
                x: slider.reach - width / 2
                y: track.y + (track.height - height) / 2
                size: 76
                sprite: "icons/trophy"
            }
        }
    }

    // The player's place stays in the middle, so the leagues at the two ends are seldom whole: they fade out
    // instead of ending at a cut.
    Repeater {
        model: 2

        Rectangle {
            id: fade

            required property int index

            x: index ? parent.width - Theme.gapSmall - width : Theme.gapSmall
            y: Theme.gapSmall
            width: 72
            height: parent.height - 2 * Theme.gapSmall
            gradient: Gradient {
                orientation: Gradient.Horizontal

                GradientStop {
                    position: 0
                    color: fade.index ? "transparent" : Theme.well
                }
                GradientStop {
                    position: 1
                    color: fade.index ? Theme.well : "transparent"
                }
            }
        }
    }
}
