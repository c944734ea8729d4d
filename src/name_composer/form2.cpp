/*
 * Constructs Form2, storing the windows reference and setting its object name.
 */
#include "name_composer/form2.h"

namespace hw {

Form2::Form2(Windows& windows)
    : m_windows(windows)
{
    setObjectName(QStringLiteral("Form2"));
}

} // namespace hw
