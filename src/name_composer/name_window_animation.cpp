// The side menu, the autocolor demo and the title animation of the main
// window. Their state lives in the window's controls alone: the panel's
// visibility, the counters `help2` and `Time`, whether `help1` runs.
#include "controls/window_setup.h"
#include "name_composer/animation_scripts.h"
#include "name_composer/name_window.h"

namespace hw {

namespace {

// A hidden counter box: its decimal text plus one, in plain digits.
void advanceCounter(TextBox& counter)
{
    counter.setTextFromStart(QString::number(counter.text().toInt() + 1));
}

void perform(NameWindow& form, const animation::DemoAction& action)
{
    using A = animation::DemoAction;
    // Highlight and normal are read now, never remembered from an earlier tick.
    auto list = [&] { return form.Combo.at(std::size_t(action.row - 1)); };
    auto part = [&] { return form.Text.at(std::size_t(action.row - 1)); };
    switch (action.kind) {
    case A::SetListText:
        list()->setEditText(action.text);
        break;
    case A::SetPartText:
        part()->setTextFromStart(action.text);
        break;
    case A::HighlightList:
        list()->setBackColour(form.help3->foreColour());
        break;
    case A::NormalList:
        list()->setBackColour(form.Combo[4]->backColour());
        break;
    case A::HighlightPart:
        part()->setBackColour(form.help3->foreColour());
        break;
    case A::NormalPart:
        part()->setBackColour(form.Text[4]->backColour());
        break;
    case A::HighlightButton:
        form.Command1->setBackColour(form.help3->foreColour());
        break;
    case A::NormalButton:
        form.Command1->setBackColour(form.Command2->backColour());
        break;
    case A::HideBanner:
        form.help3->hide();
        break;
    case A::StopTimer:
        form.help1->stop();
        break;
    case A::ResetCounter:
        form.help2->setTextFromStart(QStringLiteral("0"));
        break;
    }
}

} // namespace

void NameWindow::Command3_Click()
{
    // The panel's visibility is the menu's state. Only "--> HELP ME" is ever
    // offered; the other two entries are only ever hidden.
    if (shape2->isHidden()) {
        shape1->show();
        shape2->show();
    } else {
        shape1->hide();
        shape2->hide();
        shape3->hide();
        shape4->hide();
    }
}

void NameWindow::shape1_Click()
{
    // A click during a run leaves the script and the pending tick alone.
    if (!help1->isActive())
        help1->start();
}

void NameWindow::help1_Timer()
{
    advanceCounter(*help2);
    help3->show();
    // Each tick is matched as text against the counter as it stands now.
    for (const animation::DemoTick& tick : animation::demoScript()) {
        if (help2->text() != QString::number(tick.tick))
            continue;
        for (const animation::DemoAction& action : tick.actions)
            perform(*this, action);
    }
}

void NameWindow::Timer3_Timer()
{
    using namespace animation;
    Timer3->setInterval(TitleTickInterval);
    advanceCounter(*Time);

    for (int tick = 1; tick < TitleBannerTick; ++tick) {
        if (Time->text() == QString::number(tick))
            setWindowTitle(TitleBanner.left(titleLength(tick)));
    }
    // One logo is hidden before the other shows, so they never stand together.
    if (Time->text() == QString::number(TitleBannerTick)) {
        setWindowTitle(TitleBanner.left(titleLength(TitleBannerTick)));
        Image1->hide();
        Image30->show();
    }
    if (Time->text() == QString::number(TitleRestoreTick)) {
        setWindowTitle(WindowCaption);
        Image30->hide();
        Image1->show();
    }
    if (Time->text() == QString::number(TitleCycleTicks))
        Time->setTextFromStart(QStringLiteral("0"));
}

} // namespace hw
