#pragma once

#include "colors/composition.h"
#include "controls/button.h"
#include "controls/combo_box.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/line.h"
#include "controls/text_box.h"
#include "name_composer/name_window_peers.h"

#include <QTimer>
#include <QWidget>

#include <array>

namespace hw {

// The main window: ten part rows, "create name", "bye" and "menü", the colour
// legend, the side menu with the autocolor demo, and the title animation.
// Its state lives in its controls, reached by their names.
class NameWindow : public QWidget {
    Q_OBJECT
public:
    explicit NameWindow(NameWindowPeers& peers);

    // Part rows 1..10 (index 0 is row 1).
    std::array<ComboBox*, PartRowCount> Combo{};   // Combo1..Combo10
    std::array<TextBox*, PartRowCount> Text{};     // Text1..Text10
    std::array<Label*, PartRowCount> partLabel{};  // Label1..Label10, "part1".."part10"
    std::array<Label*, PartRowCount> colorLabel{}; // Label11..Label20, "color"

    Button* Command1 = nullptr; // "create name"
    Button* Command2 = nullptr; // "bye"
    Button* Command3 = nullptr; // "menü"

    QTimer* Timer1 = nullptr; // one-shot: fills the result window's preview
    QTimer* Timer2 = nullptr; // never runs
    QTimer* Timer3 = nullptr; // title animation
    QTimer* help1 = nullptr;  // autocolor demo

    TextBox* help2 = nullptr; // tick counter of the demo (hidden)
    TextBox* Time = nullptr;  // tick counter of the title animation (hidden)
    Label* help3 = nullptr;   // banner of the demo

    ImageBox* shape2 = nullptr; // side-menu panel
    Label* shape1 = nullptr;    // "--> HELP ME"
    Label* shape3 = nullptr;    // "--> serversettings"
    Label* shape4 = nullptr;    // "--> links"

    ImageBox* Image1 = nullptr;  // first logo
    ImageBox* Image2 = nullptr;  // background picture
    ImageBox* Image29 = nullptr; // title picture
    ImageBox* Image30 = nullptr; // second logo

    // Colour legend, entry 1..26 (index 0 is entry 1).
    std::array<ImageBox*, 26> legendSwatch{}; // Image3..Image28
    std::array<Label*, 26> legendNumber{};    // Label21..Label46

    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    Line* Line3 = nullptr;
    Line* Line4 = nullptr;
    Line* Line5 = nullptr;

    Label* Label47 = nullptr; // foot: author line
    Label* Label48 = nullptr; // foot: web address

    // The rows as the composers read them.
    PartRows partRows() const;

public slots:
    void Command1_Click(); // "create name"
    void Command2_Click(); // "bye"
    void Command3_Click(); // "menü"
    void shape1_Click();   // "--> HELP ME"
    void Timer1_Timer();   // fills the result window's preview
    void help1_Timer();    // one tick of the autocolor demo
    void Timer3_Timer();   // one tick of the title animation

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void Form_Load();

    NameWindowPeers& m_peers;
    bool m_shownOnce = false;
};

} // namespace hw
