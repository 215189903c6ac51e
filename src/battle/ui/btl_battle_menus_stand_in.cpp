// Least forms of the battle's delegation menu and function menu until the battle's windows exist: the
// delegation menu keeps what it is given and records its opening ("CBtlIninMenu::DoTrustDialog": army,
// and the four states); the function menu records its run ("CBtlKinouWin::DoModal") and gives the
// scripted answers in order (resume without one); its switch to a battle without display calls the
// scene's switch as the menu's button does.
#include "battle/ui/btl_battle_menus.h"

#include <deque>

#include "battle/scene/btl_scene_manager.h"
#include "gamedata/stand_in_journal.h"

namespace {

std::deque<int32_t>& rAnswers()
{
    static std::deque<int32_t> answers;
    return answers;
}

}  // namespace

CBtlIninMenu& CBtlIninMenu::rGetMenu()
{
    static CBtlIninMenu menu;
    return menu;
}

void CBtlIninMenu::SetIninState(int32_t kind, int32_t state)
{
    if (kind >= 0 && kind < kKindNum) {
        m_anState[kind] = state;
    }
}

void CBtlIninMenu::DoTrustDialog()
{
    g_StandInJournal.Record("CBtlIninMenu::DoTrustDialog", m_nArmy, m_anState[0], m_anState[1],
                            m_anState[2] * 2 + m_anState[3]);
    m_nOpen = 1;
}

CBtlKinouWin::CBtlKinouWin(ovra::IMemoryAllocator* allocator, uint32_t /*options*/, int32_t /*layoutA*/,
                           int32_t /*layoutB*/)
    : m_pAllocator(allocator)
{
}

int32_t CBtlKinouWin::DoModal()
{
    int32_t answer = kResultResume;
    if (!rAnswers().empty()) {
        answer = rAnswers().front();
        rAnswers().pop_front();
    }
    g_StandInJournal.Record("CBtlKinouWin::DoModal", answer);
    if (answer == kResultMapWar && g_pBtlSceneManager != nullptr) {
        g_pBtlSceneManager->ChangeToMapWar();
    }
    return answer;
}

void CBtlKinouWin::PushAnswer(int32_t answer) { rAnswers().push_back(answer); }

void CBtlKinouWin::ClearAnswers() { rAnswers().clear(); }
