// The rating road: VIP rewards above the track, everyone's below.
pragma ComponentBehavior: Bound
import QtQuick
import "../../controls"
import "../../engine"
import "../../theme"

Panel {
    id: root

    height: 404
    tone: Theme.well

    Item {
        id: window

        objectName: "RoadWindow"
        x: labels.x + labels.width
        y: root.face.y
        width: root.face.x + root.face.width - x - Theme.gapSmall
        height: root.face.height
        clip: true

        // Code scrolls the player's place to this view's left edge. The window shows more on that side, so
        // that the rewards just earned are in sight too.
        ScrollWidget {
            id: road

            property int steps: 0
            readonly property var sliders: [record, rating]

            objectName: "Road"
            x: RoadMetrics.lookBack
            width: window.width - x
            height: window.height
            clip: false
            horizontal: true
            vertical: false
            contentWidth: RoadMetrics.start + (steps + 0.6) * RoadMetrics.step

            // The track lies under the cells: its bed, the stretch up to the record, and that up to the rating.
            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    x: rating.x
                    y: rating.y
                    z: -1
                    width: rating.width * [1, record.fraction, rating.fraction][index]
                    height: rating.height
                    radius: height / 2
                    color: [Theme.ink, record.tone, rating.tone][index]
                }
            }

            RoadSlider {
                id: record

                objectName: "RecordSlider"
                width: road.steps * RoadMetrics.step
                tone: Theme.card
                icon: "icons/flag"
                label.objectName: "SliderRecordText"
                showsMarker: (value - rating.value) / maximum * width > RoadMetrics.step * 0.75
            }

            RoadSlider {
                id: rating

                objectName: "RatingSlider"
                width: road.steps * RoadMetrics.step
                tone: Theme.orange
                icon: "icons/trophy"
                label.objectName: "SliderRatingText"
            }
        }
    }

    Bevel {
        id: labels

        width: 140
        height: root.height
        radius: root.radius
        tone: Theme.panel

        Column {
            y: 34
            width: parent.width

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 84
                sprite: "icons/crown"

                Picture {
                    objectName: "VipLocker"
                    x: 48
                    y: 36
                    size: 52
                    sprite: "icons/lock"
                }
            }

            Label {
                width: parent.width
                size: Theme.fontSmall
                color: Theme.textGold
                term: "MENU_ROAD_VIP"
            }
        }

        TapArea {
            objectName: "VipButton"
            width: parent.width
            height: parent.height / 2
        }

        Column {
            y: 236
            width: parent.width

            Picture {
                anchors.horizontalCenter: parent.horizontalCenter
                size: 76
                sprite: "icons/star"
            }

            Label {
                width: parent.width
                size: Theme.fontSmall
                color: Theme.textSoft
                term: "MENU_ROAD_FREE"
            }
        }
    }
}
