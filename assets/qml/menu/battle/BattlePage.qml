// The page where matches start. The fort takes whatever height the rest leaves.
import QtQuick
import ".."
import "../../controls"
import "../../theme"

MenuPage {
    id: root

    readonly property real innerWidth: width - 2 * Theme.margin
    readonly property rect pvpButtonArea: Qt.rect(pvp.x, pvp.y, pvp.width, pvp.height)

    FortView {
        anchors.top: road.bottom
        anchors.bottom: hand.top
        width: parent.width
    }

    ProfileHeader {
        id: profile

        x: Theme.margin
        y: Theme.gap
        width: root.innerWidth
    }

    RatingRoad {
        id: road

        x: Theme.margin
        y: profile.y + profile.height + Theme.gap
        width: root.innerWidth
    }

    Panel {
        id: hand

        x: Theme.margin
        y: pvp.y - height - Theme.gapLarge
        width: root.innerWidth
        height: 328

        DeckHeading {}

        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 124
            spacing: 44

            Repeater {
                model: 5

                DieSlot {
                    required property int index

                    objectName: "HandSlot" + index
                }
            }
        }
    }

    PvPButton {
        id: pvp

        x: Theme.margin
        y: root.height - height - Theme.gapLarge
        width: (root.innerWidth - Theme.gap) / 2
        height: 228
    }

    PvEButton {
        x: pvp.x + pvp.width + Theme.gap
        y: pvp.y
        width: pvp.width
        height: pvp.height
    }
}
