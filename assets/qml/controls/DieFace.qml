// A die: its emblem while `grade` is 0, else that many pips. It is two images at most, as a screen shows dozens.
import QtQuick
import "../engine"
import "../theme"

Item {
    id: root

    // The name of a dice type, such as "fire".
    property string type
    property int grade: 0
    // 1 to 4 adds that frame, which reaches a tenth of the size beyond each edge.
    property int rarity: 0
    property real size: 160
    property bool grey: false
    // Set by the engine.
    property bool greyed: false

    // The face and its frame are one picture, as a frame is clear but for its rim, and a picture of its own
    // over the face would shade all of the face again.
    readonly property string face: type ? (grade > 0 ? "faces/" : "dice/") + type : ""
    readonly property string frame: rarity > 0 ? "frames/" + Theme.rarityNames[rarity - 1] : ""

    function art(sprite: string, side: real): string {
        const pixels = side * Ui.pixelRatio;
        return Ui.bridge.art(sprite, pixels, pixels, "white", grey || greyed);
    }

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        anchors.margins: root.frame ? -root.width / 10 : 0
        source: !root.frame ? (root.face ? root.art(root.face, width) : "")
                            : root.art((root.face ? root.face + ":" + (1 / 1.2).toFixed(4) + "+" : "") + root.frame, width)
    }

    Image {
        anchors.fill: parent
        source: root.grade > 0 ? root.art("pips/" + root.grade, width) : ""
    }
}
