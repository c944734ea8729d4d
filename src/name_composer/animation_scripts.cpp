/*
 * Holds the main window's two animations as data: a demo script of actions keyed by tick, and a
 * table of how much of the banner the title shows at each tick. The script is built once, on the
 * first call to demoScript, and that same vector is returned afterwards. The clearing tick is
 * generated row by row; the later ticks are written out by hand. titleLength checks its range, so
 * any tick value may be passed.
 */
#include "name_composer/animation_scripts.h"

#include "colors/colour_table.h"
#include "colors/composition.h"

#include <array>

namespace hw::animation {

namespace {

using A = DemoAction;

// Ticks run in ascending order with gaps at 2, 3, 9 and 14, where the script holds no entry.
std::vector<DemoTick> buildDemoScript()
{
    // Tick 1 clears every row: all lists first, then all boxes.
    DemoTick clear{1, {}};
    for (int row = 1; row <= PartRowCount; ++row)
        clear.actions.push_back({A::SetListText, row, NoColourPrompt});
    for (int row = 1; row <= PartRowCount; ++row)
        clear.actions.push_back({A::SetPartText, row, QString()});

    // The button blinks from 15 to 19, highlighted on odd ticks; tick 20 clears only rows 1 and 2,
    // the rows the demo typed into.
    return {
        clear,
        {4, {{A::SetListText, 1, QStringLiteral("03 yellow")}, {A::HighlightList, 1, {}}}},
        {5, {{A::SetPartText, 1, QStringLiteral("J")}, {A::NormalList, 1, {}}, {A::HighlightPart, 1, {}}}},
        {6, {{A::SetPartText, 1, QStringLiteral("Ja")}}},
        {7, {{A::SetPartText, 1, QStringLiteral("Jac")}}},
        {8, {{A::SetPartText, 1, QStringLiteral("Jack")}}},
        {10, {{A::SetListText, 2, QStringLiteral("12 skyblue")}, {A::NormalPart, 1, {}}, {A::HighlightList, 2, {}}}},
        {11, {{A::SetPartText, 2, QStringLiteral("A")}, {A::NormalList, 2, {}}, {A::HighlightPart, 2, {}}}},
        {12, {{A::SetPartText, 2, QStringLiteral("AS")}}},
        {13, {{A::SetPartText, 2, QStringLiteral("ASS")}}},
        {15, {{A::HighlightButton, 0, {}}, {A::NormalPart, 2, {}}}},
        {16, {{A::NormalButton, 0, {}}}},
        {17, {{A::HighlightButton, 0, {}}}},
        {18, {{A::NormalButton, 0, {}}}},
        {19, {{A::HighlightButton, 0, {}}}},
        {DemoLastTick,
         {{A::NormalButton, 0, {}},
          {A::SetListText, 1, NoColourPrompt},
          {A::SetListText, 2, NoColourPrompt},
          {A::SetPartText, 1, QString()},
          {A::SetPartText, 2, QString()},
          {A::HideBanner, 0, {}},
          {A::StopTimer, 0, {}},
          // Last, so that no later row of the script can match this tick.
          {A::ResetCounter, 0, {}}}},
    };
}

// Ticks 1..17; ticks 5 and 13 take the blank and the letter after it at once.
constexpr std::array<int, TitleBannerTick> TitleLengths = {1,  2,  3,  4,  6,  7,  8,  9, 10,
                                                           11, 12, 13, 15, 16, 17, 18, 19};

} // namespace

const std::vector<DemoTick>& demoScript()
{
    static const std::vector<DemoTick> script = buildDemoScript();
    return script;
}

int titleLength(int tick)
{
    // Zero, negative and later ticks all give a length of 0.
    if (tick < 1 || tick > TitleBannerTick)
        return 0;
    // Example: tick 5 reads index 4, which is 6, so "SiLk P" shows; tick 17 gives 19, the whole
    // banner.
    return TitleLengths[std::size_t(tick - 1)];
}

} // namespace hw::animation
