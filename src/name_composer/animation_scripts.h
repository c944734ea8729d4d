#pragma once

#include <QString>

#include <vector>

// The main window's two scripted animations as plain data: the autocolor
// demo's actions per tick and the title animation's typing lengths. The tick
// handlers look their tick up here; nothing in this file knows a widget.
namespace hw::animation {

// ---- Autocolor demo ----

inline constexpr int DemoTickInterval = 500; // ms
inline constexpr int DemoLastTick = 20;

// One action of a demo tick. "Highlight" is the banner's fore colour and
// "normal" the back colour of a control the demo never paints (row 5's list
// or box, "bye"), both read when the action runs.
struct DemoAction {
    enum Kind {
        SetListText,     // row's colour list gets `text`
        SetPartText,     // row's part box gets `text`
        HighlightList,   // row's colour list
        NormalList,
        HighlightPart,   // row's part box
        NormalPart,
        HighlightButton, // "create name"
        NormalButton,
        HideBanner,
        StopTimer,
        ResetCounter,    // the counter back to "0", ready for the next run
    };
    Kind kind;
    int row = 0; // part row 1..10 for the list and box actions
    QString text;
};

struct DemoTick {
    int tick; // 1..DemoLastTick
    std::vector<DemoAction> actions; // in the order they are done
};

// The ticks that do something besides counting, in ascending order.
const std::vector<DemoTick>& demoScript();

// ---- Title animation ----

inline constexpr int TitleFirstTickDelay = 3000; // ms, from the window's start to the first tick
inline constexpr int TitleTickInterval = 150;    // ms, from the first tick on
inline constexpr int TitleBannerTick = 17;    // the banner stands whole, second logo
inline constexpr int TitleRestoreTick = 51;   // window title and first logo back
inline constexpr int TitleCycleTicks = 102;   // the last tick of a cycle

inline const QString TitleBanner = QStringLiteral("SiLk PeNgUiNs Rulez");

// How many characters of the banner the title shows at ticks 1..TitleBannerTick.
// It never ends in a blank: the blank comes together with the letter after it.
int titleLength(int tick);

} // namespace hw::animation
