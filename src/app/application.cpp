#include "app/application.h"

#include "controls/accessible.h"
#include "controls/fonts.h"

#include <QApplication>
#include <QByteArray>
#include <QList>
#include <QRegularExpression>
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
    // Before the first control is made: what a screen reader is told of it.
    installAccessibleControls();
}

QString startFailureLine(const QString& display, const QString& platform, const QList<QtMessage>& said)
{
    static const QRegularExpression notFound(QStringLiteral(R"re(^Could not find the Qt platform plugin "([^"]*)")re"));
    static const QRegularExpression notLoaded(QStringLiteral(R"re(^Could not load the Qt platform plugin "([^"]*)")re"));
    static const QString noConnection = QStringLiteral("could not connect to display");
    // Qt's closing word whenever no platform started: it tells nothing of why.
    static const QString general = QStringLiteral("This application failed to start");

    bool displayRefused = false;
    QString missing; // a plugin Qt has not got
    QString broken;  // a plugin Qt has but could not load
    QString reason;  // Qt's first word on why, besides the above
    for (qsizetype i = 0; i < said.size(); ++i) {
        const QtMessage& m = said[i];
        if (const auto found = notFound.match(m.text); found.hasMatch()) {
            if (missing.isEmpty())
                missing = found.captured(1);
        } else if (const auto loaded = notLoaded.match(m.text); loaded.hasMatch()) {
            if (broken.isEmpty())
                broken = loaded.captured(1);
        } else if (m.text.startsWith(noConnection)) {
            displayRefused = true;
        } else if (reason.isEmpty() && (m.category.startsWith(QLatin1String("qt.qpa")) || i == said.size() - 1)
                   && !m.text.startsWith(general)) {
            // A platform's own fatal message, last, is a reason too.
            reason = m.text.section(QLatin1Char('\n'), 0, 0).simplified();
        }
    }

    const QString prefix = QStringLiteral("hueweaver: cannot open a window");
    const QString asked = platform.isEmpty() ? QString() : QStringLiteral(" (asked for with QT_QPA_PLATFORM=%1)").arg(platform);
    const QString qtSays = reason.isEmpty() ? QString() : QStringLiteral(" (Qt: %1)").arg(reason);
    if (displayRefused && display.isEmpty())
        return prefix + QStringLiteral(": it needs a graphical (X11) session; run it from the desktop, or set DISPLAY "
                                       "to a running X server (for example DISPLAY=:0)");
    if (displayRefused)
        return prefix + QStringLiteral(" on display %1: the X server there could not be reached, or it refused this "
                                       "user").arg(display);
    if (!missing.isEmpty())
        return prefix + QStringLiteral(": Qt has no platform plugin \"%1\"%2").arg(missing, asked);
    if (!broken.isEmpty())
        return prefix + QStringLiteral(": Qt's platform plugin \"%1\"%2 could not be loaded; a library it needs may be "
                                       "missing%3").arg(broken, asked, qtSays);
    return prefix + QStringLiteral(": Qt could not start its platform%1%2").arg(asked, qtSays);
}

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
    Held& h = held();
    const std::lock_guard lock(h.mutex);
    h.messages.append({type, QByteArray(context.category), QByteArray(context.file), QByteArray(context.function),
                       context.line, text});
    if (type != QtFatalMsg)
        return;
    // Only the platform set-up fails fatally this early: no window can be
    // opened. Ours is the one line shown, and the program ends before Qt's
    // abort.
    QList<QtMessage> said;
    for (const HeldMessage& m : std::as_const(h.messages))
        said.append({QString::fromUtf8(m.category), m.text});
    QString line = startFailureLine(qEnvironmentVariable("DISPLAY"), qEnvironmentVariable("QT_QPA_PLATFORM"), said);
    for (QChar& c : line) {
        if (c.category() == QChar::Other_Control)
            c = QLatin1Char(' '); // one line, whatever the environment held
    }
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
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
