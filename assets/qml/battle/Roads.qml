// The two lanes of a field, each from the monsters' gate to a keep. Code gives their corners.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"

Item {
    id: root

    property real laneWidth
    property var near: []
    property var far: []
    // Both lanes end at one keep.
    property bool joined: false

    function cobbles(corners) {
        const step = 58;
        const stones = [];
        for (let i = 1; i < corners.length; ++i) {
            const dx = corners[i].x - corners[i - 1].x;
            const dy = corners[i].y - corners[i - 1].y;
            const length = Math.hypot(dx, dy);
            for (let along = step / 2; along < length - step / 3; along += step) {
                const aside = (Math.round(along / step - 0.5) * 7 % 5 - 2) * 8;
                stones.push(Qt.point(corners[i - 1].x + (dx * along - dy * aside) / length, corners[i - 1].y + (dy * along + dx * aside) / length));
            }
        }
        return stones;
    }

    component Landmark: Picture {
        property var at

        x: (at ? at.x : 0) - size / 2
        y: (at ? at.y : 0) - size * 0.6
        size: 124
    }

    anchors.centerIn: parent

    // Layer by layer, so that the lanes flow into each other where they join.
    Repeater {
        model: [[0, Theme.ink], [2 * Theme.outline, Theme.roadEdge], [22, Theme.road]]

        Item {
            id: coat

            required property var modelData

            Stretch {
                corners: root.near
                thickness: root.laneWidth - coat.modelData[0]
                tone: coat.modelData[1]
            }

            Stretch {
                corners: root.far
                thickness: root.laneWidth - coat.modelData[0]
                tone: coat.modelData[1]
            }
        }
    }

    Repeater {
        model: root.cobbles(root.near).concat(root.cobbles(root.far))

        Rectangle {
            required property point modelData

            x: modelData.x - width / 2
            y: modelData.y - height / 2
            width: 22
            height: 14
            radius: 7
            color: Theme.roadEdge
        }
    }

    Landmark {
        at: root.near[0]
        sprite: "battle/gate"
    }

    Landmark {
        at: root.far[0]
        sprite: "battle/gate"
    }

    Landmark {
        at: root.near[root.near.length - 1]
        sprite: "battle/keep_blue"
    }

    Landmark {
        at: root.far[root.far.length - 1]
        visible: !root.joined
        sprite: "battle/keep_red"
    }
}
