// A side's lives as hearts, which grey out as they are lost. More than a row can hold are counted instead.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../engine"
import "../theme"

ProgressWidget {
    id: root

    property color tone
    // An arrow towards the board of their owner.
    property alias pointer: arrow.sprite
    readonly property bool counted: maximum > 4

    width: row.width + 2 * Theme.gapSmall + 8
    height: 68
    maximum: 3
    value: 3
    onValueChanged: jolt.restart()

    Pill {
        anchors.fill: parent
        rim: root.tone
    }

    Row {
        id: row

        anchors.centerIn: parent

        Picture {
            id: arrow

            anchors.verticalCenter: parent.verticalCenter
            size: 40
            visible: sprite !== ""
            tint: Theme.lit(root.tone, 0.4)
        }

        Repeater {
            model: root.counted ? 1 : root.maximum

            Picture {
                required property int index

                size: 54
                sprite: "icons/heart"
                grey: index >= root.value
                opacity: grey ? 0.35 : 1
            }
        }

        Label {
            height: 54
            visible: root.counted
            text: root.value
        }

        NumberAnimation on scale {
            id: jolt

            running: false
            from: 1.5
            to: 1
            duration: Theme.slow
            easing.type: Easing.OutBack
        }
    }
}
