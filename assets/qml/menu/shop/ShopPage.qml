// The shop: packs, chests, the exchange and the black market.
import QtQuick
import ".."

MenuPage {}
