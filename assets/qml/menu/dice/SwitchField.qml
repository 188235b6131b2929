// Switch mode: the chosen die, ready to be dragged up to the deck.
import QtQuick
import "../../controls"
import "../../theme"

Stack {
    spacing: Theme.gapLarge

    Picture {
        size: 110
        sprite: "icons/arrow_up"
        tint: Theme.gold
    }

    DieCard {
        objectName: "SwitchSlot"
        width: 300
    }

    Label {
        width: 760
        size: Theme.fontLarge - 4
        color: Theme.textSoft
        wraps: true
        term: "DICE_LIST_SWITCH_HINT"
    }

    Button {
        objectName: "SwitchCancelButton"
        term: "DICE_LIST_SWITCH_CANCEL"
    }
}
