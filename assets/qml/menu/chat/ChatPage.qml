// The chat channel: its lines, newest at the bottom, over the input line.
pragma ComponentBehavior: Bound
import QtQuick
import ".."
import "../../controls"
import "../../engine"
import "../../theme"

MenuPage {
    id: root

    ScrollArea {
        id: scroll

        objectName: "ChatScroll"
        width: parent.width
        height: inputLine.y - Theme.gapSmall
        contentHeight: Math.max(height, lines.height)

        Column {
            id: lines

            objectName: "Lines"
            x: Theme.margin
            y: scroll.contentHeight - height
            width: scroll.width - 2 * x
            topPadding: Theme.gap
            bottomPadding: Theme.gapSmall
            spacing: Theme.gap

            Repeater {
                model: 40

                ChatLine {
                    objectName: "Line"
                    width: lines.width
                    visible: false
                    // What has scrolled out of sight is not drawn.
                    opacity: y + height > scroll.contentY && y < scroll.contentY + scroll.height ? 1 : 0
                }
            }
        }
    }

    EmptyNote {
        anchors.centerIn: scroll
        icon: "icons/tab_chat"
        titleTerm: "CHAT_EMPTY"
        hintTerm: "CHAT_EMPTY_HINT"
    }

    Item {
        id: inputLine

        x: Theme.margin
        y: root.height - height - Theme.gapLarge
        width: root.width - 2 * x
        height: 116

        InputField {
            objectName: "ChatInput"
            width: send.x - Theme.gapSmall
            height: parent.height
            placeholder: Ui.tr("CHAT_PLACEHOLDER")
        }

        IconButton {
            id: send

            objectName: "SendButton"
            x: parent.width - width
            size: parent.height
            interactable: false
            tone: Theme.green
            icon: "icons/send"
        }

        Well {
            anchors.fill: parent
            visible: muteText.visible
            border.color: Theme.red

            Picture {
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                size: 68
                sprite: "icons/mute"
                tint: Theme.textBad
            }
        }

        Label {
            id: muteText

            objectName: "MuteText"
            anchors.fill: parent
            anchors.leftMargin: parent.height
            anchors.rightMargin: Theme.gap
            visible: false
            color: Theme.textBad
        }
    }
}
