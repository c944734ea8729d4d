#pragma once

namespace hw {

class Form2;
class Form3;

// What the main window reaches beyond itself. The window owner supplies it:
// the main window never creates, keeps or places another window.
class MainWindowPeers {
public:
    // The result window, created hidden if there is none: on first use, and
    // again after the user closed it.
    virtual Form2* resultWindow() = 0;
    // The message window, created hidden on first use.
    virtual Form3* messageWindow() = 0;
    // Ends the program at once ("bye").
    virtual void endProcess() = 0;

protected:
    ~MainWindowPeers() = default;
};

} // namespace hw
