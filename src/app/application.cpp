#include "app/application.h"

#include "controls/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace hw {

void setupApplication()
{
    // One style everywhere, so that the back colours of lists, boxes and
    // buttons show as set whatever desktop the program runs on.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("hueweaver"));
    // The same default font whatever the desktop's own is: the captions of
    // buttons and menu entries were sized for it.
    QApplication::setFont(fonts::applicationDefault());
}

const char* const StartGuard::NoDisplayMessage =
    "hueweaver: cannot open a window: it needs a graphical (X11) session; run it from the desktop, "
    "or set DISPLAY to a running X server (for example DISPLAY=:0)\n";

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QByteArray file;
    QByteArray function;
    int line;
    QString text;
};

// What the guard holds back. Qt may log from other threads while it starts.
struct Held {
    std::mutex mutex;
    QList<HeldMessage> messages;
    QtMessageHandler previous = nullptr;
};

Held& held()
{
    static Held instance;
    return instance;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        // Only the platform set-up fails fatally this early: there is no
        // display to open the windows on. Ours is the one line shown, and the
        // program ends before Qt's abort.
        std::fputs(StartGuard::NoDisplayMessage, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    Held& h = held();
    const std::lock_guard lock(h.mutex);
    h.messages.append({type, QByteArray(context.category), QByteArray(context.file), QByteArray(context.function),
                       context.line, text});
}

} // namespace

StartGuard::StartGuard()
{
    held().previous = qInstallMessageHandler(holdMessage);
}

StartGuard::~StartGuard()
{
    release();
}

void StartGuard::release()
{
    if (!m_active)
        return;
    m_active = false;
    Held& h = held();
    qInstallMessageHandler(h.previous);
    QList<HeldMessage> messages;
    {
        const std::lock_guard lock(h.mutex);
        messages.swap(h.messages);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(m.file.isNull() ? nullptr : m.file.constData(), m.line,
                                         m.function.isNull() ? nullptr : m.function.constData(),
                                         m.category.isNull() ? nullptr : m.category.constData());
        h.previous(m.type, context, m.text);
    }
}

} // namespace hw
