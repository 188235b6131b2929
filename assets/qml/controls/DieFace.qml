// A die: its emblem while `grade` is 0, else that many pips. It is three images at most, as a screen shows dozens.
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

    function art(sprite: string, side: real): string {
        const pixels = side * Ui.pixelRatio;
        return Ui.bridge.art(sprite, pixels, pixels, "white", grey || greyed);
    }

    implicitWidth: size
    implicitHeight: size

    Image {
        anchors.fill: parent
        source: root.type ? root.art((root.grade > 0 ? "faces/" : "dice/") + root.type, width) : ""
    }

    Image {
        anchors.fill: parent
        source: root.grade > 0 ? root.art("pips/" + root.grade, width) : ""
    }

    Image {
        anchors.fill: parent
        anchors.margins: -root.width / 10
        source: root.rarity > 0 ? root.art("frames/" + Theme.rarityNames[root.rarity - 1], width) : ""
    }
}
