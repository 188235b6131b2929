// Every colour, size and timing that the screens share. Lengths are in units of the 1080-wide canvas.
pragma Singleton
import QtQuick

QtObject {
    // Surfaces, from the deepest to the most raised.
    readonly property color ink: "#1b1440"
    readonly property color night: "#272066"
    readonly property color well: "#1e1850"
    readonly property color dusk: "#3b3194"
    readonly property color panel: "#453ca3"
    readonly property color card: "#5d53c4"
    readonly property color rim: "#7d74e0"
    readonly property color paper: "#fff6e0"
    readonly property color backdrop: "#c80e0a26"
    readonly property color gloss: "#26ffffff"
    readonly property real disabledOpacity: 0.5

    readonly property color text: "#ffffff"
    readonly property color textSoft: "#c9c4f7"
    readonly property color textFaint: "#938cd6"
    readonly property color textOnPaper: "#2d2466"

    // Accents. Gold leads to the main action, green confirms or buys, red warns, blue is neutral.
    readonly property color gold: "#ffbe2e"
    readonly property color orange: "#ff8a34"
    readonly property color red: "#f4525f"
    readonly property color pink: "#ff6fb5"
    readonly property color purple: "#a661f5"
    readonly property color blue: "#389ff7"
    readonly property color teal: "#22c7bd"
    readonly property color green: "#4fc947"
    readonly property color grey: "#7f7ba3"

    // Accents light enough to be read as text on a panel.
    readonly property color textGold: "#ffdc6b"
    readonly property color textGood: "#9cf58a"
    readonly property color textBad: "#ff9aa0"

    // The battlefield.
    readonly property color meadow: "#1f5266"
    readonly property color road: "#c9b08c"
    readonly property color roadEdge: "#a88c74"
    readonly property color ownBoard: "#4a63c9"
    readonly property color rivalBoard: "#a8497c"
    readonly property color partnerBoard: "#2f958f"
    // What the picture of a mob is tinted with when it was thrown back, or came through a portal.
    readonly property color thrownMob: "#a9a4d6"
    readonly property color portalMob: "#d9b0ff"

    // By rarity - 1.
    readonly property var rarityNames: ["common", "rare", "unique", "legendary"]
    readonly property var rarityColors: ["#b4c0d9", "#3fb0ff", "#c76bff", "#ffc533"]

    readonly property string fontFamily: "Lato"
    readonly property int fontTiny: 26
    readonly property int fontSmall: 32
    readonly property int fontBody: 40
    readonly property int fontLarge: 50
    readonly property int fontTitle: 62
    readonly property int fontHuge: 96

    readonly property int gapSmall: 12
    readonly property int gap: 24
    readonly property int gapLarge: 40
    readonly property int margin: 36

    readonly property int radiusSmall: 18
    readonly property int radius: 32
    readonly property int radiusLarge: 52
    readonly property int outline: 5
    readonly property int bevel: 12

    readonly property int touchSize: 104
    readonly property int buttonHeight: 128
    readonly property int popupWidth: 940

    // Milliseconds.
    readonly property int quick: 90
    readonly property int normal: 200
    readonly property int slow: 400

    // Whether dark text reads better on it than white.
    function isBright(base: color): bool {
        return 0.3 * base.r + 0.59 * base.g + 0.11 * base.b > 0.62;
    }

    function lit(base: color, amount: real): color {
        return Qt.tint(base, Qt.rgba(1, 1, 0.94, amount));
    }

    // Shadows lean towards indigo instead of black, which keeps them clean on the night background.
    function shaded(base: color, amount: real): color {
        return Qt.tint(base, Qt.rgba(0.16, 0.05, 0.3, amount));
    }
}
