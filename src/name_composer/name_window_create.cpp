#include "name_composer/name_window.h"

#include "name_composer/result_window.h"

namespace hw {

// "create name": the command now, the preview on the one-shot timer's first tick.
void NameWindow::createNameClicked()
{
    m_previewTimer->start();

    ResultWindow* result = m_peers.resultWindow(); // created afresh if the user closed it
    result->show();
    // Shown is not enough on a desktop: a window manager may leave a newly
    // mapped tool window inactive, or an older one under the main window.
    // Every "create name" brings it to the front with the keyboard.
    result->raise();
    result->activateWindow();

    // The first read of the quote creates the message window, hidden.
    const QString quote = m_peers.quote();

    result->setCommand(composeCommand(NamePrefix, quote, partRows()));
}

// Fills the result window's preview from the rows as they are now, then stops.
void NameWindow::previewTick()
{
    // Closed since the click: the preview goes into a new, hidden window,
    // which the next "create name" shows.
    m_peers.resultWindow()->fillPreview(partRows());

    m_previewTimer->stop();
}

} // namespace hw
