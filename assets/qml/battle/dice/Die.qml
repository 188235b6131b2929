// A die on a board. Most dice never bear an effect, so the marks are made only when the first one arrives.
// It flies, to punch at each shot: nothing outside may anchor to it.
import QtQuick
import Pipfort.Engine
import "../../engine"
import "../../theme"

FlyingItem {
    id: root

    property string type
    property int pips: 0
    property bool showsPips: true
    property bool legendary: false

    property bool lightBoost: false
    property bool critBoost: false
    property bool killBoost: false
    property bool solar: false
    property bool tornado: false
    property bool timePvP: false
    property bool timePvE: false
    property bool silenced: false
    property bool hypnotized: false
    property int hurricaneStage: 1
    property int gearSpeed: 0

    // Where the pips lie: pairs in the two outer columns, a further pair in the next two cells. The middle
    // column is the emblem's, so that a die is known by its shape as well as by its colour.
    readonly property var cells: {
        const pairs = [Qt.point(-1, 1), Qt.point(1, -1), Qt.point(-1, -1), Qt.point(1, 1), Qt.point(-1, 0), Qt.point(1, 0)];
        return pairs.slice(0, pips - pips % 2);
    }

    // The face, the frame of a legendary die and the halo of a lit one are one picture, as a frame or a halo is
    // clear but for its rim, and a picture of its own over the face would shade all of the face again. How far
    // beyond the die's edge the picture reaches, as a share of the die:
    readonly property real reach: lightBoost ? 176 / 152 : legendary ? 1.08 : 1
    readonly property string dress: (legendary ? "+frames/legendary:" + (1.08 / reach).toFixed(4) : "") + (lightBoost ? "+battle/halo::" + String(Theme.textGold).slice(1) : "")

    width: 152
    height: 152

    Image {
        anchors.fill: parent
        anchors.margins: -root.width * (root.reach - 1) / 2
        source: root.type ? Ui.art((root.showsPips ? "faces/" : "dice/") + root.type + (root.dress ? ":" + (1 / root.reach).toFixed(4) + root.dress : ""), width, height) : ""
    }

    Pip {
        number: 0
    }
    Pip {
        number: 1
    }
    Pip {
        number: 2
    }
    Pip {
        number: 3
    }
    Pip {
        number: 4
    }
    Pip {
        number: 5
    }
    Pip {
        number: 6
    }

    Loader {
        anchors.fill: parent
        active: root.critBoost || root.killBoost || root.solar || root.tornado || root.timePvP || root.timePvE || root.silenced || root.hypnotized || root.hurricaneStage > 1 || root.type === "mechanic" || root.type === "gun"
        // Qt 6.4's Loader cannot make a bound component, which is what the linter asks for.
        // qmllint disable unqualified
        sourceComponent: Marks {
            die: root
        }
        // qmllint enable unqualified
    }
}
