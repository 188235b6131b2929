// One player of a finished match: portrait, name, standing and deck.
import QtQuick
import "../../controls"
import "../../theme"

Card {
    id: root

    property bool crowned: false
    readonly property real playerHeight: 390

    width: Theme.popupWidth
    height: playerHeight

    Avatar {
        id: avatar

        x: Theme.margin
        y: Theme.gap
        size: 150
        tone: root.crowned ? Theme.gold : Theme.paper
        picture.objectName: "AvatarImage"

        Picture {
            x: -width * 0.3
            y: -height * 0.55
            rotation: -22
            sprite: "icons/crown"
            visible: root.crowned
        }
    }

    Title {
        id: name

        objectName: "NameText"
        x: avatar.x + avatar.width + Theme.gap
        y: avatar.y
        width: medal.x - x - Theme.gapSmall
        height: avatar.height / 2
        size: Theme.fontLarge
        horizontalAlignment: Text.AlignLeft
    }

    Row {
        x: name.x
        y: name.y + name.height + Theme.gapSmall / 2
        spacing: Theme.gapSmall

        Amount {
            id: rating

            icon: "icons/trophy"
            label.objectName: "RatingText"
        }

        Label {
            height: rating.height
            leftPadding: Theme.gapLarge
            color: Theme.textSoft
            size: Theme.fontSmall
            term: "RESULTS_WIN_RATE"
        }

        Title {
            objectName: "WinRateText"
            height: rating.height
            size: Theme.fontBody
        }
    }

    Picture {
        id: medal

        objectName: "RatingLevelIcon"
        x: root.width - width - Theme.margin
        y: avatar.y
        size: avatar.size
        sprite: "medals/1"
    }

    DeckRow {
        anchors.horizontalCenter: parent.horizontalCenter
        y: avatar.y + avatar.height + Theme.gap + Theme.gapSmall / 2
    }
}
