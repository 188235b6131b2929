// The sandbox's stand-in for a store's rating prompt.
import QtQuick
import "../controls"
import "../theme"

PopupFrame {
    titleTerm: "SANDBOX_REVIEW_TITLE"

    Row {
        spacing: Theme.gapSmall

        Repeater {
            model: 5

            Picture {
                sprite: "icons/star"
                size: 120
            }
        }
    }

    Label {
        width: parent.width
        term: "SANDBOX_REVIEW_TEXT"
        wraps: true
    }

    Button {
        objectName: "RateButton"
        width: 600
        tone: Theme.green
        term: "SANDBOX_REVIEW_RATE"
    }

    Button {
        objectName: "FeedbackButton"
        width: 600
        term: "SANDBOX_REVIEW_FEEDBACK"
    }
}
