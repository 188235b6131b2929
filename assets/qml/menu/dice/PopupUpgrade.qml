// The panel of a die that can be upgraded.
import QtQuick
import "../../controls"
import "../../theme"

CardPanel {
    PriceButton {
        objectName: "UpgradeButton"
        width: parent.width
        height: Theme.buttonHeight
        textSize: Theme.fontBody
        actionTerm: "DICE_LIST_UPGRADE"
        label.objectName: "UpgradeCostText"
    }
}
