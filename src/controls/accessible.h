#pragma once

#include <initializer_list>

class QWidget;

namespace hw {

class Label;

// What assistive technology (a screen reader) is told about the controls of
// this layer. A label is static text named by its caption, and its tool tip
// is its description; an image box is a picture and a line a separator,
// neither with a name of its own; a drop-down box is named as any widget is
// (its accessible name), never by the text it shows. The program, the tests
// and the benchmarks install it once, before any control is made: an
// interface, once made for a control, stays as made.
void installAccessibleControls();

// Names a box or list for assistive technology after the labels that stand
// for it on the window, their captions joined by ", ", so that the controls of
// different rows are told apart. The name is taken now; it does not follow
// later changes of the captions.
void nameAfterLabels(QWidget* control, std::initializer_list<const Label*> labels);

} // namespace hw
