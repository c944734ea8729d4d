#pragma once

#include <QString>

namespace hw {

class ResultWindow;

// What the main window reaches beyond itself. The window owner supplies it:
// the main window never creates, keeps or places another window.
class NameWindowPeers {
public:
    // The result window, created hidden if there is none: on first use, and
    // again after the user closed it.
    virtual ResultWindow* resultWindow() = 0;
    // The quote that opens and closes the name command. The owner reads it
    // from the message window, which the first read creates, hidden.
    virtual QString quote() = 0;
    // Ends the program at once ("bye").
    virtual void endProcess() = 0;

protected:
    ~NameWindowPeers() = default;
};

} // namespace hw
