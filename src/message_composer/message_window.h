#pragma once

#include "colors/composition.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/list_box.h"
#include "controls/text_box.h"

#include <QListWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>

namespace hw {

// The message window: ten part rows and a key box that compose a bind
// command, its overlaid preview, and the binding list of keys and commands.
// It is created hidden (the name composer reads its quote label) and nothing
// in the program shows it; its handlers still work whenever their events come.
// Its state lives in its controls, reached by their names.
class MessageWindow : public QWidget {
    Q_OBJECT
public:
    MessageWindow();

    static inline const QString NoKeyPrompt = QStringLiteral("- select a key -");
    static inline const QString UnderConstruction = QStringLiteral("Under Construction");
    // What the key box offers, in order. The first entry is a hint, not a key,
    // and there is no page-up key: the list is kept as the program has it.
    static const QStringList& keyList();

    // Part rows 1..10 (index 0 is row 1).
    std::array<ComboBox*, PartRowCount> Combo{};   // Combo1..Combo10
    std::array<TextBox*, PartRowCount> Text{};     // Text1..Text10
    std::array<Label*, PartRowCount> partLabel{};  // Label1..Label10, "part1".."part10"
    std::array<Label*, PartRowCount> colorLabel{}; // Label11..Label20, "color"

    // The overlaid preview, X1 (top) .. X10 (bottom).
    std::array<Label*, PartRowCount> X{};

    ComboBox* Combo11 = nullptr; // the key box
    TextBox* Text11 = nullptr;
    TextBox* ausgabe = nullptr;  // the bind command box
    TextBox* info = nullptr;
    TextBox* info2 = nullptr;    // the key picked last in List1

    Button* Command1 = nullptr; // "add to list"
    Button* Command2 = nullptr; // "create message"
    Button* Command3 = nullptr; // "reset"
    Button* Command4 = nullptr; // "copy into file:" (no action)
    Button* Command5 = nullptr; // "switch"

    ListBox* List1 = nullptr; // keys, on top of List2
    ListBox* List2 = nullptr; // bind commands

    Label* Label21 = nullptr; // "YOUR MESSAGE:", turns red with the first preview
    Label* Label22 = nullptr; // "key"
    Label* Label23 = nullptr; // "color of the message"
    Label* Label24 = nullptr; // "bind your message"
    Label* time1 = nullptr;   // click counter of List1

    // The hidden quote label: its caption, one double quote, opens and closes
    // both the name command and the bind command.
    Label* Part1 = nullptr;

    ImageBox* shape2 = nullptr;  // background picture
    ImageBox* Image29 = nullptr; // title picture

    std::array<Line*, 10> Lines{}; // Line1..Line10 (index 0 is Line1)

    QTimer* Timer1 = nullptr; // one-shot: composes the bind command

    // The rows as the composers read them.
    PartRows partRows() const;

public slots:
    void Command2_Click(); // "create message": preview now, bind command at the tick
    void Timer1_Timer();   // composes the bind command into ausgabe
    void Command1_Click(); // "add to list"
    void Command5_Click(); // "switch"
    void List1_Click();    // a key picked in List1
    void Command3_Click(); // "reset"
    void Command4_Click(); // "copy into file:"

private:
    void buildControls();
    void Form_Load();
};

} // namespace hw
