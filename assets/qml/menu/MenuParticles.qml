// What a gain looks like: a burst from the middle of the screen that flies to its counter. Lost trophies scatter.
import QtQuick
import "../engine"

Item {
    anchors.centerIn: parent

    ParticlesWidget {
        objectName: "CoinsAnim"
        x: -160
        sprite: "icons/coin"
    }

    ParticlesWidget {
        objectName: "GemsAnim"
        x: 160
        sprite: "icons/gem"
    }

    ParticlesWidget {
        objectName: "ExpAnim"
        y: -160
        sprite: "icons/trophy"
        count: 10
    }

    ParticlesWidget {
        objectName: "ExpLoseAnim"
        x: 260
        y: 270 - Ui.canvasHeight / 2
        sprite: "icons/trophy"
        count: 8
        particleSize: 56
        spread: 180
    }

    ParticlesWidget {
        objectName: "CardsAnim"
        y: 160
        sprite: "icons/card"
        count: 10
    }
}
