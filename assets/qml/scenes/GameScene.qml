// The battle. The field keeps its size and its place around the middle; on a tall screen the bars above and
// below it move outwards.
import QtQuick
import "../battle"
import "../controls"
import "../engine"
import "../theme"

Item {
    id: root

    readonly property real spare: (height - 1920) / 2
    // Between the two sides, from the top.
    readonly property real midline: spare + 830
    // Where the tutorial's sentences end, sheet and all: a gap above the lives and the wave.
    readonly property real hintBottom: midline - 34 - Theme.gapSmall

    width: Ui.canvasWidth
    height: Ui.canvasHeight

    // Where the control deck's panel begins, which hides all of the battle below it.
    readonly property real deckPanelTop: deck.y + 92

    // All that lies still under the battle, drawn into a picture whenever it changes and shown as one layer
    // that lets nothing through, so that a frame shades each of its pixels once. The layer ends a little
    // below the top of the deck's panel: what lies under the panel is never seen.
    Item {
        width: parent.width
        height: Math.min(parent.height, root.deckPanelTop + Theme.outline)
        // Qt's software renderer has no shaders, and gains nothing by it.
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        // At the screen's own resolution, so that the picture is the very pixels that it replaces.
        layer.textureSize: Qt.size(width * Ui.pixelRatio, height * Ui.pixelRatio) // qmllint disable type
        layer.effect: opaque

        Component {
            id: opaque

            ShaderEffect {
                blending: false
            }
        }

        Meadow {
            width: root.width
            height: root.height
            spare: root.spare
        }

        Item {
            width: root.width
            height: root.height
            visible: pvpField.visible

            Roads {
                objectName: "PvPRoads"
            }

            BoardPlate {
                board: opponentField
            }

            BoardPlate {
                board: userField
            }
        }

        Item {
            width: root.width
            height: root.height
            visible: pveField.visible

            Roads {
                objectName: "PvERoads"
                joined: true
            }

            BoardPlate {
                board: opponentFieldPvE
            }

            BoardPlate {
                board: userFieldPvE
            }
        }
    }

    // Ground zones are wider than a road, and must not hide dice or lives.
    Item {
        objectName: "Skills"
        anchors.centerIn: parent
    }

    Item {
        id: pvpField

        objectName: "PvPField"
        anchors.fill: parent

        Board {
            id: opponentField

            objectName: "OpponentField"
            tone: Theme.rivalBoard
        }

        Board {
            id: userField

            objectName: "UserField"
            tone: Theme.ownBoard
        }
    }

    Item {
        id: pveField

        objectName: "PvEField"
        anchors.fill: parent
        visible: false

        Board {
            id: opponentFieldPvE

            objectName: "OpponentFieldPvE"
            tone: Theme.partnerBoard
        }

        Board {
            id: userFieldPvE

            objectName: "UserFieldPvE"
            tone: Theme.ownBoard
        }
    }

    Item {
        objectName: "Lanes"
        anchors.centerIn: parent
    }

    Item {
        objectName: "OpponentMobPool"
        anchors.fill: parent
        clip: true
    }

    Item {
        objectName: "MobPool"
        anchors.fill: parent
        clip: true
    }

    Item {
        objectName: "MobPoolPvE"
        anchors.fill: parent
        clip: true
    }

    Item {
        objectName: "BulletPool"
        anchors.fill: parent
        clip: true
    }

    Item {
        objectName: "Effects"
        anchors.fill: parent
        clip: true
    }

    Item {
        objectName: "InfoPopupPool"
        anchors.fill: parent
        clip: true
    }

    // What the players read is drawn over every mob, shot and number.
    Item {
        anchors.fill: parent
        visible: pvpField.visible

        Lives {
            objectName: "OpponentLives"
            x: 200 - width / 2
            y: root.midline - height / 2
            tone: Theme.red
            pointer: "icons/arrow_up"
        }

        WaveClock {
            objectName: "PvPClock"
            anchors.horizontalCenter: parent.horizontalCenter
            y: root.midline - height / 2
        }

        Lives {
            objectName: "UserLives"
            x: root.width - 200 - width / 2
            y: root.midline - height / 2
            tone: Theme.blue
            pointer: "icons/arrow_down"
        }
    }

    Item {
        anchors.fill: parent
        visible: pveField.visible

        WaveClock {
            objectName: "PvEClock"
            x: 660 - width / 2
            y: root.midline - 92 - height / 2
        }

        Lives {
            objectName: "SharedLives"
            x: 660 - width / 2
            y: root.midline + 92 - height / 2
            tone: Theme.teal
        }
    }

    OpponentBar {
        anchors.horizontalCenter: parent.horizontalCenter
        y: root.spare * 0.8 + 16
    }

    // The control deck's panel and the frames of its controls lie still as well, and are drawn into a picture of
    // their own over all of the battle, with the controls' words and pictures on top. The picture starts at the
    // tops of the frames that stand on the panel's edge; above them only the buy button's slab rises, and a
    // picture of that part alone is laid over the battle there.
    Item {
        id: deckLayer

        y: deck.y + deck.riser.height
        width: root.width
        height: root.height - y
        layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
        layer.textureSize: Qt.size(width * Ui.pixelRatio, height * Ui.pixelRatio) // qmllint disable type

        // On past the screen's lower edge.
        Panel {
            x: deck.x - Theme.radiusLarge
            y: root.deckPanelTop - parent.y
            width: deck.width + 2 * Theme.radiusLarge
            height: 800
            tone: Theme.dusk
        }

        Item {
            id: deckUnder

            x: deck.x
            y: deck.y - parent.y
            width: deck.width
            height: deck.height
        }
    }

    // On whole pixels, so that it is the very pixels that the deck's picture would have had there.
    ShaderEffectSource {
        x: deck.x + deck.riser.x
        y: deck.y
        width: deck.riser.width
        height: deckLayer.y - y
        visible: deckLayer.layer.enabled
        sourceItem: deckLayer
        sourceRect: Qt.rect(x, y - deckLayer.y, width, height)
        textureSize: Qt.size(width * Ui.pixelRatio, height * Ui.pixelRatio) // qmllint disable type
    }

    ControlDeck {
        id: deck

        underlay: deckUnder
        y: root.height - height - root.spare * 0.4 - 8
    }

    Column {
        objectName: "DebugTexts"
        x: Theme.gap
        y: root.spare + 170

        component Line: Label {
            size: Theme.fontTiny
            style: Text.Outline
        }

        Line {
            objectName: "DebugOpponentDice"
        }
        Line {
            objectName: "DebugUserDice"
        }
        Line {
            objectName: "DebugInfo"
        }
        Line {
            objectName: "DebugDPS"
        }
    }

    InputBlocker {
        objectName: "TutorialFade"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.backdrop
            opacity: 0.8
        }
    }

    Item {
        objectName: "Dragged"
        anchors.centerIn: parent
    }

    Item {
        objectName: "TutorialHints"
        anchors.fill: parent

        // Over the other board, clear of the lives and the wave below it.
        Hint {
            objectName: "GetDiceHint"
            // Its sheet reaches a gap and an edge below the text.
            y: root.hintBottom - height - Theme.gap - Theme.bevel
            visible: false

            Hand {
                x: parent.width / 2 + 20
                y: deck.y + 120 - parent.y
            }
        }

        Hint {
            objectName: "MergeHint"
            y: root.hintBottom - height - Theme.gap - Theme.bevel
            visible: false
        }

        // From the middle row's second slot to its fourth, where the tutorial puts its fire dice.
        Hand {
            objectName: "MergeHand"
            x: root.width / 2 - travel / 2
            y: root.midline + 430
            visible: false
            travel: 324
        }

        Hint {
            objectName: "PowerUpHint"
            y: deck.y - 110
            visible: false
            term: "TUTORIAL_POWER_UP"

            Hand {
                x: 310
                y: 350
            }
        }
    }
}
