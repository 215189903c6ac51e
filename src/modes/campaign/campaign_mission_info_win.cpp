// A campaign stage's missions: the mission pane with its badge and clear animation, and the mission
// window in its check and clear modes.
#include "modes/campaign/campaign_mission_info_win.h"

#include <cstdio>

#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/stand_in_journal.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_sprites.h"
#include "modes/wrapped_modal.h"
#include "sound/sound_manager.h"
#include "strategy/commands/strategy_touyou_cmd_ctrl.h"
#include "strategy/turn/cmd_params.h"
#include "text/one_narration_view_manager.h"
#include "text/msg_args.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_mission_info_win_impl {

// The pane's sprites: the plate, the cleared badge, the badge frame, the text, the officer's name,
// the two flashes and the stamp.
constexpr CREGION kSprite[CCampaignMissionInfo::kSpriteNum] = {
    {0, 0, 500, 48},   {10, 6, 36, 36},  {10, 6, 36, 36}, {46, 14, 300, 20},
    {396, 14, 80, 20}, {10, 6, 36, 36}, {10, 6, 36, 36}, {10, 6, 36, 36},
};
// Runs parallel to kSprite, index for index. The zeros at 3 and 4 are the text and the officer's
// name, which Create makes as font sprites and not from dialog parts.
constexpr int32_t kPart[CCampaignMissionInfo::kSpriteNum] = {667, 5918, 5917, 0, 0, 5920, 5921, 5919};
// The plate is the one pane sprite built from a run of parts, 667 to 675; the others pass 0 as
// their last part and use a single one.
constexpr int32_t kPlateLast = 675;
// These two slots of m_apcSprite are skipped by Create, so every loop over that array has to test
// for null.
constexpr int32_t kSpriteText = 3;
constexpr int32_t kSpritePerson = 4;
constexpr int32_t kSpriteBadge = 1;
constexpr int32_t kSpriteFlash1 = 5;
constexpr int32_t kSpriteFlash2 = 6;
constexpr int32_t kSpriteStamp = 7;
// The stamp's colour steps run while the counter is 1 to 11; the update that finds 12 ends the
// animation.
constexpr int32_t kFlashFrames = 12;
// "条件１", "条件２", "条件３"
constexpr const char* kLabels[3] = {"\x8f\xf0\x8c\x8f\x82\x50", "\x8f\xf0\x8c\x8f\x82\x51", "\x8f\xf0\x8c\x8f\x82\x52"};
// "条件達成", "条件確認"
constexpr const char* kTitleClear = "\x8f\xf0\x8c\x8f\x92\x42\x90\xac";
constexpr const char* kTitleCheck = "\x8f\xf0\x8c\x8f\x8a\x6d\x94\x46";
constexpr int32_t kWindowGroup = 69;
constexpr int32_t kWindowFirst = 676;
constexpr int32_t kWindowLast = 684;
constexpr int32_t kScreenW = 1280;
constexpr int32_t kScreenH = 720;
constexpr uint32_t kPaneIdOffset = 0x3000;
constexpr int32_t kPaneX = 74;
// The rows are 44 apart while the plate is 48 high, so neighbouring plates overlap by 4.
constexpr int32_t kPaneY[CCampaignMissionInfoWin::kMissionNum] = {62, 106, 150};
// Clear mode has an extra line of text at y 51 to 71, which would run into the first pane at 62.
// The shift moves the rows to 85, 129 and 173.
constexpr int32_t kClearShift = 23;
constexpr CParamView2::SLayoutParamBase kTitleRegion{0, 1, 640, 30};
// The title's caption from 30 in, as the panes' title rows stand, and ending 10 short of the row's
// right side, so that the plate's end piece (drawn where the caption ends) closes the plate inside
// the window.
constexpr CParamView2::SLayoutParam kTitleLayout{30, 600, 0, 0, 0, 0, 0};
constexpr CREGION kTextRegion{91, 51, 459, 20};
constexpr int32_t kTextColour = 6;

void PlayPaneSe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType)); }

// The result can be null, so callers test it before reading the stage.
const CCampaignStage* pcStage(ECampaignStage stage)
{
    return pcBound(cGetCampaignStageElement()->pcGetCampaignStage(stage));
}

}  // namespace campaign_mission_info_win_impl

using namespace campaign_mission_info_win_impl;
using campaign_sprites::DrawText;
using campaign_sprites::Drop;
using campaign_sprites::pMakePartSprite;
using campaign_sprites::pMakeText;

// ======== the pane ========

CCampaignMissionInfo::~CCampaignMissionInfo() { Destroy(); }

// Stage and mission are stored first because UpdateStatus builds the texts from them, and
// CView::Create comes before the sprites because they take this pane as their parent.
void CCampaignMissionInfo::Create(ECampaignStage stage, int32_t mission, const CREGION& region, uint32_t id,
                                  uint32_t priority, ovra::IMemoryAllocator* allocator, CField* parent)
{
    m_pAllocator = pWidgetAllocator(allocator);
    m_eStage = stage;
    m_nMission = mission;
    CView::Create(id, priority, region, parent, m_pAllocator);
    LoadDialogParts(kPartGroup, 1);
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        if (i == kSpriteText || i == kSpritePerson) {
            continue;
        }
        // The badge, the flashes and the stamp stand over the badge's frame, which always shows.
        const bool overFrame = i == kSpriteBadge || i == kSpriteFlash1 || i == kSpriteFlash2 || i == kSpriteStamp;
        m_apcSprite[i] = pMakePartSprite(this, m_pAllocator, kSprite[i], priority + (overFrame ? 2 : 1), kPart[i],
                                         i == 0 ? kPlateLast : 0);
    }
    m_pcText = pMakeText(this, m_pAllocator, kSprite[kSpriteText], priority + 2);
    m_pcPerson = pMakeText(this, m_pAllocator, kSprite[kSpritePerson], priority + 2);
    UpdateStatus(stage, 1);
    // UpdateStatus returns early when the stage or the campaign data is missing, without reaching
    // its own UpdateVisible; this call still gives the sprites their proper visibility in that
    // case.
    UpdateVisible();
}

// A null m_pAllocator marks a pane that was never created or is already destroyed. That lets the
// window call Destroy explicitly and the destructor call it again, while the part group loaded in
// Create is given back just once.
void CCampaignMissionInfo::Destroy()
{
    if (m_pAllocator == nullptr) {
        return;
    }
    for (CImageSprite*& sprite : m_apcSprite) {
        Drop(sprite, m_pAllocator);
    }
    Drop(m_pcText, m_pAllocator);
    Drop(m_pcPerson, m_pAllocator);
    LoadDialogParts(kPartGroup, 0);
    m_pAllocator = nullptr;
}

// The mission number goes into the message as the zero-based index the panes use. UpdateStatus
// copies the returned text into its own buffer and does not keep the pointer.
const char* CCampaignMissionInfo::strGetMissionText(ECampaignStage stage, int32_t mission)
{
    CMsgArgs args(kMsgMission);
    args.SetNum(0, stage);
    args.SetNum(1, mission);
    return CreateMessage(args);
}

// Rebuilds both texts for a stage. With withText set the row shows the mission's wording,
// otherwise only its numbered label. If the stage or the campaign data is missing it returns
// before touching anything, so the pane keeps its former stage and texts.
void CCampaignMissionInfo::UpdateStatus(ECampaignStage stage, int32_t withText)
{
    const CCampaignStage* record = pcStage(stage);
    if (record == nullptr || CCampaignDataManager::pcGetCampaignData(0) == nullptr) {
        return;
    }
    m_eStage = stage;
    // A mission index outside 0 to 2 falls back to the first label, which keeps the read inside
    // kLabels.
    const char* text =
        withText != 0 ? strGetMissionText(stage, m_nMission) : kLabels[m_nMission >= 0 && m_nMission < 3 ? m_nMission : 0];
    std::snprintf(m_szText, sizeof(m_szText), "%s", text != nullptr ? text : "");
    DrawText(m_pcText, m_szText, 0, 0);
    // The officer shown is the one the stage names for this mission. An index outside 0 to 4, or
    // an officer who does not resolve, gives a null person and an empty name.
    const CPerson* person = m_nMission >= 0 && m_nMission < 5
                                ? pcValid(g_GameData.cGetPersonElement()->pcGetPerson(
                                      record->eGetJoinPerson(static_cast<uint32_t>(m_nMission))))
                                : nullptr;
    std::snprintf(m_szPerson, sizeof(m_szPerson), "%s", person != nullptr ? person->strGetFullName() : "");
    DrawText(m_pcPerson, person != nullptr ? m_szPerson : nullptr, 0, 0);
    UpdateVisible();
}

// Derives the visibility of every sprite from the animation state, the clear record and the pane's
// own visibility. It is called again after each change to one of these, so nothing else needs to
// switch single sprites.
void CCampaignMissionInfo::UpdateVisible()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const bool cleared = data != nullptr && data->IsGetMissionClear(m_eStage, m_nMission);
    const bool shown = isVisible();
    m_abShown[0] = true;
    // At rest the badge follows the clear record. During the two flashes (states 1 and 2) it is
    // hidden even if the mission is already recorded as cleared, then it appears together with the
    // stamp in state 3 and stays once the animation is done.
    m_abShown[kSpriteBadge] = (cleared && m_nState == kStateNone) || m_nState == 3 || m_nState == kStateDone;
    m_abShown[2] = true;
    m_abShown[kSpriteText] = true;
    m_abShown[kSpritePerson] = true;
    m_abShown[kSpriteFlash1] = m_nState == 1;
    m_abShown[kSpriteFlash2] = m_nState == 2;
    m_abShown[kSpriteStamp] = m_nState == 3;
    for (int32_t i = 0; i < kSpriteNum; ++i) {
        if (m_apcSprite[i] != nullptr) {
            // m_abShown holds what the pane wants to show; a hidden pane hides everything but the
            // array is still filled.
            m_apcSprite[i]->SetVisible(shown && m_abShown[i] ? 1 : 0);
        }
    }
    if (m_pcText != nullptr) {
        m_pcText->SetVisible(shown ? 1 : 0);
    }
    if (m_pcPerson != nullptr) {
        m_pcPerson->SetVisible(shown ? 1 : 0);
    }
}

// Advances the animation by one step per call: flash 1, flash 2, stamp, done. A state entered with
// the counter at 1 takes two calls to pass a flash, since the first call raises it to 2 and the
// second moves on. In the resting and done states only the visibility is refreshed.
void CCampaignMissionInfo::UpdateAnimation()
{
    switch (m_nState) {
    case 1:
    case 2:
        if (m_nCounter >= 2) {
            m_nState += 1;
            m_nCounter = 1;
        } else {
            ++m_nCounter;
        }
        break;
    case 3:
        if (m_nCounter < kFlashFrames) {
            // The brightness climbs 10, 20, 30, 40, 50 for counters 1 to 5, then falls from 64 at
            // 6 to 14 at 11.
            const int32_t v = m_nCounter <= 5 ? 10 * m_nCounter : 124 - 10 * m_nCounter;
            // The multiplication copies the value into all four bytes of the colour, so 50 (0x32)
            // becomes 0x32323232. Values stay at 64 or below, so no byte carries into the next.
            m_uiFlash = static_cast<uint32_t>(v) * 0x01010101u;
            if (m_apcSprite[kSpriteStamp] != nullptr) {
                m_apcSprite[kSpriteStamp]->SetColour(m_uiFlash);
            }
            ++m_nCounter;
        } else {
            m_nState = kStateDone;
            m_nCounter = 1;
        }
        break;
    default:
        break;
    }
    UpdateVisible();
}

bool CCampaignMissionInfo::bAddToManager()
{
    for (CImageSprite* sprite : m_apcSprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* sprite : {m_pcText, m_pcPerson}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CCampaignMissionInfo::SetVisible(int32_t visible)
{
    CView::SetVisible(visible);
    // Showing the pane must not light every sprite, so the state decides again which of them
    // appear.
    if (visible != 0) {
        UpdateVisible();
    }
}

// ======== the window ========

CCampaignMissionInfoWin::~CCampaignMissionInfoWin()
{
    // Close does nothing if the window is not open, and the deletions behind bRemoveFromManager
    // skip null pointers. Virtual calls made here resolve to this class's own versions.
    Close();
    bRemoveFromManager();
}

// Must run before Open, which takes the region, the mode and the stage from what is stored here.
// m_nPresented becomes the first newly cleared mission, so flags 0, 1, 1 give 1; with no new
// mission it stays -1, which means there is nothing to present.
void CCampaignMissionInfoWin::Initialize(const SCampaignMissionInfoWinParam& param)
{
    m_Param = param;
    m_rgWindow = CREGION((kScreenW - kWidth) / 2, (kScreenH - kHeight) / 2, kWidth, kHeight);
    m_nPresented = -1;
    for (int32_t m = 0; m < kMissionNum; ++m) {
        if (param.anNewMission[m] != 0) {
            m_nPresented = m;
            break;
        }
    }
}

// The mode is not stored but read from the new-mission flags each time, so title, text line, row
// shift and key handling cannot disagree about it.
bool CCampaignMissionInfoWin::IsMissionClearMode() const
{
    return m_Param.anNewMission[0] != 0 || m_Param.anNewMission[1] != 0 || m_Param.anNewMission[2] != 0;
}

const char* CCampaignMissionInfoWin::pszGetTitle() const { return IsMissionClearMode() ? kTitleClear : kTitleCheck; }

// Returns 1 whether or not the window was run; without a window system only the journal entry is
// made.
int32_t CCampaignMissionInfoWin::DoModal()
{
    g_StandInJournal.Record("CCampaignMissionInfoWin::DoModal", m_Param.eStage, m_Param.anNewMission[0],
                            m_Param.anNewMission[1], m_Param.anNewMission[2]);
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        return 1;
    }
    CWrappedModal::Run(*this);
    return 1;
}

void CCampaignMissionInfoWin::CreateBase()
{
    // The dimming goes one priority below the window so that it lies behind it. The result is kept
    // because Close has to hand it to CloseWindow.
    m_bDimmed = CWrappedModal::bBeginDim(m_Param.uiPriority - 1);
    Create(m_Param.uiId, m_Param.uiPriority, m_rgWindow, nullptr, pWidgetAllocator(m_Param.pAllocator));
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    LoadDialogParts(kWindowGroup, 1);
    m_pcBase = pMakePartSprite(this, allocator, CREGION(0, 0, kWidth, kHeight), m_Param.uiPriority, kWindowFirst,
                               kWindowLast);
    LoadDialogParts(kWindowGroup, 0);
    if (m_pcBase != nullptr) {
        m_pcBase->SetVisible(1);
    }
    // The previous modal view is remembered here and passed to CloseWindow in Close.
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
}

void CCampaignMissionInfoWin::CreateParam()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    m_pcTitle = pNewWidgetObject<CParamView2>(allocator);
    if (m_pcTitle != nullptr) {
        m_pcTitle->Create(uiGetId() + 1, uiGetPriority() + 1, &kTitleRegion, &kTitleLayout, this, allocator, 20);
        AddView(m_pcTitle);
        m_pcTitle->set_left(pszGetTitle());
    }
    // The text is made in both modes and merely hidden in check mode; SetVisible repeats the same
    // test, so showing the window does not bring it up by mistake.
    m_pcText = pMakeText(this, allocator, kTextRegion, uiGetPriority() + 2);
    CMsgArgs args(kMsgClear);
    DrawText(m_pcText, CreateMessage(args), 1, kTextColour);
    if (m_pcText != nullptr) {
        m_pcText->SetVisible(IsMissionClearMode() ? 1 : 0);
    }
}

void CCampaignMissionInfoWin::CreateMissionInfo()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    const int32_t shift = IsMissionClearMode() ? kClearShift : 0;
    for (int32_t m = 0; m < kMissionNum; ++m) {
        CCampaignMissionInfo* pane = pNewWidgetObject<CCampaignMissionInfo>(allocator);
        if (pane == nullptr) {
            // A pane that could not be allocated is left out, and UpdatePresentation takes a null
            // pane as the end of its run.
            continue;
        }
        pane->Create(m_Param.eStage, m,
                     CREGION(kPaneX, kPaneY[m] + shift, CCampaignMissionInfo::kWidth, CCampaignMissionInfo::kHeight),
                     uiGetId() + kPaneIdOffset + static_cast<uint32_t>(m), uiGetPriority() + 2, allocator, this);
        AddView(pane);
        m_apcPane[m] = pane;
    }
}

void CCampaignMissionInfoWin::DeleteParam()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    if (m_pcTitle != nullptr) {
        // The view is detached from the window before it is destroyed, so the window does not keep
        // a pointer to a deleted child. DeleteMissionInfo follows the same order.
        DelView(m_pcTitle);
        m_pcTitle->Destroy();
        DeleteWidgetObject(m_pcTitle, allocator);
    }
    Drop(m_pcText, allocator);
}

void CCampaignMissionInfoWin::DeleteMissionInfo()
{
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    for (CCampaignMissionInfo*& pane : m_apcPane) {
        if (pane != nullptr) {
            DelView(pane);
            pane->Destroy();
            DeleteWidgetObject(pane, allocator);
        }
    }
}

// The base comes first because it creates the window itself, which the title, the text and the
// panes need as parent and for their ids and priorities.
void CCampaignMissionInfoWin::Open()
{
    if (isOpen()) {
        return;
    }
    CreateBase();
    CreateParam();
    CreateMissionInfo();
    CWindow::Open();
    g_WindowSystem.SetFocusView(this, 0);
    // In clear mode the guide waits until the first animation has ended, when a key is first
    // accepted.
    if (!IsMissionClearMode()) {
        ShowKeyGuide(kMsgGuideClose);
    }
}

// Message 0 removes the guide instead of looking up a text.
void CCampaignMissionInfoWin::ShowKeyGuide(uint32_t message)
{
    if (message == 0) {
        pGetOneNarrationViewManager()->SetKeyGuide(nullptr);
        return;
    }
    CMsgArgs args(message);
    pGetOneNarrationViewManager()->SetKeyGuide(CreateMessage(args));
}

void CCampaignMissionInfoWin::Close()
{
    if (!isOpen()) {
        return;
    }
    CWrappedModal::CloseWindow(*this, m_bDimmed, m_pcPrevModal);
    ovra::IMemoryAllocator* allocator = pWidgetAllocator(m_Param.pAllocator);
    Drop(m_pcBase, allocator);
}

bool CCampaignMissionInfoWin::bAddToManager()
{
    if (m_pcBase != nullptr) {
        m_pcBase->bAddToManager();
    }
    if (m_pcText != nullptr) {
        m_pcText->bAddToManager();
    }
    return CWindow::bAddToManager();
}

bool CCampaignMissionInfoWin::bRemoveFromManager()
{
    DeleteParam();
    DeleteMissionInfo();
    return CWindow::bRemoveFromManager();
}

void CCampaignMissionInfoWin::SetVisible(int32_t visible)
{
    CWindow::SetVisible(visible);
    if (m_pcText != nullptr) {
        m_pcText->SetVisible(visible != 0 && IsMissionClearMode() ? 1 : 0);
    }
}

// Only raises the shared cancel flag that ends the wait; the window is not closed here.
void CCampaignMissionInfoWin::EndModal() { CInpEvent::s_bCancel = 1; }

// Called from every Update, it takes each newly cleared mission through animation, key press and
// the officer's presentation. With flags 1, 0, 1 it handles mission 0, passes over 1 and starts
// the animation of 2 in the same call that finished 0; after 2 the index reaches 3, is set to -1
// and the wait ends.
void CCampaignMissionInfoWin::UpdatePresentation()
{
    // m_bBusy covers the time inside DoKakuninCampaign: should that call lead back to Update, the
    // same mission must not be presented a second time.
    if (!IsMissionClearMode() || m_nPresented < 0 || m_bBusy) {
        return;
    }
    while (m_nPresented < kMissionNum && m_apcPane[m_nPresented] != nullptr) {
        CCampaignMissionInfo* pane = m_apcPane[m_nPresented];
        if (m_Param.anNewMission[m_nPresented] == 0) {
            ++m_nPresented;
            continue;
        }
        if (pane->nGetState() == CCampaignMissionInfo::kStateNone) {
            pane->SetAnimation(1, 0);
            PlayPaneSe(kSeClear);
            return;
        }
        if (pane->nGetState() != CCampaignMissionInfo::kStateDone) {
            pane->UpdateAnimation();
            return;
        }
        // m_bWaiting opens the window to the keys, and one of the key handlers then sets
        // m_bConfirmed. The guide is set only on the first waiting frame, not on every one.
        if (!m_bConfirmed) {
            if (!m_bWaiting) {
                ShowKeyGuide(kMsgGuideGoOn);
            }
            m_bWaiting = true;
            return;
        }
        // The presentation shows its own guide; the next mission's animation answers no key.
        ShowKeyGuide(0);
        m_bBusy = true;
        const CCampaignStage* record = pcStage(m_Param.eStage);
        SStrategyTouyouCmdParam param{};
        param.pPerson = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
        param.pTarget = record != nullptr ? pcValid(g_GameData.cGetPersonElement()->pcGetPerson(
                                                record->eGetJoinPerson(static_cast<uint32_t>(m_nPresented))))
                                          : nullptr;
        // The presentation learns the stage and the mission index through these two values.
        param.anDialog[0] = m_Param.eStage;
        param.anDialog[1] = m_nPresented;
        CStrategyTouyouCmdCtrl::DoKakuninCampaign(pWidgetAllocator(m_Param.pAllocator), param);
        m_bBusy = false;
        // Both flags are cleared before moving on, so that the next mission needs a key press of
        // its own.
        m_bWaiting = false;
        m_bConfirmed = false;
        ++m_nPresented;
    }
    if (m_nPresented >= kMissionNum || m_apcPane[m_nPresented] == nullptr) {
        // With -1 later updates return at once, and the key handlers treat the window as one that
        // may simply be closed.
        m_nPresented = -1;
        EndModal();
    }
}

void CCampaignMissionInfoWin::Update(float seconds)
{
    UpdatePresentation();
    CWindow::Update(seconds);
}

// Closes the window when nothing is being presented. During a presentation it only confirms, and
// only once the animation is over; a press made earlier plays its sound but is not remembered.
int32_t CCampaignMissionInfoWin::on_rr_up(EVENT_DATA* /*event*/)
{
    PlayPaneSe(kSeDecide);
    if (m_nPresented < 0) {
        EndModal();
    } else if (m_bWaiting) {
        m_bConfirmed = true;
    }
    return 0;
}

// Behaves like on_rr_up apart from the sound, so in clear mode cancelling also goes on to the
// officer's presentation and does not skip it.
int32_t CCampaignMissionInfoWin::on_rd_up(EVENT_DATA* /*event*/)
{
    PlayPaneSe(kSeCancel);
    if (m_nPresented < 0) {
        EndModal();
    } else if (m_bWaiting) {
        m_bConfirmed = true;
    }
    return 0;
}

void CCampaignMissionInfoWin::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypeRightUp) {
        PlayPaneSe(kSeCancel);
        EndModal();
    }
}
