#pragma once

#include <QWidget>

namespace hw {

class Windows;

// The result window.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(Windows& windows);

private:
    Windows& m_windows;
};

} // namespace hw
