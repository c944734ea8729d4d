#pragma once

#include "name_composer/name_window_peers.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace hw {

class NameWindow;
class ResultWindow;
class MessageWindow;

// Owner of the program's three windows. Each exists at most once and is
// reached through its own call; the first use creates it, hidden, with its
// lists filled. A result window that the user closes is forgotten, so the
// next use creates it again with its initial contents. The owner also places
// the result window, which has no owner window of its own, when it first
// shows.
class WindowOwner : public QObject, public NameWindowPeers {
    Q_OBJECT
public:
    // endProcess ends the program at once ("bye"); tests pass their own.
    explicit WindowOwner(std::function<void()> endProcess = {});
    ~WindowOwner() override;

    NameWindow* nameWindow();
    ResultWindow* resultWindow() override;
    MessageWindow* messageWindow();

    // Whether a window exists now, without creating it.
    bool hasNameWindow() const { return !m_nameWindow.isNull(); }
    bool hasResultWindow() const { return !m_resultWindow.isNull(); }
    bool hasMessageWindow() const { return !m_messageWindow.isNull(); }

    // The message window's quote, for the main window's name command.
    QString quote() override;
    void endProcess() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeResultWindow();

    std::function<void()> m_endProcess;
    QPointer<NameWindow> m_nameWindow;
    QPointer<ResultWindow> m_resultWindow;
    QPointer<MessageWindow> m_messageWindow;
};

} // namespace hw
