// The save wait window: one game-slot job run to its end while the animation plays, judged by the
// job's own success flag.
#include "shell/save_wait_dlg.h"

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/save_job.h"
#include "ui/framework/quor_sprite_screen.h"

bool CSaveWaitDlg::Create(uint32_t id, uint32_t priority, CWindow* parentDialog, ovra::IMemoryAllocator* allocator)
{
    static_cast<void>(parentDialog);
    static_cast<void>(allocator);
    g_StandInJournal.Record("CSaveWaitDlg::Create", static_cast<int32_t>(id), static_cast<int32_t>(priority));
    m_bCreated = true;
    m_fElapsed = 0.0f;
    m_nFailed = 0;
    return true;
}

int32_t CSaveWaitDlg::nGetAnimePart() const
{
    const int32_t frame = static_cast<int32_t>(m_fElapsed / kAnimeFrameSeconds) % kAnimeFrameNum;
    return kAnimeFirstPart + frame;
}

void CSaveWaitDlg::PollStep(void* context)
{
    CSaveWaitDlg* self = static_cast<CSaveWaitDlg*>(context);
    const int64_t now = OSGetTime();
    self->Update(static_cast<float>(now - self->m_llLastTicks) / static_cast<float>(kTicksPerSecond));
    self->m_llLastTicks = now;
}

int32_t CSaveWaitDlg::DoModal(CWindow* parent)
{
    static_cast<void>(parent);
    const bool bSave = isSave();
    const int32_t slot = m_Param.anWord[SSaveLoadCmdParam::kWordSlot];
    m_llLastTicks = OSGetTime();
    CSaveLoad* service = CSaveLoad::pGetInstance();
    const bool bDone = service != nullptr &&
                       bRunSaveLoadJob(*service, bSave ? SLMODE_GAME_SAVE : SLMODE_GAME_LOAD, slot,
                                       bSave ? SLFLAG_WRITTEN : SLFLAG_READ, &CSaveWaitDlg::PollStep, this);
    m_nFailed = bDone ? 0 : 1;
    m_nResult = 0;
    return m_nResult;
}

void CSaveWaitDlg::Destroy()
{
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    g_StandInJournal.Record("CSaveWaitDlg::Destroy");
    if (isSave() || m_Param.anWord[SSaveLoadCmdParam::kWordStartMenu] == 0) {
        return;
    }
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return;
    }
    CQuorScreenEffect* cover = screen->pGetScreenEffect();
    cover->bBeginEffect(0, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 0, 0, 0);
    DefaultRenderScene();
    cover->bEndEffect(kStartMenuFadeMs, 0, 0);
}
