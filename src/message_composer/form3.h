#pragma once

#include <QWidget>

namespace hw {

class Windows;

// The message window.
class Form3 : public QWidget {
    Q_OBJECT
public:
    explicit Form3(Windows& windows);

private:
    Windows& m_windows;
};

} // namespace hw
