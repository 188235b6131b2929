// A player's avatar with the medal of their level; a spinner stands in until the picture is known.
import QtQuick
import "../controls"

Avatar {
    id: root

    picture.objectName: "Avatar"
    picture.visible: false

    Spinner {
        objectName: "Preloader"
        anchors.centerIn: parent
        size: root.size / 2
    }

    Picture {
        objectName: "Medal"
        x: root.size * 0.66
        y: root.size * 0.56
        size: root.size * 0.5
        sprite: "medals/1"
    }
}
