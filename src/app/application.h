#pragma once

#include <QList>
#include <QString>

namespace hw {

// Application-wide settings the windows rely on; the program and the tests
// both call it once, after creating the QApplication.
void setupApplication();

// Stands guard over the creation of the QApplication. Without a usable
// display Qt prints several lines of its own and aborts; while a guard lives,
// Qt's messages are held back, and a fatal one ends the program with one line
// that says what was tried and why it failed (startFailureLine) and status 1.
// release() (or the end of the guard) passes the held messages on, in order,
// to the handler that was there before.
class StartGuard {
public:
    StartGuard();
    ~StartGuard();
    StartGuard(const StartGuard&) = delete;
    StartGuard& operator=(const StartGuard&) = delete;

    void release();

private:
    bool m_active = true;
};

// What Qt said while it tried to start its platform: the category and text
// of each message, in order, the fatal one last.
struct QtMessage {
    QString category;
    QString text;
};

// The one line (no newline) that says why no window could be opened, in a
// person's words: `display` and `platform` are DISPLAY and QT_QPA_PLATFORM as
// they were set (empty where not), `said` what Qt said.
QString startFailureLine(const QString& display, const QString& platform, const QList<QtMessage>& said);

} // namespace hw
