#pragma once

#include "controls/widgets.h"

#include <QWidget>

namespace hw {

class Windows;

// The message window.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Windows& windows);

    // The hidden quote label: its caption, one double quote, opens and closes
    // both the name command and the bind command.
    Label* Part1 = nullptr;

private:
    Windows& m_windows;
};

} // namespace hw
