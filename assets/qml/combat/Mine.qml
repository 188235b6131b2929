// A mine; the special one is bigger and gilded.
import QtQuick

Decal {
    property bool special: false

    width: special ? 92 : 70
    sprite: special ? "mine_special" : "shell_landmine"
}
