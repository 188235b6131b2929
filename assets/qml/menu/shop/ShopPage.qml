// The shop: the black market, chests, passes, gem packs and the exchange.
import QtQuick
import ".."
import "../../controls"
import "../../engine"
import "../../theme"

MenuPage {
    ScrollArea {
        objectName: "ShopList"
        anchors.fill: parent

        Column {
            objectName: "Sections"
            x: Theme.margin
            width: Ui.canvasWidth - 2 * x
            spacing: Theme.gapLarge
            topPadding: Theme.gap
            bottomPadding: 2 * Theme.gapLarge

            ShopSection {
                objectName: "MarketSection"
                term: "SHOP_TITLE_MARKET"

                Repeater {
                    model: 6

                    MarketCell {
                        required property int index

                        objectName: "MarketItem" + index
                    }
                }

                MarketRefresh {
                    width: parent.width
                }
            }

            ShopSection {
                objectName: "ChestSection"
                term: "SHOP_TITLE_CHESTS"

                Repeater {
                    model: 3

                    OfferCell {
                        required property int index

                        objectName: "ShopChest" + index
                        tone: Theme.shaded([Theme.blue, Theme.orange, Theme.purple][index], 0.3)
                        nameTerm: ["CHEST_NAME_SILVER", "CHEST_NAME_GOLDEN", "CHEST_NAME_MAGIC"][index]
                        sprite: "chests/closed_" + (index + 2)
                        picture.size: 250
                        tag.icon: "icons/gem"
                    }
                }
            }

            ShopSection {
                objectName: "PremiumSection"
                term: "SHOP_TITLE_PREMIUM"

                PassCell {
                    objectName: "VIP"
                    tone: Theme.shaded(Theme.purple, 0.25)
                    sprite: "shop/vip"
                    nameTerm: "SHOP_VIP"
                    descriptionTerm: "SHOP_VIP_TEXT"
                }

                PassCell {
                    objectName: "VIP_PVE"
                    tone: Theme.shaded(Theme.teal, 0.35)
                    sprite: "shop/vip_pve"
                    nameTerm: "SHOP_VIP_PVE"
                    descriptionTerm: "SHOP_VIP_PVE_TEXT"
                }
            }

            ShopSection {
                objectName: "GemsSection"
                term: "SHOP_TITLE_GEMS"

                Repeater {
                    model: 6

                    OfferCell {
                        required property int index

                        objectName: "GemPack" + index
                        nameTerm: "SHOP_GEMS_" + (index + 1)
                        sprite: "shop/gems_" + (index + 1)
                    }
                }
            }

            ShopSection {
                objectName: "CoinsSection"
                term: "SHOP_TITLE_COINS"

                Repeater {
                    model: 3

                    OfferCell {
                        required property int index

                        objectName: "Exchange" + index
                        nameTerm: "SHOP_COINS_" + (index + 1)
                        sprite: "shop/coins_" + (index + 1)
                        tag.icon: "icons/gem"
                    }
                }
            }
        }
    }

    InputBlocker {
        objectName: "ShopPreloader"
        anchors.fill: parent
        visible: false

        Rectangle {
            anchors.fill: parent
            color: Theme.backdrop
        }

        Spinner {
            anchors.centerIn: parent
        }
    }
}
