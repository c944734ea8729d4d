#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

namespace hw::test {

// A window's control by its name; says which one is missing, so a failing
// test points at the control rather than at a null pointer.
template <class T>
T* control(const QObject* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qWarning("no control %s", qPrintable(name));
    return found;
}

} // namespace hw::test
