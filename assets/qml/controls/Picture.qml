// A sprite, `size` wide and high unless it is given another shape.
import QtQuick
import "../engine"

ImageWidget {
    property real size: 96

    implicitWidth: size
    implicitHeight: size
}
