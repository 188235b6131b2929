// A heading between two rules that end in pips.
pragma ComponentBehavior: Bound
import QtQuick
import "../theme"

Item {
    id: root

    property alias text: caption.text
    property alias term: caption.term
    property alias icon: caption.icon
    readonly property alias label: caption.label

    implicitWidth: parent ? parent.width : 0
    implicitHeight: 88

    Amount {
        id: caption

        anchors.centerIn: parent
        maximumWidth: root.width * 0.75
        size: Theme.fontLarge
        label.color: Theme.textGold
    }

    Repeater {
        model: 2

        Rectangle {
            required property int index

            anchors.verticalCenter: parent.verticalCenter
            x: index ? root.width - width : 0
            width: (root.width - caption.width) / 2 - Theme.gapLarge
            height: 6
            radius: 3
            color: Theme.card

            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                x: parent.index ? -width / 2 : parent.width - width / 2
                width: 20
                height: 20
                radius: 10
                color: Theme.rim
            }
        }
    }
}
