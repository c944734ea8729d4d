#pragma once

#include "colors/composition.h"
#include "colors/output_file.h"
#include "controls/button.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/text_box.h"

#include <QWidget>

#include <array>

namespace hw {

// The result window: the name command in an editable box, the name below it
// as an overlaid preview, and "copy into file:" with its path box. It keeps
// its state in its controls and is gone once the user closes it. Where it
// opens is its owner's choice.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    ResultWindow();

    static inline const QString InitialPath = QStringLiteral("C:\\hueweaver.cfg");

    ImageBox* Image2 = nullptr; // background picture, at the bottom
    Label* Label1 = nullptr;    // "this is your name:"
    Line* Line1 = nullptr;      // rule above the button row
    // Preview labels X1..X10 (index 0 is X1, the top one), all at one place.
    std::array<Label*, PartRowCount> X{};
    Label* Label3 = nullptr; // "your name looks like:"

    TextBox* Text1 = nullptr;  // the command box
    TextBox* path = nullptr;   // the path box
    Button* Command1 = nullptr; // "copy into file:"

    // Where the stamp line's time and date come from.
    void setClock(output_file::Clock clock) { m_clock = std::move(clock); }

public slots:
    void Command1_Click(); // "copy into file:"

private:
    void buildControls();
    void reportWriteError(const output_file::WriteError& error);

    output_file::Clock m_clock = output_file::systemClock;
};

} // namespace hw
