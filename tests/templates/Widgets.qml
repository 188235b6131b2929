// One of each widget, for the engine's tests.
import QtQuick
import "../../assets/qml/engine"

Item {
    id: root

    signal cue(string name)

    // Written by the game over a binding and through an alias.
    property int followed: 1
    property int bound: followed * 2
    property alias aliased: aliasTarget.text

    function bindAgain() { bound = Qt.binding(() => followed * 3) }

    Text { id: aliasTarget; objectName: "AliasTarget"; visible: false }

    Rectangle { anchors.fill: parent; color: "blue" }
    ButtonWidget { objectName: "Free"; width: 200; height: 200 }
    Item {
        x: 300

        ButtonWidget { objectName: "Covered"; width: 200; height: 200 }
    }
    InputBlocker { objectName: "Cover"; x: 300; width: 200; height: 200 }
    Item {
        objectName: "Panel"
        x: 600; width: 200; height: 200
        visible: false

        Item { objectName: "ShownInside" }
        Item { objectName: "HiddenInside"; visible: false }
    }

    ToggleGroupWidget {
        y: 300

        ToggleWidget { objectName: "First"; width: 200; height: 100; isOn: true }
        ToggleWidget { objectName: "Second"; x: 300; width: 200; height: 100 }
    }
    SliderWidget { y: 420; width: 400; height: 60; maximum: 10 }
    InputWidget { x: 500; y: 420; width: 400; height: 60 }
    TextWidget { objectName: "Label"; y: 500; font.pixelSize: 40 }
    ImageWidget { objectName: "Picture"; x: 700; y: 500; width: 200; height: 200 }

    Row {
        objectName: "Slots"
        y: 800

        Repeater {
            model: 3

            Item {
                required property int index

                objectName: "Slot" + index
                width: 200; height: 200
            }
        }
    }
    Item { objectName: "Piece"; x: 800; y: 800; width: 200; height: 200 }

    ScrollWidget {
        y: 1100; width: 500; height: 400

        Column {
            Repeater {
                model: 10

                ButtonWidget {
                    required property int index

                    objectName: "Row" + index
                    width: 500; height: 200
                }
            }
        }
    }
    ScrollWidget { objectName: "List"; x: 540; y: 1100; width: 500; height: 400 }

    Item {
        objectName: "Mover"

        NumberAnimation on x { from: 0; to: 1000; duration: 100000 }
    }
    Timer { interval: 200000; running: true; onTriggered: root.cue("late") }
}
