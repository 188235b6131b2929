// An offer to watch an ad, clipped to the upper edge of a match button.
import QtQuick
import "../../controls"
import "../../theme"

Button {
    anchors.horizontalCenter: parent.horizontalCenter
    y: -52
    width: 330
    height: 80
    visible: false
    tone: Theme.purple
    icon: "icons/ad"
    textSize: Theme.fontSmall
}
