// A large surface that groups the things on a page.
import QtQuick
import "../theme"

Bevel {
    tone: Theme.panel
    radius: Theme.radiusLarge
    shine: 0.05
}
