#include "message_composer/message_window.h"

#include "colors/colour_table.h"
#include "controls/part_rows.h"

namespace hw {

// The message window works the other way round from the main window: the
// click fills the preview at once and the one-shot timer composes the command.

void MessageWindow::createMessageClicked()
{
    m_bindTimer->start();
    m_messageCaption->setForeColour(HeadingRed);

    fillPreviewLabels(m_previewLabels, partRows());
}

void MessageWindow::bindTick()
{
    // Key and rows as they stand now, at the tick, not as they stood at the click.
    m_bindCommand->setTextFromStart(composeCommand(bindPrefix(m_keyBox->currentText()), quote(), partRows()));
    m_bindTimer->stop();
}

} // namespace hw
