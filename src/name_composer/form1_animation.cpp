/*
 * Defines four Form1 handlers, each with an empty body.
 */
#include "name_composer/form1.h"

namespace hw {

void Form1::Command3_Click()
{
}

void Form1::shape1_Click()
{
}

void Form1::help1_Timer()
{
}

void Form1::Timer3_Timer()
{
}

} // namespace hw
