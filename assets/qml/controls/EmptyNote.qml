// What an empty list shows: a picture, a heading and a hint.
import QtQuick
import "../theme"

Stack {
    property alias icon: picture.sprite
    property alias titleTerm: title.term
    property alias hintTerm: hint.term

    objectName: "EmptyNote"
    width: 760

    Picture {
        id: picture

        size: 280
    }

    Title {
        id: title

        width: parent.width
    }

    Label {
        id: hint

        width: parent.width
        wraps: true
        color: Theme.textSoft
    }
}
