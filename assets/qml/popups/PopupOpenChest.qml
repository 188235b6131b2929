// The opening of a chest. All of it is drawn from the clip that plays and from how far that clip has come.
import QtQuick
import "../controls"
import "../theme"
import "parts"

PopupBackdrop {
    id: root

    // Set by the engine.
    property string clipName
    property real clipProgress: 0

    readonly property var clipOrder: ["Waiting", "Drop", "Shake", "Burst", "Prize", "Legendary", "Summary"]
    readonly property bool legendary: clipName === "Legendary"
    readonly property bool revealing: legendary || clipName === "Prize"
    // The card's phases, each from 0 to 1. A legendary one spins up in the dark before it shows its face.
    readonly property real rise: easeOut(span(0, legendary ? 0.1 : 0.2))
    readonly property real charge: legendary ? span(0.1, 0.5) : 0
    readonly property real flip: legendary ? span(0.5, 0.54) : span(0.24, 0.38)
    readonly property real flare: legendary ? span(0.5, 0.85) : span(0.31, 0.7)
    readonly property real details: easeOut(legendary ? span(0.54, 0.59) : span(0.36, 0.46))
    readonly property real leave: span(legendary ? 0.97 : 0.94, 1)

    // How far a clip of the opening has come: 0 before it and 1 after it.
    function phase(name: string): real {
        return name === clipName ? clipProgress : clipOrder.indexOf(clipName) > clipOrder.indexOf(name) ? 1 : 0;
    }

    function span(from: real, to: real): real {
        return revealing ? Math.max(0, Math.min(1, (clipProgress - from) / (to - from))) : 0;
    }

    function easeOut(share: real): real {
        return 1 - Math.pow(1 - share, 3);
    }

    dimColor: Theme.ink

    PageBackground {}

    BurstingChest {
        id: chest

        x: root.width / 2
        y: root.height / 2 + 640 * root.easeOut(root.phase("Burst"))
        scale: 1 - 0.35 * root.easeOut(root.phase("Burst"))
        visible: root.clipName !== "Summary"
        drop: root.phase("Drop")
        shake: root.phase("Shake")
        burst: root.phase("Burst")
        recoil: root.rise
    }

    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: 0.7 * Math.min(1, root.charge * 2) * (1 - 0.6 * root.flip) * (1 - root.leave)
    }

    Item {
        x: root.width / 2
        y: chest.y + (root.height / 2 - 230 - chest.y) * root.rise
        scale: (0.15 + 0.85 * root.rise) * (1 + 0.25 * root.leave)
        opacity: root.revealing ? 1 - root.leave : 0

        Shine {
            anchors.centerIn: parent
            scale: root.legendary ? 1 + 1.2 * root.charge + 1.2 * root.flip : 2.1
            opacity: root.legendary ? root.charge : root.details * (card.rarity > 1 ? 1 : 0.4)
            tint: card.rarityColor
            turning: root.revealing
        }

        Sparks {
            life: root.charge < 1 ? 1 - root.charge * 3 % 1 : 0
            reach: 800
            tint: Theme.textGold
        }

        Sparks {
            life: root.flare
            count: 36
            reach: 480 + 110 * card.rarity
            tint: card.rarityColor
        }

        Item {
            scale: 1 - 0.2 * root.charge * (1 - root.flip) + 0.15 * Math.sin(root.flip * Math.PI)
            rotation: 6 * root.charge * (1 - root.flip) * Math.sin(root.charge * 70)

            PrizeCard {
                id: card

                turn: 1 - root.flip + (root.legendary ? 9 * (1 - root.charge * root.charge) : 0)
                details: root.details
                backTone: root.charge > 0.15 ? Theme.gold : Theme.card
            }
        }
    }

    Label {
        y: root.height - 90
        width: root.width
        visible: root.clipName !== "Summary"
        size: Theme.fontSmall
        color: Theme.textSoft
        term: "CHEST_TAP_TO_HURRY"
    }

    Stack {
        anchors.verticalCenter: parent.verticalCenter
        width: root.width
        spacing: Theme.gapLarge
        opacity: Math.min(1, 4 * root.phase("Summary"))

        Ribbon {
            term: "CHEST_SUMMARY"
        }

        ChestSummary {
            width: parent.width
            arrival: root.phase("Summary")
        }

        Button {
            objectName: "TakeButton"
            width: 480
            tone: Theme.gold
            term: "REWARD_TAKE"
            // The taps that hurry the last card must not close the summary too.
            opacity: Math.max(0, 2 * root.phase("Summary") - 1)
            closesPopup: true
        }
    }

    Rectangle {
        readonly property real age: root.clipName === "Burst" ? root.clipProgress : root.legendary && root.flip > 0 ? root.span(0.5, 0.6) : 1

        anchors.fill: parent
        color: Theme.paper
        opacity: Math.pow(1 - age, 2)
    }
}
