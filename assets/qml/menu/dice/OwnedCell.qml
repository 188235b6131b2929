// An owned die in the collection. While it is on, its panel lies behind it and over its neighbours.
import QtQuick
import "../../controls"
import "../../engine"

ToggleWidget {
    id: root

    width: 234
    height: card.height
    z: isOn ? 1 : 0

    DieCard {
        id: card

        width: root.width
        scale: root.pressed ? 0.96 : 1
    }
}
