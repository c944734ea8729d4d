#pragma once

#include "colors/composition.h"
#include "controls/combo_box.h"
#include "controls/label.h"
#include "controls/list_box.h"
#include "controls/part_rows.h"
#include "controls/text_box.h"

#include <QTimer>
#include <QWidget>

namespace hw {

// The message window: ten part rows and a key box that compose a bind
// command, its overlaid preview, and the binding list of keys and commands.
// It is created hidden (the window owner reads its quote label for the main
// window) and nothing in the program shows it; its handlers still work
// whenever their events come.
// Its state lives in its controls, which it keeps as typed members.
class MessageWindow : public QWidget {
    Q_OBJECT
public:
    MessageWindow();

    // The quote: the one double quote that opens and closes both the name
    // command and the bind command.
    QString quote() const;

private slots:
    void createMessageClicked(); // the preview now, the bind command at the tick
    void bindTick();
    void addToListClicked();
    void switchClicked();
    void keyPicked();
    void resetClicked();
    void copyIntoFileClicked();

private:
    // The key box's text at the start and after "reset".
    static inline const QString NoKeyPrompt = QStringLiteral("- select a key -");
    // The red of the headings: "color of the message" and "bind your message"
    // from the start, "YOUR MESSAGE:" from the first preview on.
    static constexpr Colour HeadingRed = Colour(0x000000FFu);

    void buildControls();
    void fillColourListsAndKeyBox(); // the 26 colour entries in each row's list, the keys
    PartRows partRows() const;

    // Part rows 1..10 (index 0 is row 1).
    ColourLists m_colourLists{};
    PartBoxes m_partBoxes{};

    PreviewLabels m_previewLabels{}; // X1 (on top) .. X10, all at one place

    ComboBox* m_keyBox = nullptr;
    TextBox* m_bindCommand = nullptr;
    TextBox* m_pickedKey = nullptr;
    TextBox* m_path = nullptr;

    ListBox* m_keys = nullptr; // on top of the bindings
    ListBox* m_bindings = nullptr;

    Label* m_messageCaption = nullptr; // "YOUR MESSAGE:", turns red with the first preview
    Label* m_pickCount = nullptr;

    // Hidden; its caption is the quote.
    Label* m_quote = nullptr;

    QTimer* m_bindTimer = nullptr; // one-shot
};

} // namespace hw
