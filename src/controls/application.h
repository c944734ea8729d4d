#pragma once

namespace hw {

// Application-wide settings the windows rely on; the program and the tests
// both call it once, after creating the QApplication.
void setupApplication();

} // namespace hw
