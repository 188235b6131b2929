// Where a death mark has struck.
import QtQuick
import "../controls"

Picture {
    size: 84
    sprite: "status/tombstone"
}
