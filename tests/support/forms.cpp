/*
 * Maps a form number from 1 to 3 to the owner's window, and ends the test program for any other
 * number.
 */
#include "support/forms.h"

#include "message_composer/message_window.h"
#include "name_composer/name_window.h"
#include "name_composer/result_window.h"

#include <QtGlobal>

namespace hw::test {

QWidget* formWindow(WindowOwner& owner, int number)
{
    switch (number) {
    case 1:
        return owner.nameWindow();
    case 2:
        return owner.resultWindow();
    case 3:
        return owner.messageWindow();
    }
    // qFatal does not return, so nothing follows the switch.
    qFatal("there is no Form%d", number);
}

} // namespace hw::test
