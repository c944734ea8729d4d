#pragma once

#include "name_composer/main_window_peers.h"

#include <QObject>
#include <QPointer>

#include <functional>

namespace hw {

class Form1;
class Form2;
class Form3;

// Owner of the program's three windows. Each exists at most once and is
// reached by name; the first use creates it, hidden, with its load step run.
// A result window that the user closes is forgotten, so the next use creates
// it again with its initial contents. The owner also places the result
// window, which has no owner window of its own, when it first shows.
class Windows : public QObject, public MainWindowPeers {
    Q_OBJECT
public:
    // endProcess ends the program at once ("bye"); tests pass their own.
    explicit Windows(std::function<void()> endProcess = {});
    ~Windows() override;

    Form1* form1();
    Form2* form2();
    Form3* form3();

    // Whether a window exists now, without creating it.
    bool hasForm1() const { return !m_form1.isNull(); }
    bool hasForm2() const { return !m_form2.isNull(); }
    bool hasForm3() const { return !m_form3.isNull(); }

    void endProcess() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Form2* resultWindow() override { return form2(); }
    Form3* messageWindow() override { return form3(); }
    void placeResultWindow();

    std::function<void()> m_endProcess;
    QPointer<Form1> m_form1;
    QPointer<Form2> m_form2;
    QPointer<Form3> m_form3;
};

} // namespace hw
