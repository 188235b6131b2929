// The PvP and co-op leaderboards.
import QtQuick
import ".."

MenuPage {}
