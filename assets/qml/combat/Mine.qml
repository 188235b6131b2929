// A mine; the special one is bigger and gilded.
import QtQuick
import Pipfort.Engine

Decal {
    property bool special: false

    width: special ? 92 : 70
    sprite: special ? "combat/mine_special" : "combat/shell_landmine"
}
