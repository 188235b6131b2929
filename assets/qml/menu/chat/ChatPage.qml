// The chat channel.
import QtQuick
import ".."

MenuPage {}
