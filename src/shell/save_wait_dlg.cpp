// The save wait window: one game-slot job run to its end while the animation plays, judged by the
// job's own success flag.
#include "shell/save_wait_dlg.h"

#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/save_job.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"

namespace save_wait_dlg {

// The frame's and the plate's parts and groups, the group the animation's parts are in.
constexpr int32_t kFrameParts[2] = {676, 684};
constexpr int32_t kPlateParts[2] = {667, 675};
constexpr int32_t kFrameGroup = 69;
constexpr int32_t kPlateGroup = 68;
constexpr int32_t kAnimeGroup = 139;
// Inside the window: the plate, the animation and the line.
constexpr CREGION kPlate{12, 12, 436, 121};
constexpr CREGION kAnime{32, 44, CSaveWaitDlg::kAnimeSize, CSaveWaitDlg::kAnimeSize};
constexpr CREGION kText{104, 58, 336, 28};

}  // namespace save_wait_dlg

// Gives the sprites back for an owner that never called Destroy.
CSaveWaitDlg::~CSaveWaitDlg() { DeleteSprites(); }

bool CSaveWaitDlg::Create(uint32_t id, uint32_t priority, CWindow* parentDialog, ovra::IMemoryAllocator* allocator)
{
    static_cast<void>(parentDialog);
    g_StandInJournal.Record("CSaveWaitDlg::Create", static_cast<int32_t>(id), static_cast<int32_t>(priority));
    m_pAllocator = allocator;
    m_bCreated = true;
    m_fElapsed = 0.0f;
    m_nFailed = 0;
    // Kept for DoModal, which makes the sprites later and passes this priority to CreateSprites.
    m_uiPriority = priority;
    return true;
}

void CSaveWaitDlg::CreateSprites(uint32_t priority)
{
    using namespace save_wait_dlg;
    using namespace newgame_parts;
    // The frame pointer doubles as the mark that the sprites exist, so a second call makes
    // nothing. Without an active sprite screen the window stays unseen, but DoModal still runs the
    // job.
    if (CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen() == nullptr || m_pcFrame != nullptr) {
        return;
    }
    // The resolved allocator replaces the stored one, so that DeleteSprites hands the sprites back
    // to the allocator they were made with.
    m_pAllocator = pWidgetAllocator(m_pAllocator);
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Top left corner of the centred window: on a 1280 x 720 screen it is (410, 287), the odd half
    // pixel of 287.5 being dropped.
    const CNPOINT corner((screen.x - kWidth) / 2, (screen.y - kHeight) / 2);
    // Both groups are requested before their parts are used and let go again, in reverse order,
    // once the frame and plate are drawn.
    LoadDialogParts(kFrameGroup, 1);
    LoadDialogParts(kPlateGroup, 1);
    m_pcFrame = pMakePartSprite(nullptr, m_pAllocator, CREGION(corner.x, corner.y, kWidth, kHeight), priority,
                                kFrameParts[0], kFrameParts[1]);
    if (m_pcFrame != nullptr && m_pcFrame->pGetOwnSurface() != nullptr) {
        CQuorSurface* plate = m_pcFrame->pGetOwnSurface();
        // The plate is drawn into the frame's own surface, so it has no sprite to track or delete;
        // its region is therefore relative to the window, while the sprites below add the corner.
        LayoutHelper::bCreateFromParts(DialogPart(kPlateParts[0]), DialogPart(kPlateParts[1]), plate, kPlate, 1,
                                       m_pAllocator, static_cast<DRAW_TYPE>(2), 0);
    }
    LoadDialogParts(kPlateGroup, 0);
    LoadDialogParts(kFrameGroup, 0);
    m_pcAnime = STARTUP_UTIL::pMakeSprite(nullptr, m_pAllocator, CNPOINT(corner.x + kAnime.x, corner.y + kAnime.y),
                                          CNPOINT(kAnime.width, kAnime.height), priority + 1);
    m_pcText = pMakeText(nullptr, m_pAllocator,
                         CREGION(corner.x + kText.x, corner.y + kText.y, kText.width, kText.height), priority + 1);
    CQuorMessageManager* messages = VQXMSGMGR();
    const char* text = messages != nullptr ? messages->strDoMessage(uiGetMessage()) : nullptr;
    DrawText(m_pcText, text, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcFrame), static_cast<CQuorSprite*>(m_pcAnime),
                                static_cast<CQuorSprite*>(m_pcText)}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
            sprite->SetVisible(1);
        }
    }
    // No part has the number -1, so the DrawAnime call that follows is certain to see a change and
    // draw the first picture into the new sprite.
    m_nDrawnPart = -1;
    DrawAnime();
}

void CSaveWaitDlg::DeleteSprites()
{
    using newgame_parts::Drop;
    Drop(m_pcFrame, m_pAllocator);
    Drop(m_pcAnime, m_pAllocator);
    Drop(m_pcText, m_pAllocator);
}

void CSaveWaitDlg::DrawAnime()
{
    const int32_t part = nGetAnimePart();
    // Update comes here on each poll, but a picture lasts a tenth of a second, so an unchanged
    // part returns before any loading or drawing.
    if (m_pcAnime == nullptr || m_pcAnime->pGetOwnSurface() == nullptr || part == m_nDrawnPart) {
        return;
    }
    m_nDrawnPart = part;
    CQuorSurface* surface = m_pcAnime->pGetOwnSurface();
    // The surface is reused from picture to picture; without the clear the previous one would
    // remain under the new part.
    surface->DrawFillClear(0);
    LoadDialogParts(save_wait_dlg::kAnimeGroup, 1);
    LayoutHelper::CreateFromSingleParts(DialogPart(part), surface, CREGION(0, 0, kAnimeSize, kAnimeSize),
                                        static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(0));
    LoadDialogParts(save_wait_dlg::kAnimeGroup, 0);
}

void CSaveWaitDlg::Update(float seconds)
{
    m_fElapsed += seconds;
    DrawAnime();
}

int32_t CSaveWaitDlg::nGetAnimePart() const
{
    // Whole tenths of a second, wrapped at 12: 0.35 s gives frame 3 and part 2958, while 1.25 s
    // gives 12, which wraps to frame 0 and part 2955.
    const int32_t frame = static_cast<int32_t>(m_fElapsed / kAnimeFrameSeconds) % kAnimeFrameNum;
    return kAnimeFirstPart + frame;
}

// Static because the job runner takes a plain function and a context pointer; DoModal passes the
// window itself as that context, so the cast must match it.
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
    // Starts the clock before the first poll. Left at its initial 0, the first step would add the
    // clock's whole value to the elapsed time.
    m_llLastTicks = OSGetTime();
    // The window shows while the job runs (its line says which job: known once the parameters are).
    CreateSprites(m_uiPriority);
    CSaveLoad* service = CSaveLoad::pGetInstance();
    // A missing service ends the test before it is dereferenced and counts as a failure. The mode
    // and the flag expected at the end must be chosen together, as a load is judged by SLFLAG_READ
    // and a save by SLFLAG_WRITTEN.
    const bool bDone = service != nullptr &&
                       bRunSaveLoadJob(*service, bSave ? SLMODE_GAME_SAVE : SLMODE_GAME_LOAD, slot,
                                       bSave ? SLFLAG_WRITTEN : SLFLAG_READ, &CSaveWaitDlg::PollStep, this);
    m_nFailed = bDone ? 0 : 1;
    // The result word is 0 whatever happened; a caller has to ask nGetFailed for the outcome.
    m_nResult = 0;
    return m_nResult;
}

void CSaveWaitDlg::Destroy()
{
    // Clearing m_bCreated below makes a second call return here, so the sprites and the fade are
    // dealt with once per Create.
    if (!m_bCreated) {
        return;
    }
    m_bCreated = false;
    DeleteSprites();
    g_StandInJournal.Record("CSaveWaitDlg::Destroy");
    if (isSave() || m_Param.anWord[SSaveLoadCmdParam::kWordStartMenu] == 0) {
        return;
    }
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    if (screen == nullptr) {
        return;
    }
    CQuorScreenEffect* cover = screen->pGetScreenEffect();
    // The cover starts at full level with no duration, and one scene is rendered so that it
    // reaches the screen before bEndEffect begins taking it away over 500 ms.
    cover->bBeginEffect(0, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 0, 0, 0);
    DefaultRenderScene();
    cover->bEndEffect(kStartMenuFadeMs, 0, 0);
}
