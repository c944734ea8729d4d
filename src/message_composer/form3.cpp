#include "message_composer/form3.h"

namespace hw {

Form3::Form3(Windows& windows)
    : m_windows(windows)
{
    setObjectName(QStringLiteral("Form3"));
}

} // namespace hw
