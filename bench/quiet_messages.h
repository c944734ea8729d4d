#pragma once

#include <QtGlobal>
#include <QString>

// The offscreen platform says so each time a window is raised; it is no
// fault and would drown the figures.
inline void quietRaiseWarnings()
{
    static QtMessageHandler standardHandler = nullptr;
    standardHandler = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context,
                                                const QString& message) {
        if (message == QLatin1String("This plugin does not support raise()"))
            return;
        standardHandler(type, context, message);
    });
}
