#pragma once

class QLineEdit;

namespace hw {

// A single-line box never holds a line break: one pasted in becomes a blank,
// so a part or a command stays one line, also as line 1 of the output file.
void keepToOneLine(QLineEdit* edit);

} // namespace hw
