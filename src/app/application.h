#pragma once

namespace hw {

// Application-wide settings the windows rely on; the program and the tests
// both call it once, after creating the QApplication.
void setupApplication();

// Stands guard over the creation of the QApplication. Without a usable
// display Qt prints several lines of its own and aborts; while a guard lives,
// Qt's messages are held back, and a fatal one ends the program with one line
// that says what it needs and status 1. release() (or the end of the guard)
// passes the held messages on, in order, to the handler that was there before.
class StartGuard {
public:
    StartGuard();
    ~StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;

    void release();

    // The one line printed when the program cannot open its windows.
    static const char* const NoDisplayMessage;

private:
    bool m_active = true;
};

} // namespace hw
