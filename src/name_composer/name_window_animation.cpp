// The side menu, the autocolor demo and the title animation of the main
// window. Their state lives in the window's controls alone: the panel's
// visibility, the two tick counters, whether the demo's timer runs.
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

} // namespace

void NameWindow::perform(const animation::DemoAction& action)
{
    using A = animation::DemoAction;
    // Highlight and normal are read now, never remembered from an earlier tick.
    auto list = [&] { return m_colourLists.at(std::size_t(action.row - 1)); };
    auto part = [&] { return m_partBoxes.at(std::size_t(action.row - 1)); };
    switch (action.kind) {
    case A::SetListText:
        list()->setEditText(action.text);
        break;
    case A::SetPartText:
        part()->setTextFromStart(action.text);
        break;
    case A::HighlightList:
        list()->setBackColour(m_demoBanner->foreColour());
        break;
    case A::NormalList:
        list()->setBackColour(m_colourLists[4]->backColour());
        break;
    case A::HighlightPart:
        part()->setBackColour(m_demoBanner->foreColour());
        break;
    case A::NormalPart:
        part()->setBackColour(m_partBoxes[4]->backColour());
        break;
    case A::HighlightButton:
        m_createName->setBackColour(m_demoBanner->foreColour());
        break;
    case A::NormalButton:
        m_createName->setBackColour(m_bye->backColour());
        break;
    case A::HideBanner:
        m_demoBanner->hide();
        break;
    case A::StopTimer:
        m_demoTimer->stop();
        break;
    case A::ResetCounter:
        m_demoTicks->setTextFromStart(QStringLiteral("0"));
        break;
    }
}

void NameWindow::menuClicked()
{
    // The panel's visibility is the menu's state. Only "--> HELP ME" is ever
    // offered; the other two entries are only ever hidden.
    if (m_menuPanel->isHidden()) {
        m_helpEntry->show();
        m_menuPanel->show();
    } else {
        m_helpEntry->hide();
        m_menuPanel->hide();
        m_serverSettingsEntry->hide();
        m_linksEntry->hide();
    }
}

void NameWindow::helpEntryClicked()
{
    // A click during a run leaves the script and the pending tick alone.
    if (!m_demoTimer->isActive())
        m_demoTimer->start();
}

void NameWindow::demoTick()
{
    advanceCounter(*m_demoTicks);
    m_demoBanner->show();
    // Each tick is matched as text against the counter as it stands now.
    for (const animation::DemoTick& tick : animation::demoScript()) {
        if (m_demoTicks->text() != QString::number(tick.tick))
            continue;
        for (const animation::DemoAction& action : tick.actions)
            perform(action);
    }
}

void NameWindow::titleTick()
{
    using namespace animation;
    m_titleTimer->setInterval(TitleTickInterval);
    advanceCounter(*m_titleTicks);

    for (int tick = 1; tick < TitleBannerTick; ++tick) {
        if (m_titleTicks->text() == QString::number(tick))
            retitle(this, TitleBanner.left(titleLength(tick)));
    }
    // One logo is hidden before the other shows, so they never stand together.
    if (m_titleTicks->text() == QString::number(TitleBannerTick)) {
        retitle(this, TitleBanner.left(titleLength(TitleBannerTick)));
        m_logo->hide();
        m_secondLogo->show();
    }
    if (m_titleTicks->text() == QString::number(TitleRestoreTick)) {
        retitle(this, WindowCaption);
        m_secondLogo->hide();
        m_logo->show();
    }
    if (m_titleTicks->text() == QString::number(TitleCycleTicks))
        m_titleTicks->setTextFromStart(QStringLiteral("0"));
}

} // namespace hw
