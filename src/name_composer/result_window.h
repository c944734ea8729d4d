#pragma once

#include "colors/composition.h"
#include "colors/output_file.h"
#include "controls/button.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/part_rows.h"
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

    // What "create name" hands over: the command, which replaces whatever the
    // command box held, text typed by the user included, and the preview of
    // the rows as they are now.
    void setCommand(const QString& command);
    void fillPreview(const PartRows& rows);

    // Where the stamp line's time and date come from.
    void setClock(output_file::Clock clock) { m_clock = std::move(clock); }

private slots:
    void copyIntoFileClicked();

private:
    void buildControls();
    void reportWriteError(const output_file::WriteError& error);

    ImageBox* m_background = nullptr;
    Label* m_commandCaption = nullptr;
    Line* m_footRule = nullptr;
    PreviewLabels m_previewLabels{}; // X1 (on top) .. X10, all at one place
    Label* m_previewCaption = nullptr;

    TextBox* m_resultCommand = nullptr;
    TextBox* m_path = nullptr;
    Button* m_copyIntoFile = nullptr;

    output_file::Clock m_clock = output_file::systemClock;
};

} // namespace hw
