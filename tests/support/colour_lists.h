#pragma once

#include <QObject>
#include <QStringList>

namespace hw::test {

// Every way a window's colour lists, Combo1 to Combo10, differ from the
// colour table's 26 labels in order, one line each; empty when they agree.
QStringList colourListProblems(const QObject* window);

} // namespace hw::test
