// Three pages, of which the first is a list, for the pager's tests.
import QtQuick
import "../../assets/qml/engine"

Item {
    ScrollWidget {
        objectName: "Pager"
        anchors.centerIn: parent
        width: 300; height: 600
        horizontal: true
        vertical: false

        ScrollWidget { objectName: "Page0"; width: 300; height: 600; contentHeight: 2000 }
        Item { objectName: "Unused"; visible: false }
        Item { objectName: "Page1"; width: 300; height: 600 }
        Item { objectName: "Page2"; width: 300; height: 600 }
    }
    ButtonWidget { objectName: "Next"; width: 100; height: 100 }
    Repeater {
        model: 3

        ImageWidget {
            required property int index

            objectName: "Mark" + index
        }
    }
}
