#pragma once

#include "app/window_owner.h"

#include <QWidget>

namespace hw::test {

// The owner's window FormN by its number: 1 the name window, 2 the result
// window, 3 the message window. Any other number ends the test program.
QWidget* formWindow(WindowOwner& owner, int number);

} // namespace hw::test
