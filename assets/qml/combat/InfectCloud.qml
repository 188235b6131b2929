// The cloud that an infected mob leaves behind.
import QtQuick

Decal {
    sprite: "cloud"
    resolution: 1.5
}
