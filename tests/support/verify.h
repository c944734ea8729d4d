#pragma once

#include <QStringList>
#include <QTest>

// Fails the test function with every line of `problems` (a QStringList),
// unless there is none.
#define HW_VERIFY_NONE(problems)                                                                                     \
    do {                                                                                                             \
        const QStringList hwProblems = (problems);                                                                   \
        QVERIFY2(hwProblems.isEmpty(), qPrintable(hwProblems.join(QLatin1Char('\n'))));                             \
    } while (false)
