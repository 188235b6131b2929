// The panel of a die that lacks the cards for its next level.
import QtQuick
import "../../controls"
import "../../theme"

CardPanel {
    Button {
        objectName: "InfoButton"
        width: parent.width
        height: Theme.touchSize
        term: "DICE_LIST_INFO"
    }
}
