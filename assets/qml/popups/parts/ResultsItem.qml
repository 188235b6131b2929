// A duellist's card. The player's own also lists the rewards, line by line and then in total.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../theme"

ResultsPlayer {
    id: root

    property bool showsRewards: false
    // How many of the four lines have come in.
    property real revealed: 4

    height: parent ? parent.height : playerHeight

    Well {
        id: table

        x: Theme.gap
        y: root.playerHeight - Theme.gapSmall
        width: root.width - 2 * x
        height: root.height - y - Theme.margin
        visible: root.showsRewards

        Repeater {
            model: ["RESULTS_LINE_MATCH", "RESULTS_LINE_STREAK", "RESULTS_LINE_BOOST", "RESULTS_TOTAL"]

            Row {
                id: line

                required property int index
                required property string modelData
                readonly property bool isTotal: index === 3
                readonly property int textSize: isTotal ? Theme.fontLarge : Theme.fontSmall + 4

                x: Theme.margin + Theme.gapLarge * (1 - opacity)
                y: Theme.gapSmall + index * 66
                height: isTotal ? 100 : 66
                opacity: Math.max(0, Math.min(1, root.revealed - index))

                Label {
                    width: 240
                    height: line.height
                    horizontalAlignment: Text.AlignLeft
                    color: line.isTotal ? Theme.textGold : Theme.textSoft
                    size: line.textSize
                    term: line.modelData
                }

                Repeater {
                    model: [["Rating", "trophy"], ["SoftMoney", "coin"], ["HardMoney", "gem"]]

                    Amount {
                        required property var modelData

                        width: 205
                        height: line.height
                        maximumWidth: width
                        opacity: text === "0" ? Theme.disabledOpacity : 1
                        icon: "icons/" + modelData[1]
                        size: line.textSize
                        text: "0"
                        label.objectName: modelData[0] + line.index
                        label.color: text.startsWith("-") ? Theme.textBad : Theme.text
                    }
                }
            }
        }
    }
}
