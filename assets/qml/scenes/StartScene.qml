// The scene that connects to the server. The loading screen covers it, so it is only the sky.
import QtQuick
import "../controls"
import "../engine"

Item {
    width: Ui.canvasWidth
    height: Ui.canvasHeight

    PageBackground {}
}
