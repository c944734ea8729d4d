/*
 * Builds a window that holds one hidden label whose caption is a single double quote.
 */
#include "message_composer/form3.h"

#include "controls/twips.h"

namespace hw {

Form3::Form3(Windows& windows)
    : m_windows(windows)
{
    setObjectName(QStringLiteral("Form3"));

    Part1 = new Label(this);
    Part1->setObjectName(QStringLiteral("Part1"));
    Part1->setGeometry(twipsRect(120, 6960, 975, 255));
    Part1->setCaption(QStringLiteral("\""));
    Part1->hide();
}

} // namespace hw
