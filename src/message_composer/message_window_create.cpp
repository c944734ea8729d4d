#include "message_composer/message_window.h"

#include "colors/colour_table.h"
#include "controls/part_rows.h"

namespace hw {

// The message window works the other way round from the main window: the
// click fills the preview at once and the one-shot timer composes the command.

void MessageWindow::Command2_Click()
{
    Timer1->start();
    Label21->setForeColour(Colour(0x000000FFu));

    fillPreviewLabels(X, partRows());
}

void MessageWindow::Timer1_Timer()
{
    // Key and rows as they stand now, at the tick, not as they stood at the click.
    ausgabe->setTextFromStart(composeCommand(bindPrefix(Combo11->currentText()), Part1->caption(), partRows()));
    Timer1->stop();
}

} // namespace hw
