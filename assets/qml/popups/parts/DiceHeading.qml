// A die's rarity above its name. Code writes both into one text, a line each, which is drawn here in two styles.
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

TextWidget {
    id: root

    property alias rarityColor: rarity.color
    readonly property var lines: text.split("\n")

    objectName: "DiceTypeText"
    color: "transparent"

    Label {
        id: rarity

        width: parent.width
        height: parent.height * 0.36
        size: Theme.fontSmall
        color: Theme.textGold
        horizontalAlignment: Text.AlignLeft
        text: root.lines[0]
    }

    Title {
        y: rarity.height
        width: parent.width
        height: parent.height - y
        horizontalAlignment: Text.AlignLeft
        text: root.lines[1] ?? ""
    }
}
