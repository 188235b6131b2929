// What the engine offers to every template.
pragma Singleton
import QtQuick

QtObject {
    readonly property var bridge: engineBridge // qmllint disable unqualified

    // "en" or "ru".
    readonly property string language: bridge.language
    // Screen pixels to a canvas unit.
    readonly property real pixelRatio: bridge.pixelRatio
    readonly property real canvasWidth: 1080
    readonly property real canvasHeight: bridge.canvasHeight

    // A binding that calls this follows the language.
    function tr(key: string): string {
        return language ? bridge.translate(key) : "";
    }

    // The source of a sprite for a plain Image or BorderImage of the given size in canvas units.
    function art(sprite: string, width: real, height: real): string {
        return bridge.art(sprite, width * pixelRatio, height * pixelRatio, "white", false);
    }

    // For a pooled flier that fades itself, such as a mob: never quite opaque nor quite clear, as the
    // renderer sorts the window anew whenever a part of it turns opaque, clear or neither.
    function flierOpacity(opacity: real): real {
        return bridge.flierOpacity(opacity);
    }

    // A JSON file of the assets, such as "art/dice/colors.json".
    function json(path: string): var {
        return JSON.parse(bridge.readAsset(path));
    }
}
