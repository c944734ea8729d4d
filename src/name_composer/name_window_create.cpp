#include "name_composer/name_window.h"

#include "controls/part_rows.h"
#include "message_composer/message_window.h"
#include "name_composer/result_window.h"

namespace hw {

// "create name": the command now, the preview on Timer1's first tick.
void NameWindow::Command1_Click()
{
    Timer1->start();

    ResultWindow* result = m_peers.resultWindow(); // created afresh if the user closed it
    result->show();

    // The first read of the quote creates the message window, hidden.
    const QString quote = m_peers.messageWindow()->Part1->caption();

    // Replaces whatever the box held, text typed by the user included.
    result->Text1->setTextFromStart(composeCommand(NamePrefix, quote, partRows()));
}

// Fills the result window's preview from the rows as they are now, then stops.
void NameWindow::Timer1_Timer()
{
    // Closed since the click: the preview goes into a new, hidden window,
    // which the next "create name" shows.
    ResultWindow* result = m_peers.resultWindow();

    fillPreviewLabels(result->X, partRows());

    Timer1->stop();
}

} // namespace hw
