// One choice for each language.
pragma ComponentBehavior: Bound
import QtQuick
import "../controls"
import "../engine"
import "../theme"

PopupFrame {
    titleTerm: "OPTIONS_LANGUAGE"
    windowWidth: 760

    ToggleGroupWidget {
        id: group

        objectName: "Languages"
        width: parent.width
        height: choices.height

        Column {
            id: choices

            spacing: Theme.gap

            Repeater {
                model: 2

                Tab {
                    required property int index

                    objectName: "Language" + index
                    width: group.width
                    height: Theme.buttonHeight
                    icon: isOn ? "icons/check" : ""
                    label.objectName: "NameText"
                    label.size: Theme.fontLarge
                }
            }
        }
    }
}
