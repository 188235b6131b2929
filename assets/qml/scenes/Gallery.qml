// Every control and every die on one sheet, for judging a change to the look at a glance.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../engine"
import "../theme"

Item {
    id: root

    readonly property var dieTypes: Object.keys(Ui.json("art/dice/colors.json"))

    width: Ui.canvasWidth
    height: Ui.canvasHeight

    PageBackground {}

    ScrollArea {
        anchors.fill: parent

        Stack {
            x: Theme.margin
            y: Theme.gap
            width: root.width - 2 * x
            spacing: 18

            Row {
                spacing: Theme.gap

                Avatar { size: 96; sprite: "avatars/2" }
                CurrencyCounter { text: "12 480"; canAdd: true }
                CurrencyCounter { text: "350"; icon: "icons/gem"; width: 230 }
                Badge { text: "7" }
                Badge { term: "DICE_INFO_RARITY_2"; tone: Theme.gold }
                Spinner { size: 88 }
            }

            Row {
                spacing: Theme.gap

                Button { width: 320; term: "DICE_INFO_NAME_1"; tone: Theme.gold; icon: "icons/swords" }
                Button { width: 200; term: "DICE_INFO_RARITY_4" }
                Button { width: 200; term: "DICE_INFO_NAME_8"; tone: Theme.red; pressed: true }
                PriceButton { width: 216; text: "900"; interactable: false }
            }

            Row {
                spacing: Theme.gap

                PriceButton { width: 300; text: "1 500"; actionTerm: "DICE_INFO_NAME_35" }
                IconButton { icon: "icons/settings" }
                IconButton { icon: "icons/arrow_right"; round: true; tone: Theme.purple }
                Switch { isOn: true }
                Switch {}
            }

            ToggleGroupWidget {
                width: parent.width
                height: Theme.touchSize

                Row {
                    spacing: Theme.gapSmall

                    Tab { width: 240; text: "1"; icon: "icons/trophy"; isOn: true }
                    Tab { width: 240; text: "2"; icon: "icons/coop" }
                    InputField { width: 504; placeholder: Ui.tr("BOSS_NAME_1") }
                }
            }

            Panel {
                width: parent.width
                height: 220

                Card {
                    x: Theme.gap
                    y: Theme.gap
                    width: 440
                    height: 160

                    Label {
                        anchors.fill: parent
                        anchors.margins: Theme.gap
                        term: "DICE_INFO_DESC_1"
                        size: Theme.fontSmall
                        wraps: true
                    }
                }

                ProgressBar { x: 500; y: 36; width: 470; value: 0.6; text: "12/20" }
                Slider { x: 500; y: 90; width: 470; value: 0.3 }
            }

            Ribbon { width: 640; term: "DICE_INFO_RARITY_4" }

            Grid {
                columns: 9
                spacing: 4

                Repeater {
                    model: root.dieTypes

                    DieFace {
                        required property string modelData

                        size: 108
                        type: modelData
                    }
                }

                DieFace { size: 108; type: "fire"; grey: true }
            }

            SectionHeader { term: "DICE_INFO_RARITY_3"; icon: "icons/star" }

            Row {
                spacing: 26

                Repeater {
                    model: 7

                    DieFace {
                        required property int index

                        size: 120
                        type: root.dieTypes[index]
                        grade: index + 1
                        rarity: Math.max(0, index - 2)
                    }
                }
            }
        }
    }
}
