// The view of a PlayerAvatar: a framed portrait, with a spinner while a photo is on its way.
import QtQuick

Avatar {
    id: root

    objectName: "Avatar"
    picture.objectName: "Picture"
    picture.visible: false

    Spinner {
        objectName: "AvatarPreloader"
        anchors.centerIn: parent
        size: root.size / 2
        visible: false
    }
}
