// A small pill for a count, a level or a word such as "New". It grows with its text.
import QtQuick
import "../theme"

Pill {
    id: root

    property color tone: Theme.red
    property alias text: label.text
    property alias term: label.term
    readonly property alias label: label

    implicitWidth: Math.max(height, label.implicitWidth + height * 0.6)
    implicitHeight: 52
    color: tone

    Label {
        id: label

        anchors.centerIn: parent
        size: root.height * 0.58
        color: Theme.isBright(root.tone) ? Theme.ink : Theme.text
    }
}
