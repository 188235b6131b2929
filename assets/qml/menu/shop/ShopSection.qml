// A heading over cells that flow in rows.
import QtQuick
import "../../controls"
import "../../theme"

Column {
    property alias term: header.term
    default property alias cells: flow.data

    width: parent.width
    spacing: Theme.gapSmall

    SectionHeader {
        id: header
    }

    Flow {
        id: flow

        width: parent.width
        spacing: Theme.gap
    }
}
