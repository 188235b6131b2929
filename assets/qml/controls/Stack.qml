// A column that centres its children. Give it a width; a child may then take `parent.width`.
import QtQuick
import "../theme"

Grid {
    id: root

    columns: 1
    spacing: Theme.gap
    topPadding: -(strut.height + spacing)
    horizontalItemAlignment: Grid.AlignHCenter

    // A grid centres within its widest child.
    Item {
        id: strut

        width: root.width
        height: 1
    }
}
