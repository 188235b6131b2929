// A clipped window onto its children, which lie in the item "Content" and give it its length along the
// scrolling direction. Decorations that stay in place go into `overlay`.
import QtQuick

Item {
    id: root

    readonly property string widget: "ScrollView"
    property bool horizontal: false
    property bool vertical: true
    property real contentWidth: horizontal ? content.childrenRect.x + content.childrenRect.width : width
    property real contentHeight: vertical ? content.childrenRect.y + content.childrenRect.height : height
    // How far it is scrolled; set by the engine.
    property real contentX: 0
    property real contentY: 0
    default property alias contents: content.data
    property alias overlay: overlayItem.data

    objectName: "ScrollView"
    clip: true

    Item {
        id: content

        objectName: "Content"
        x: -root.contentX
        y: -root.contentY
        width: root.contentWidth
        height: root.contentHeight
    }

    Item {
        id: overlayItem

        anchors.fill: parent
    }
}
