// One side of a step of the road: a tile that the side's rewards share.
import QtQuick
import "../../engine"

Item {
    id: root

    property bool vip: false
    property bool inSight: false
    // Set by code.
    property string chest
    property int softMoney: 0
    property int hardMoney: 0
    property bool claimable: false
    property bool received: false

    readonly property var prizes: Array.of([chest, ""], [softMoney > 0 ? "icons/coin" : "", softMoney], [hardMoney > 0 ? "icons/gem" : "", hardMoney]).filter(prize => prize[0])
    readonly property real prizeWidth: width / Math.max(1, prizes.length)

    x: (RoadMetrics.step - width) / 2
    width: 164
    height: 148
    scale: chestButton.pressed || softButton.pressed || hardButton.pressed ? 0.95 : 1

    Loader {
        anchors.fill: parent
        active: root.inSight && root.prizes.length > 0
        // Qt 6.4's Loader cannot make a bound component, which is what the linter asks for.
        // qmllint disable unqualified
        sourceComponent: RoadTile {
            prizes: root.prizes
            vip: root.vip
            claimable: root.claimable
            received: root.received
        }
        // qmllint enable unqualified
    }

    Row {
        ButtonWidget {
            id: chestButton

            objectName: "ChestReward"
            width: root.prizeWidth
            height: root.height
        }

        ButtonWidget {
            id: softButton

            objectName: "SoftReward"
            width: root.prizeWidth
            height: root.height
        }

        ButtonWidget {
            id: hardButton

            objectName: "HardReward"
            width: root.prizeWidth
            height: root.height
        }
    }
}
