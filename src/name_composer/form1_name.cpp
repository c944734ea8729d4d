/*
 * Defines two Form1 handlers; both bodies are empty.
 */
#include "name_composer/form1.h"

namespace hw {

void Form1::Command1_Click()
{
}

void Form1::Timer1_Timer()
{
}

} // namespace hw
