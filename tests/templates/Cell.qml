// A row or a piece, for the engine's tests.
import QtQuick

Item { width: 200; height: 100 }
