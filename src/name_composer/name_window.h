#pragma once

#include "colors/composition.h"
#include "controls/button.h"
#include "controls/image_box.h"
#include "controls/label.h"
#include "controls/part_rows.h"
#include "controls/text_box.h"
#include "name_composer/name_window_peers.h"

#include <QTimer>
#include <QWidget>

namespace hw {

namespace animation {
struct DemoAction;
}

// The main window: ten part rows, "create name", "bye" and "menü", the colour
// legend, the side menu with the autocolor demo, and the title animation.
// Its state lives in its controls, which it keeps as typed members.
class NameWindow : public QWidget {
    Q_OBJECT
public:
    explicit NameWindow(NameWindowPeers& peers);

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void createNameClicked();
    void byeClicked();
    void menuClicked();
    void helpEntryClicked();
    void previewTick();
    void demoTick();
    void titleTick();

private:
    void buildControls();
    void fillColourLists(); // the 26 colour entries in each row's list
    PartRows partRows() const;
    void perform(const animation::DemoAction& action);

    NameWindowPeers& m_peers;
    bool m_shownOnce = false;

    // Part rows 1..10 (index 0 is row 1).
    ColourLists m_colourLists{};
    PartBoxes m_partBoxes{};

    Button* m_createName = nullptr;
    Button* m_bye = nullptr;

    QTimer* m_previewTimer = nullptr; // one-shot
    QTimer* m_titleTimer = nullptr;
    QTimer* m_demoTimer = nullptr;

    // Hidden counters of the ticks so far.
    TextBox* m_demoTicks = nullptr;
    TextBox* m_titleTicks = nullptr;

    Label* m_demoBanner = nullptr;

    // The side menu.
    ImageBox* m_menuPanel = nullptr;
    Label* m_helpEntry = nullptr;
    Label* m_serverSettingsEntry = nullptr;
    Label* m_linksEntry = nullptr;

    ImageBox* m_logo = nullptr;
    ImageBox* m_secondLogo = nullptr; // at the logo's place, in turn with it
};

} // namespace hw
