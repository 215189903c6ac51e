// The title dialog's least body: the wait for the player, the time-out and its fade to black.
#include "gamedata/stand_in_journal.h"
#include "shell/frame_pump.h"
#include "shell/screen_fade.h"
#include "startup/startup_title_dialog.h"
#include "ui/framework/quor_sprite_screen.h"

namespace startup_title_dialog_stand_in {

// bInpWaitWithRender counts in hundredths of a second.
constexpr int32_t kWaitUnitMs = 10;
int32_t s_nWaits = 0;

}  // namespace startup_title_dialog_stand_in

void CStartupTitleDialog::Initialize(int32_t caption, uint32_t option0, uint32_t option1)
{
    g_StandInJournal.Record("CStartupTitleDialog::Initialize", caption, static_cast<int32_t>(option0),
                            static_cast<int32_t>(option1));
    m_nReplay = 0;
}

int32_t CStartupTitleDialog::DoModal()
{
    g_StandInJournal.Record("CStartupTitleDialog::DoModal");
    m_nReplay = 0;
    if (startup_title_dialog_stand_in::s_nWaits == 0) {
        return 0;
    }
    --startup_title_dialog_stand_in::s_nWaits;
    m_nReplay = bInpWaitWithRender(kTimeOutMs / startup_title_dialog_stand_in::kWaitUnitMs) ? 1 : 0;
    // A time-out first fades the screen to black and leaves it there.
    if (m_nReplay != 0) {
        if (CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen()) {
            screen->pGetScreenEffect()->bBeginEffect(0, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 1,
                                                     kTimeOutFadeMs, 0);
            WaitScreenFadeLevel(CQuorScreenEffect::kLevelMax);
        }
    }
    return 0;
}

void startup_title_script::PushWait() { ++startup_title_dialog_stand_in::s_nWaits; }

void startup_title_script::Clear() { startup_title_dialog_stand_in::s_nWaits = 0; }
