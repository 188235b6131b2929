// A tile or a list row. Any `tone` of the theme suits it.
import QtQuick

Bevel {
    depth: 9
}
