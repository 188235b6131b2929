// Catches the pointer, so that what lies beneath gets none. Mere pictures and panels let it through.
import QtQuick

Item {
    readonly property bool blocksPointer: true
}
