// The week of daily gifts; the last day's takes a row of its own.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupFrame {
    titleTerm: "DAILY_BONUS_TITLE"

    Label {
        width: parent.width
        size: Theme.fontSmall
        color: Theme.textSoft
        term: "DAILY_BONUS_TEXT"
        wraps: true
    }

    ScrollArea {
        objectName: "Days"
        width: parent.width
        height: days.height

        Flow {
            id: days

            width: parent.width
            spacing: 16

            Repeater {
                model: 7

                BonusDay {
                    required property int index

                    objectName: "Day" + index
                    width: index < 6 ? (days.width - 2 * days.spacing) / 3 : days.width
                }
            }
        }
    }
}
