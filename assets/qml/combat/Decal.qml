// A sprite of assets/art/combat as one bare item, one world unit across unless it says otherwise. It flies:
// nothing outside may anchor to it.
import QtQuick
import Pipfort.Engine
import "../engine"

FlyingImage {
    property string sprite
    property color tint: "white"
    // Above 1 for a picture that is shown scaled up.
    property real resolution: 1
    readonly property real density: Ui.pixelRatio * resolution

    width: 180
    height: width
    source: sprite ? Ui.bridge.art("combat/" + sprite, width * density, height * density, tint, false) : ""
}
