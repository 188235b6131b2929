// A button that buys: the price is its `text`, beside the currency. `actionTerm` adds a line above, such as "Upgrade".
import QtQuick
import "../theme"

Button {
    id: root

    property alias actionTerm: action.term
    readonly property alias action: action

    implicitHeight: action.text ? Theme.buttonHeight + 32 : Theme.buttonHeight
    tone: Theme.green
    icon: "icons/coin"
    caption.anchors.verticalCenterOffset: action.text ? height * 0.15 : 0

    Title {
        id: action

        x: Theme.gap
        y: root.height * 0.1
        width: parent.width - 2 * x
        size: Math.min(Theme.fontSmall, root.height * 0.22)
        outlineColor: root.label.outlineColor
    }
}
