// A mob. There can be hundreds, so it is one picture and one number until something happens to it, and it
// flies: nothing outside may anchor to it.
import QtQuick
import Pipfort.Engine
import "../engine"
import "../theme"
import "crops.js" as Crops

FlyingItem {
    id: root

    property int type: 0
    property real size: 96
    property alias hp: hpText.text
    // Off while a label ahead of it would run into its own.
    property bool hpShown: true
    // 1 when it has faded away.
    property real dissolve: 0

    // How it came onto the field.
    property bool thrown: false
    property bool portal: false
    property bool summoned: false

    property int frost: 0
    property bool swamped: false
    property bool stunned: false
    property bool poisoned: false
    property bool cracked: false
    property bool infected: false
    property bool vampired: false
    property bool teleported: false

    // Whether it is in a swamp or stunned goes by the swamp and the stun's own time.
    function clearStatus() {
        dissolve = 0;
        frost = 0;
        portal = summoned = poisoned = cracked = infected = vampired = teleported = false;
    }

    pooled: true
    width: size
    height: size
    opacity: Ui.flierOpacity(1 - dissolve)

    Image {
        readonly property color tint: root.portal ? Theme.portalMob : root.thrown ? Theme.thrownMob : "white"
        readonly property rect crop: Crops.of(root.type)
        // Sharp also while it flinches.
        readonly property real pixels: root.size * Ui.pixelRatio * 1.15

        x: root.size * crop.x
        y: root.size * (crop.y - 0.12 - 0.3 * root.dissolve)
        width: root.size * crop.width
        height: root.size * crop.height
        scale: 1 - 0.6 * root.dissolve
        source: root.type ? Ui.bridge.art("mobs/" + root.type, pixels * crop.width, pixels * crop.height, tint, false) : ""
    }

    Loader {
        readonly property bool needed: root.thrown || root.portal || root.summoned || root.frost > 0 || root.swamped || root.stunned
                                       || root.poisoned || root.cracked || root.infected || root.vampired || root.teleported

        y: -root.size * 0.12
        // Once loaded, it stays for the mob's later lives.
        active: false
        onNeededChanged: active = true
        // Qt 6.4's Loader cannot make a bound component, which is what the linter asks for.
        // qmllint disable unqualified
        sourceComponent: MobStatus {
            mob: root
        }
        // qmllint enable unqualified
    }

    // Its plate is drawn with its number as one picture, from the atlas, so that a crowd's plates, pictures
    // and numbers draw together and a mob that moves has two pictures to place. Code knows where it lies. It
    // is hidden by drawing it to nothing, which leaves it in the renderer's batches.
    GlyphText {
        id: hpText

        x: (root.size - width) / 2
        y: root.size * 0.88 - 18
        width: implicitWidth + 14
        height: 32
        scale: root.hpShown ? 1 : 0
        horizontalAlignment: Qt.AlignHCenter
        verticalAlignment: Qt.AlignVCenter
        plateColor: Theme.ink
        plateRadius: 12
        color: root.type > 3 ? Theme.textGold : Theme.text
        pixelRatio: Ui.pixelRatio
        font.family: Theme.fontFamily
        font.weight: Font.Black
        font.pixelSize: 30
    }
}
