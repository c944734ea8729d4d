#pragma once

#include "colors/composition.h"
#include "colors/output_file.h"
#include "controls/part_rows.h"
#include "controls/text_box.h"

#include <QWidget>

namespace hw {

// The result window: the name command in an editable box, the name below it
// as an overlaid preview, and "copy into file:" with its path box. It keeps
// its state in its controls and is gone once the user closes it. Where it
// opens is its owner's choice.
class ResultWindow : public QWidget {
    Q_OBJECT
public:
    ResultWindow();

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

    PreviewLabels m_previewLabels{}; // X1 (on top) .. X10, all at one place
    TextBox* m_resultCommand = nullptr;
    TextBox* m_path = nullptr;

    output_file::Clock m_clock = output_file::systemClock;
};

} // namespace hw
