// One of the two big buttons that start a match: an emblem, the mode's name, and room for a line below it.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    id: root

    property alias emblem: emblem.sprite
    property alias titleTerm: title.term
    // Moves the emblem up, for a line below that needs the whole width.
    property bool compact: false
    readonly property real wordsX: title.x
    readonly property real wordsWidth: title.width

    radius: Theme.radiusLarge

    Picture {
        id: emblem

        x: Theme.gap - 4
        y: root.compact ? 26 : (parent.height - height) / 2
        width: 150
        height: root.compact ? 96 : width
    }

    Title {
        id: title

        x: emblem.x + emblem.width + Theme.gapSmall
        y: 26
        width: parent.width - x - Theme.gap
        height: 96
        size: Theme.fontTitle + 14
        outlineColor: Theme.shaded(root.tone, 0.72)
    }
}
