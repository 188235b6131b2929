// Snow over one side of the field.
import QtQuick

Decal {
    height: 126
    sprite: "blizzard"
    resolution: 5
}
