import QtQuick
import Tavelko.App

// A numbered list of instructions; "**" pairs in a step are bold. Takes the width it is given.
// Step n's text has the key "step-n".
// A plain Column, not a ColumnLayout: the steps change with the language, and a Qt Quick
// layout holding a Repeater whose rows are rebuilt still reaches the destroyed rows in its
// next polish (a crash on a real window system).
Column {
    id: steps
    property var texts: []
    property font font: TextScale.bodyMedium
    property real gap: 8
    spacing: gap
    Repeater {
        model: steps.texts
        delegate: Item {
            id: step
            required property string modelData
            required property int index
            width: steps.width
            height: Math.max(number.implicitHeight, body.implicitHeight)
            Text {
                id: number
                width: 20
                text: (step.index + 1) + "."
                textFormat: Text.PlainText
                font: steps.font
                color: Theme.text
            }
            Text {
                id: body
                objectName: "step-" + (step.index + 1)
                x: number.width
                width: Math.max(0, step.width - number.width)
                // Escaped by boldMarkup, so a step's text cannot become markup.
                text: Theme.boldMarkup(step.modelData)
                textFormat: Text.StyledText
                wrapMode: Text.Wrap
                font: steps.font
                color: Theme.text
            }
        }
    }
}
