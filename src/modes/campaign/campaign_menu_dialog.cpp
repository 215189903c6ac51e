// The campaign's stage map: the stage check, the panels and roads placed under the scrolling viewport,
// the cursor and its navigation, the input, the explanations and the save on opening.
#include "modes/campaign/campaign_menu_dialog.h"

#include "core/lowlib/func_min_max.h"
#include "events/event_manager.h"
#include "events/event_situation.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/kizuna.h"
#include "gamedata/person.h"
#include "modes/campaign/campaign_data.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_info_view.h"
#include "modes/campaign/campaign_info_win.h"
#include "modes/campaign/campaign_person_view.h"
#include "modes/campaign/campaign_sprites.h"
#include "modes/wrapped_modal.h"
#include "ui/widgets/layout_helper.h"
#include "platform/kernel/os_time.h"
#include "rules/quorfunc.h"
#include "shell/frame_pump.h"
#include "shell/startup_memory.h"
#include "sound/sound_bgm_manager.h"
#include "sound/sound_manager.h"
#include "sound/sound_manager_object.h"
#include "text/help_ctrl.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/person_mes.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/dialog_util.h"
#include "modes/campaign/campaign_map_layout.h"
#include "ui/framework/input_script.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace campaign_menu_dialog_impl {

// Shows the stage map as a modal dialog and hands back the step the player chose. Open derives the
// open and newly opened stages from the campaign record, builds the pictures, then runs the
// explanations and a requested save. Map places become screen places by subtracting m_nScroll and
// adding the viewport's corner, so a changed scroll has to be followed by Place. A cursor move
// only sets a target; Update scrolls towards it, and m_nFocus changes on arrival. Choose and Leave
// set the result that DoModal returns.
static_assert(kCampaignMapStageNum == CCampaignMenuDialog::kStageNum);
static_assert(kCampaignMapRoadNum == CCampaignMenuDialog::kRoadNum);
constexpr const CNPOINT (&kPanel)[CCampaignMenuDialog::kStageNum] = kCampaignMapPanel;
constexpr const CREGION (&kRoad)[CCampaignMenuDialog::kRoadNum] = kCampaignMapRoad;
// Up, down, left, right of each stage; -1 none.
constexpr int32_t kNavigation[CCampaignMenuDialog::kStageNum][CCampaignMenuDialog::DIR_NUM] = {
    {-1, -1, -1, 1}, {2, -1, 0, 4},  {-1, 1, 0, 3},   {-1, 4, 2, 6},   {3, -1, 1, 6},
    {7, -1, 6, 9},   {-1, -1, 4, 5}, {-1, 5, 6, 10},  {-1, -1, 9, 11}, {10, -1, 5, 8},
    {-1, 9, 7, 8},   {-1, -1, 8, 12}, {-1, -1, 11, 13}, {-1, -1, 12, 14}, {-1, -1, 13, -1},
};
// Road r uses part 5827 + r, so the 14 pictures run up to 5840 and have to stay in the order of
// kRoad.
constexpr int32_t kPartRoad = 5827;
// The campaign loop holds this group too; since the manager counts, the release in Close leaves
// the loop's own hold in place.
constexpr int32_t kPartsGroupStage = 325;
constexpr int32_t kPartsGroupMap = 327;
constexpr int32_t kMaskX = CCampaignMenuCmdCtrl::kMaskX;
constexpr int32_t kMaskY = CCampaignMenuCmdCtrl::kMaskY;
constexpr int32_t kViewportWidth = 854;
// The dialog covers the screen: the map and its viewport are placed in screen pixels, the band is
// centred.
constexpr CREGION kDialogRegion{0, 0, 1280, 720};
constexpr CREGION kInfoRegion{128, 18, 1024, 639};
constexpr uint32_t kInfoIdOffset = 4096;
// Added to the dialog's id together with the stage number: stage 14 gets the base plus 8206, well
// apart from the info view at the base plus 4096.
constexpr uint32_t kPanelIdOffset = 8192;
constexpr uint32_t kRoadPriority = 9;
constexpr uint32_t kBarPriority = 0xFFFFE;
constexpr uint32_t kKinouPriority = 0x50000;
constexpr uint32_t kSubWindowId = 4096;
constexpr int32_t kBgWidth = 1280;
constexpr int32_t kBgPeriod = 2560;
constexpr int32_t kBgFrames = 4;
constexpr int32_t kBgHeight = 720;
// The background's pictures (the first fixed, the other two drifting) and their priority steps.
constexpr uint32_t kBgPicture[CCampaignMenuDialog::kBgNum] = {1713, 1714, 1715};
// The edge mask's left and right pictures.
constexpr int32_t kMaskWidth = 854;
constexpr int32_t kMaskHeight = 408;
constexpr int32_t kPartMaskLeft = 5815;
constexpr int32_t kPartMaskRight = 5816;
constexpr int32_t kMaskEdgeWidth = 144;
// The tutorial flags: the first visit, the bonds, the final stage open, stage 13 cleared early, the
// epilogue; the formation and training explanations are skipped with the first.
constexpr int32_t kTutorialFirst = 0;
constexpr int32_t kTutorialKizuna = 1;
constexpr int32_t kTutorialFinal = 2;
constexpr int32_t kTutorialStage13 = 3;
constexpr int32_t kTutorialEpilogue = 4;
constexpr int32_t kTutorialHensei = 5;
constexpr int32_t kTutorialIkusei = 6;
constexpr int32_t kStage13 = 13;
// The epilogue: the message window over the event message place, the still picture, the darkening,
// the longest wait for the music.
constexpr uint32_t kEpilogueWindowMode = 0x10001000;
constexpr int32_t kEpilogueStill = 43;
constexpr uint32_t kEpilogueEffectPriority = 0x10000FFE;
constexpr int32_t kEpilogueEffectLevel = 128;
constexpr uint32_t kEpilogueEffectMs = 300;
constexpr uint32_t kEpilogueEffectEndMs = 500;
constexpr int32_t kEpilogueWaitFrames = 5001;

void PlayMapSe(int32_t id)
{
    sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
}

CPerson* pcPerson(int32_t n) { return pcValid(g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(n))); }

// The officer says message number with officer base0 (and base1, the number slots, a string).
void Say(const CPerson* speaker, uint32_t number, const CPerson* base1 = nullptr, const char* str0 = nullptr)
{
    CMsgArgs args(number);
    args.SetSp(0, speaker);
    // The second officer and the string are filled in only when given, so a message that uses
    // these slots has to be called with them.
    if (base1 != nullptr) {
        args.SetSp(1, base1);
    }
    if (str0 != nullptr) {
        args.SetStr(0, str0);
    }
    PersonMes(speaker, CreateMessage(args), 1, 0);
}

}  // namespace campaign_menu_dialog_impl

using namespace campaign_menu_dialog_impl;

// ======== the stage check and the geometry ========

void CCampaignMenuDialog::CheckStage(const CCampaignData* data, const SCampaignMenuCmdParam& param, SStageCheck& out)
{
    // Starts from an empty result so nothing of an earlier check remains. Stage 0 is open even
    // without a campaign record.
    out = SStageCheck{};
    out.abSelectable[0] = true;
    if (data == nullptr) {
        return;
    }
    // Opens the followers of a cleared stage, two at most, and skips a number outside 0 to 14.
    // With fresh set, a follower is marked as new only if nothing has opened it before.
    const auto open = [&](const CCampaignStage& record, bool fresh) {
        for (uint32_t i = 0; i < 2; ++i) {
            const int32_t next = record.eGetNextStage(i);
            if (next < 0 || next >= kStageNum) {
                continue;
            }
            if (fresh && !out.abSelectable[next]) {
                out.abNewOpen[next] = true;
            }
            out.abSelectable[next] = true;
        }
    };
    for (int32_t s = 0; s < kStageNum; ++s) {
        // The stage cleared just now is held back and added after the loop. If an older clear
        // leads to the same follower, that follower is then already open and is not announced as
        // new. It also keeps the stage from being counted twice.
        if (!data->IsGetClear(s) || (param.bNewClear != 0 && s == param.eStage)) {
            continue;
        }
        const CCampaignStage* record = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(s)));
        if (record != nullptr) {
            ++out.nCount;
            open(*record, false);
        }
    }
    if (param.bNewClear != 0) {
        const CCampaignStage* record = pcBound(cGetCampaignStageElement()->pcGetCampaignStage(param.eStage));
        if (record == nullptr) {
            return;
        }
        ++out.nCount;
        open(*record, true);
    }
    // The index of the final stage serves as the number of clears it needs, so it opens by count,
    // independently of the follower lists.
    if (out.nCount >= kFinalStage) {
        out.abSelectable[kFinalStage] = true;
    }
    if (param.bNewClear != 0) {
        // Tests for equality because only the clear that reaches the number opens the stage; a
        // later new clear finds a higher count and does not announce it again.
        if (out.nCount == kFinalStage) {
            out.abNewOpen[kFinalStage] = true;
        }
        if (param.eStage == kStage13 && out.nCount < kFinalStage) {
            out.bStage13Notice = true;
        }
        // The count can reach 15 only when this clear was the last one missing.
        if (param.eStage != kStage13 && out.nCount == kStageNum) {
            out.bEpilogue = true;
        }
    }
}

// Gives the scroll at which the stage's panel lies kScrollOffset pixels right of the viewport's
// left edge. The panel under the cursor therefore rests at the same screen x for every stage, and
// only the map moves beneath it. A number outside 0 to 14 gives 0.
int32_t CCampaignMenuDialog::nScrollOf(int32_t stage)
{
    return stage >= 0 && stage < kStageNum ? kPanel[stage].x - kScrollOffset : 0;
}

CNPOINT CCampaignMenuDialog::ptPanelOf(int32_t stage)
{
    return stage >= 0 && stage < kStageNum ? kPanel[stage] : CNPOINT(0, 0);
}

// ======== construction and the record ========

CCampaignMenuDialog::CCampaignMenuDialog()
{
    for (auto& row : m_anNavi) {
        for (int32_t& n : row) {
            n = -1;
        }
    }
    m_Check.abSelectable[0] = true;
}

CCampaignMenuDialog::~CCampaignMenuDialog()
{
    Close();
    bRemoveFromManager();
}

CCampaignMenuDialog& CCampaignMenuDialog::SetParam(const SCampaignMenuCmdParam& param)
{
    m_Param = param;
    return *this;
}

bool CCampaignMenuDialog::GetParam(SCampaignMenuCmdParam& param) const
{
    param = m_Param;
    return true;
}

// ======== the modal run ========

int32_t CCampaignMenuDialog::DoModal()
{
    CWrappedModal::Run(*this);
    // Choose or Leave has written this during the run.
    return m_nResult;
}

void CCampaignMenuDialog::DrawKeyGuide(const char* text)
{
    COneNarrationViewManager* bar = pGetOneNarrationViewManager();
    if (bar == nullptr) {
        return;
    }
    if (!bar->isInManager()) {
        bar->bAddToManager(kBarPriority, 0);
    }
    bar->SetKeyGuide(text);
}

void CCampaignMenuDialog::DrawNarration(const char* text)
{
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetOneNarration(text);
    }
}

void CCampaignMenuDialog::Open()
{
    // A second Open would load the parts groups again, while Close releases them only once.
    if (isOpen()) {
        return;
    }
    m_pAllocator = pWidgetAllocator(m_pAllocator);
    LoadDialogParts(kPartsGroupStage, 1);
    LoadDialogParts(kPartsGroupMap, 1);
    // A stage outside 0 to 14 is pulled to the nearer end, because m_nFocus indexes the panel and
    // selection arrays without another check.
    m_nFocus = FuncMin(FuncMax(static_cast<int32_t>(m_Param.eStage), 0), kStageNum - 1);
    m_nScroll = nScrollOf(m_nFocus);
    CheckStage(CCampaignDataManager::pcGetCampaignData(0), m_Param, m_Check);
    // When the final stage has just opened, the map starts at stage 13 instead of the stage
    // fought. This has to come after CheckStage, which needs the stage that was really cleared in
    // m_Param.
    if (m_Check.abNewOpen[kFinalStage]) {
        m_nFocus = kStage13;
        m_Param.eStage = static_cast<ECampaignStage>(kStage13);
        m_nScroll = nScrollOf(kStage13);
    }
    m_nTarget = m_nFocus;
    Create(uiGetId(), uiGetPriority(), kDialogRegion, nullptr, m_pAllocator);
    m_pcInfo = pNewWidgetObject<CCampaignInfoView>(m_pAllocator);
    if (m_pcInfo != nullptr) {
        m_pcInfo->Create(kInfoRegion, uiGetId() + kInfoIdOffset, uiGetPriority(), m_pAllocator, this);
        AddView(m_pcInfo);
        m_pcInfo->SetVisible(1);
    }
    m_pcMask = campaign_sprites::pMakePartSurface(m_pAllocator, kMaskWidth, kMaskHeight, -1);
    if (m_pcMask != nullptr) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPartMaskLeft), m_pcMask,
                                            CREGION(0, 0, kMaskEdgeWidth, kMaskHeight), static_cast<DRAW_TYPE>(2),
                                            static_cast<DRAW_ACCESS_MODE>(1));
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kPartMaskRight), m_pcMask,
                                            CREGION(kMaskWidth - kMaskEdgeWidth, 0, kMaskEdgeWidth, kMaskHeight),
                                            static_cast<DRAW_TYPE>(2), static_cast<DRAW_ACCESS_MODE>(1));
    }
    for (int32_t s = 0; s < kStageNum; ++s) {
        CCampaignPersonView* panel = pNewWidgetObject<CCampaignPersonView>(m_pAllocator);
        if (panel == nullptr) {
            // A stage whose panel could not be made is left out; later code tests the pointer, and
            // SetCursor refuses to go there.
            continue;
        }
        panel->SetEdgeMask(m_pcMask);
        // A newly opened stage starts hidden like a closed one; its animation is started further
        // down.
        panel->SetHidePersonFlag(!m_Check.abSelectable[s] || m_Check.abNewOpen[s]);
        panel->SetNewOpenFlag(m_Check.abNewOpen[s]);
        panel->Create(static_cast<ECampaignStage>(s),
                      CREGION(kPanel[s].x + kMaskX - m_nScroll, kPanel[s].y + kMaskY, CCampaignPersonView::kSize,
                              CCampaignPersonView::kSize),
                      uiGetId() + kPanelIdOffset + static_cast<uint32_t>(s), uiGetPriority(), m_pAllocator, this);
        AddView(panel);
        panel->SetVisible(1);
        m_apcPanel[s] = panel;
    }
    CreateMapPictures();
    CWindow::Open();
    m_pcPrevModal = g_WindowSystem.SetModalView(this);
    FillNavigation();
    DrawKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuide)));
    Settle();
    Place();
    // Has to follow the loop that set every panel visible, which would otherwise leave the final
    // stage in view too early.
    HideFinalPanel();
    bool appearing = false;
    for (CCampaignPersonView* panel : m_apcPanel) {
        if (panel != nullptr && panel->IsNewOpen()) {
            // Started but held while the explanations and the save run, so the new stages do not
            // finish appearing behind a message. The hold ends just before the sound is played.
            panel->SetAnimationHold(true);
            panel->StartAnimation();
            appearing = true;
        }
    }
    // Comes before the save because an explanation sets its flag in the record and asks for a
    // save; in the other order that request would miss the save of this visit.
    DoCampaignTutorial();
    if (m_Param.bSaveRequest != 0) {
        static_cast<void>(CAMPAIGN_DATA_UTIL::bSaveCampaignData());
        m_Param.bSaveRequest = 0;
    }
    for (CCampaignPersonView* panel : m_apcPanel) {
        if (panel != nullptr) {
            panel->SetAnimationHold(false);
        }
    }
    if (appearing) {
        PlayMapSe(kSeAppear);
    }
    input_script::ReachPoint(input_script::kPointStages);
}

void CCampaignMenuDialog::Close()
{
    if (!isOpen()) {
        return;
    }
    g_WindowSystem.SetModalView(m_pcPrevModal);
    m_pcPrevModal = nullptr;
    CWindow::Close();
    LoadDialogParts(kPartsGroupMap, 0);
    LoadDialogParts(kPartsGroupStage, 0);
}

void CCampaignMenuDialog::CreateMapPictures()
{
    for (int32_t k = 0; k < kBgNum; ++k) {
        // The third picture starts at x 1280, just right of the second, so the two drifting
        // pictures form one strip; PlaceBackground keeps them joined.
        CImageSprite* sprite = campaign_sprites::pMakePartSprite(this, m_pAllocator,
                                                                 CREGION(k == 2 ? kBgWidth : 0, 0, kBgWidth, kBgHeight),
                                                                 uiGetPriority() + 1 + static_cast<uint32_t>(k), -1);
        if (sprite != nullptr && sprite->pGetOwnSurface() != nullptr) {
            static_cast<void>(campaign_sprites::bDrawPicture(sprite, kBgPicture[k], m_pAllocator));
        }
        m_apcBg[k] = sprite;
    }
    for (int32_t r = 0; r < kRoadNum; ++r) {
        m_apcRoad[r] = campaign_sprites::pMakePartSprite(
            this, m_pAllocator,
            CREGION(kRoad[r].x + kMaskX - m_nScroll, kRoad[r].y + kMaskY, kRoad[r].width, kRoad[r].height),
            uiGetPriority() + kRoadPriority, -1);
        // The picture is kept apart from the sprite that shows it, because Place draws it into the
        // sprite anew, cut to the viewport and masked for the current scroll.
        m_apcRoadSurface[r] =
            campaign_sprites::pMakePartSurface(m_pAllocator, kRoad[r].width, kRoad[r].height, kPartRoad + r);
    }
}

// Adds only the sprites that exist by now, which is why Open makes the map pictures before it
// opens the window.
bool CCampaignMenuDialog::bAddToManager()
{
    for (CImageSprite* sprite : m_apcBg) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CImageSprite* road : m_apcRoad) {
        if (road != nullptr) {
            road->bAddToManager();
        }
    }
    return CDialog::bAddToManager();
}

bool CCampaignMenuDialog::bRemoveFromManager()
{
    for (CImageSprite*& sprite : m_apcBg) {
        campaign_sprites::Drop(sprite, m_pAllocator);
    }
    for (CImageSprite*& road : m_apcRoad) {
        campaign_sprites::Drop(road, m_pAllocator);
    }
    for (CQuorSurface*& surface : m_apcRoadSurface) {
        if (surface != nullptr) {
            surface->Clear();
            surface = nullptr;
        }
    }
    for (CCampaignPersonView*& panel : m_apcPanel) {
        if (panel != nullptr) {
            // Taken out of the dialog's views before it is freed, or the dialog would keep a
            // pointer to a panel that is gone.
            DelView(panel);
            panel->Destroy();
            DeleteWidgetObject(panel, m_pAllocator);
        }
    }
    if (m_pcInfo != nullptr) {
        DelView(m_pcInfo);
        m_pcInfo->Destroy();
        DeleteWidgetObject(m_pcInfo, m_pAllocator);
    }
    // Cleared after the panels are destroyed, since each of them was given this surface in Open.
    // The roads are drawn through it as well.
    if (m_pcMask != nullptr) {
        m_pcMask->Clear();
        m_pcMask = nullptr;
    }
    return CDialog::bRemoveFromManager();
}

void CCampaignMenuDialog::SetVisible(int32_t visible)
{
    CDialog::SetVisible(visible);
    // Showing the dialog can bring its views back into sight, so the final panel is hidden again
    // if it is not due.
    HideFinalPanel();
}

void CCampaignMenuDialog::HideFinalPanel()
{
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const int32_t cleared = data != nullptr ? data->nGetClearNum() : 0;
    // The final panel stays out of sight until enough stages are cleared, except in the visit that
    // opens it. Hiding it also closes it to the cursor, because SetCursor accepts visible panels
    // only.
    if (cleared < kFinalStage && m_apcPanel[kFinalStage] != nullptr && !m_Check.abNewOpen[kFinalStage]) {
        m_apcPanel[kFinalStage]->SetVisible(0);
    }
}

// ======== placement, cursor and scroll ========

void CCampaignMenuDialog::FillNavigation()
{
    // The dialog works on its own copy because bMoveCursor rewrites the ways back; filling it here
    // starts an opened map from the fixed table again.
    for (int32_t s = 0; s < kStageNum; ++s) {
        for (int32_t d = 0; d < DIR_NUM; ++d) {
            m_anNavi[s][d] = kNavigation[s][d];
        }
    }
}

// Puts the panels and roads where the current scroll wants them. Stage 1 lies at (275, 216) on the
// map; with a scroll of 100 its panel goes to x 275 - 100 + 90 = 265 and y 216 + 73 = 289 on the
// screen.
void CCampaignMenuDialog::Place()
{
    for (int32_t s = 0; s < kStageNum; ++s) {
        if (CCampaignPersonView* panel = m_apcPanel[s]) {
            panel->SetAreaPos(kPanel[s].x + kMaskX - m_nScroll, kPanel[s].y + kMaskY);
            panel->RenderSprite();
        }
    }
    for (int32_t r = 0; r < kRoadNum; ++r) {
        if (CImageSprite* road = m_apcRoad[r]) {
            const int32_t x = kRoad[r].x - m_nScroll;
            road->SetAreaPos(x + kMaskX, kRoad[r].y + kMaskY);
            // A road counts as inside while at least one of its columns lies in the viewport. Road
            // 0 starts at map x 167 and is 160 wide: at scroll 200 it begins at -33 and still
            // shows 127 columns, at scroll 327 it ends exactly at 0 and is hidden. A road outside
            // is drawn without its picture.
            const bool inside = x + kRoad[r].width > 0 && x < kViewportWidth;
            m_anRoadShown[r] = campaign_sprites::nDrawClipped(road, inside ? m_apcRoadSurface[r] : nullptr, m_pcMask,
                                                              CNPOINT(x, kRoad[r].y));
            road->SetVisible(isVisible() && inside ? 1 : 0);
        }
    }
}

void CCampaignMenuDialog::PlaceBackground()
{
    const int32_t o = m_nBgOffset;
    if (m_apcBg[1] != nullptr) {
        // The two pictures take turns, 1280 pixels apart. At offset 100 they stand at -100 and
        // 1180; at 1280 the first jumps to the right side, giving 1280 and 0; at 2559 they stand
        // at 1 and -1279, one step before the starting places return.
        m_apcBg[1]->SetAreaPos(o < kBgWidth ? -o : kBgPeriod - o, 0);
    }
    if (m_apcBg[2] != nullptr) {
        m_apcBg[2]->SetAreaPos(kBgWidth - o, 0);
    }
}

// Makes m_nFocus the current stage once the map is at rest: its button takes the window focus, its
// panel learns that the cursor is on it, and the info view gets the stage and whether it can be
// chosen. SetCursor takes the focus and the cursor away again when a move starts.
void CCampaignMenuDialog::Settle()
{
    CCampaignPersonView* panel = m_apcPanel[m_nFocus];
    if (panel != nullptr) {
        if (panel->pcGetButton() != nullptr) {
            g_WindowSystem.SetFocusView(panel->pcGetButton(), 0);
        }
        panel->InCursor();
    }
    if (m_pcInfo != nullptr) {
        m_pcInfo->SetStage(static_cast<ECampaignStage>(m_nFocus), m_Check.abSelectable[m_nFocus] ? 1 : 0);
    }
}

bool CCampaignMenuDialog::bMoveCursor(EDirection direction)
{
    if (m_bScrolling) {
        return false;
    }
    const int32_t next = m_anNavi[m_nFocus][direction];
    if (next < 0) {
        return false;
    }
    static constexpr EDirection kOpposite[DIR_NUM] = {DIR_DOWN, DIR_UP, DIR_RIGHT, DIR_LEFT};
    // The way back is bent to the stage just left, so the opposite key returns there even if the
    // table says otherwise. Stage 3 leads right to 6, while 6 leads left to 4; after going from 3
    // to 6, left leads back to 3.
    m_anNavi[next][kOpposite[direction]] = m_nFocus;
    SetCursor(next);
    // SetCursor sets this only if it accepts the move, so the result tells whether a scroll has
    // begun.
    return m_bScrolling;
}

void CCampaignMenuDialog::SetCursor(int32_t stage)
{
    // Expects a stage of 0 or more; bMoveCursor has sorted out -1 before. A hidden panel, such as
    // the final stage before its time, cannot be reached.
    if (stage >= kStageNum || m_apcPanel[stage] == nullptr || !m_apcPanel[stage]->isVisible() || stage == m_nFocus) {
        return;
    }
    if (CCampaignPersonView* old = m_apcPanel[m_nFocus]) {
        old->OutCursor();
    }
    m_nTarget = stage;
    // The dialog itself holds the focus during the scroll, so no stage button has it until Settle
    // gives it to the new panel.
    g_WindowSystem.SetFocusView(this, 0);
    m_bScrolling = true;
    PlayMapSe(kSeCursor);
}

void CCampaignMenuDialog::UpdateScroll()
{
    if (!m_bScrolling) {
        return;
    }
    const int32_t target = nScrollOf(m_nTarget);
    if (m_nScroll > target) {
        // The last step is cut off at the target, so the scroll cannot overshoot and swing back
        // and forth, and the test for equality below is sure to be met.
        m_nScroll = FuncMax(m_nScroll - kScrollStep, target);
        Place();
    } else if (m_nScroll < target) {
        m_nScroll = FuncMin(m_nScroll + kScrollStep, target);
        Place();
    }
    if (m_nScroll == target) {
        // Changed on arrival and before Settle, which reads it. Until then m_nFocus still names
        // the stage being left.
        m_nFocus = m_nTarget;
        m_bScrolling = false;
        Settle();
        // Draws once more, because Settle has put the cursor on the panel since the last Place.
        Place();
    }
}

void CCampaignMenuDialog::UpdateBackground()
{
    if (m_bBgPause) {
        return;
    }
    // Moves one pixel every 4 updates, so a full round of 2560 pixels takes 10240 updates and ends
    // at offset 0 again.
    if (++m_nBgFrame >= kBgFrames) {
        m_nBgFrame = 0;
        m_nBgOffset = (m_nBgOffset + 1) % kBgPeriod;
        PlaceBackground();
    }
}

void CCampaignMenuDialog::Update(float seconds)
{
    UpdateBackground();
    UpdateScroll();
    if (m_pcInfo != nullptr) {
        m_pcInfo->UpdateFukidashi();
    }
    CDialog::Update(seconds);
}

// ======== input ========

int32_t CCampaignMenuDialog::on_lu_rdown(EVENT_DATA* event)
{
    // Whether the cursor moved does not matter here: the base class gets the event in either case,
    // and the other three directions work the same way.
    bMoveCursor(DIR_UP);
    return CDialog::on_lu_rdown(event);
}

int32_t CCampaignMenuDialog::on_ld_rdown(EVENT_DATA* event)
{
    bMoveCursor(DIR_DOWN);
    return CDialog::on_ld_rdown(event);
}

int32_t CCampaignMenuDialog::on_ll_rdown(EVENT_DATA* event)
{
    bMoveCursor(DIR_LEFT);
    return CDialog::on_ll_rdown(event);
}

int32_t CCampaignMenuDialog::on_lr_rdown(EVENT_DATA* event)
{
    bMoveCursor(DIR_RIGHT);
    return CDialog::on_lr_rdown(event);
}

void CCampaignMenuDialog::EventHandle(SEventRecord& record)
{
    const CCampaignPersonView* panel = m_apcPanel[m_nFocus];
    // Only a push of the focused panel's own button, with the map at rest and the stage open,
    // counts as the decision and ends here. Everything else goes on to the base class.
    if (record.nType == SEventRecord::kTypePush && !m_bScrolling && panel != nullptr &&
        panel->pcGetButton() != nullptr && panel->pcGetButton()->isPushable() &&
        record.uiId == panel->pcGetButton()->uiGetId() && m_Check.abSelectable[m_nFocus]) {
        EnterDecideButton();
        return;
    }
    CDialog::EventHandle(record);
}

void CCampaignMenuDialog::EnterDecideButton()
{
    if (m_bScrolling || !m_Check.abSelectable[m_nFocus]) {
        return;
    }
    const CCampaignStage* record =
        pcBound(cGetCampaignStageElement()->pcGetCampaignStage(static_cast<ECampaignStage>(m_nFocus)));
    const CPerson* officer = record != nullptr ? pcPerson(record->eGetPerson()) : nullptr;
    const CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    CMsgArgs words(kMsgSortieWords);
    words.SetSp(0, officer);
    words.SetSp(1, CAMPAIGN_DATA_UTIL::pcGetCampaignPerson());
    words.SetNum(0, m_nFocus);
    // Tells the message whether the stage is being replayed: 1 for a stage already cleared, 2 for
    // one not yet cleared or when there is no record.
    words.SetNum(1, data != nullptr && data->IsGetClear(m_nFocus) ? 1 : 2);
    PersonMes(officer, CreateMessage(words), 1, 0);
    CMsgArgs question(kMsgSortieQuestion);
    question.SetSp(0, officer);
    // With a no, nothing has been stored yet, so the map simply goes on at the same stage.
    if (bYesNoNarration(CreateMessage(question), nullptr)) {
        Choose(CAMPAIGN_CMD_SORTIE);
    }
}

void CCampaignMenuDialog::Choose(int32_t command)
{
    m_nResult = kResultChosen;
    m_Param.nCommand = command;
    // Taken from the cursor for every step, not just the sortie, so the loop can open the next map
    // at the place where the player left this one.
    m_Param.eStage = static_cast<ECampaignStage>(m_nFocus);
    CInpEvent::s_dwValue = 0;
}

void CCampaignMenuDialog::Leave()
{
    // The step and stage in m_Param stay as they are, since the loop ends the mode without using
    // them.
    m_nResult = kResultLeave;
    CInpEvent::s_bCancel = 1;
}

int32_t CCampaignMenuDialog::on_rd_up(EVENT_DATA* /*event*/)
{
    if (m_bScrolling) {
        return 0;
    }
    PlayMapSe(kSeDecide);
    if (bYesNoNarration(CreateMessage(CMsgArgs(kMsgLeave)), nullptr)) {
        Leave();
    }
    return 0;
}

int32_t CCampaignMenuDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    // During a scroll m_nFocus still names the old stage, and Choose would hand that one back
    // although the cursor is on its way to another.
    if (m_bScrolling) {
        return 0;
    }
    PlayMapSe(kSeDecide);
    Choose(CAMPAIGN_CMD_IKUSEI);
    return 0;
}

int32_t CCampaignMenuDialog::on_st_up(EVENT_DATA* /*event*/)
{
    if (m_bScrolling) {
        return 0;
    }
    PlayMapSe(kSeDecide);
    CCampaignKinouWin window;
    SCampaignKinouWinParam param{m_pAllocator, m_pAllocator, kSubWindowId, kKinouPriority};
    window.Initialize(param);
    const int32_t result = window.DoModal();
    if (result == CCampaignKinouWin::kRetStartMenu) {
        Leave();
    } else if (result == CCampaignKinouWin::kRetConfig) {
        Choose(CAMPAIGN_CMD_CONFIG);
    } else if (result >= CCampaignKinouWin::kRetDrillFirst && result <= CCampaignKinouWin::kRetDrillLast) {
        // The drills keep their order: the second one lies 1 above kRetDrillFirst and becomes
        // command 3 + 1 = 4. A result that fits none of the cases leaves the map open.
        Choose(CAMPAIGN_CMD_DRILL_FIRST + result - CCampaignKinouWin::kRetDrillFirst);
    }
    return 0;
}

int32_t CCampaignMenuDialog::on_se_up(EVENT_DATA* /*event*/)
{
    if (m_bScrolling) {
        return 0;
    }
    PlayMapSe(kSeDecide);
    // The earlier state is put back instead of a plain false, so a background that was already
    // paused stays paused.
    const bool paused = m_bBgPause;
    m_bBgPause = true;
    CHelpCtrl::DoCommand(m_pAllocator, static_cast<EHelpId>(kHelpTopic), this, 0);
    m_bBgPause = paused;
    return 0;
}

int32_t CCampaignMenuDialog::on_l2_up(EVENT_DATA* /*event*/)
{
    if (m_bScrolling) {
        return 0;
    }
    PlayMapSe(kSeDecide);
    CCampaignInfoWin window;
    SCampaignInfoWinParam param{m_pAllocator, kSubWindowId, uiGetPriority() + kSubWindowId};
    window.Initialize(param);
    window.DoModal();
    return 0;
}

int32_t CCampaignMenuDialog::on_r1_up(EVENT_DATA* /*event*/)
{
    // Works during a scroll as well, because the info view and m_nFocus both still belong to the
    // stage being left.
    if (m_Check.abSelectable[m_nFocus] && m_pcInfo != nullptr) {
        m_pcInfo->EnterFukidashiButton();
    }
    return 0;
}

int32_t CCampaignMenuDialog::on_r3_up(EVENT_DATA* /*event*/) { return 0; }

// ======== the explanations ========

void CCampaignMenuDialog::DoCampaignTutorial()
{
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    const CPerson* guide = pcPerson(kGuidePerson);
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    // The scenes below need the record and both officers; without one of them nothing is said and
    // no flag is set.
    if (data == nullptr || guide == nullptr || hero == nullptr) {
        return;
    }
    // Sets the flag and asks for a save together. The save itself is made once, by Open, after all
    // explanations of the visit.
    const auto mark = [&](int32_t flag) {
        data->SetTutorial(flag, 1);
        m_Param.bSaveRequest = 1;
    };
    if (!data->IsGetTutorial(kTutorialFirst)) {
        m_bBgPause = true;
        ovra::CSafeMemoryAllocator* pool = pGetGlobalHeap(GLOBAL_HEAP_SCENE);
        CEventManager* events = Event();
        const bool allocator = events != nullptr && events->bInitializeEventAllocator2(pool);
        EventPullTrigger(event_situation::Standalone(event_situation::kCampaignTutorialEvent));
        // The event is triggered either way, but only an allocator set up here is released again.
        if (allocator) {
            events->bReleaseEventAllocator2(pool);
        }
        m_bBgPause = false;
        CView* focus = g_WindowSystem.pGetFocusView();
        // No view holds the focus during the opening pause; the one that had it gets it back
        // afterwards.
        g_WindowSystem.SetFocusView(nullptr, 1);
        const uint32_t start = uiOSGetTimeMs32();
        // Ends at the frame limit or the time limit, whichever comes first. The unsigned
        // difference holds even when the clock wraps: from a start of 0xFFFFFFF0 to a reading of
        // 0x10 it gives 32 ms.
        for (int32_t frame = 0; frame < kOpeningPauseFrames && uiOSGetTimeMs32() - start < kOpeningPauseMs; ++frame) {
            DefaultRenderScene();
        }
        g_WindowSystem.SetFocusView(focus, 0);
        PlayMapSe(kSeOpening);
        Say(guide, kMsgWelcome, nullptr, hero->strGetFullName());
        CMsgArgs question(kMsgExplainQuestion);
        question.SetSp(0, guide);
        question.SetStr(0, hero->strGetFullName());
        if (bYesNoPersonMes(guide, CreateMessage(question))) {
            Say(guide, kMsgExplainYes);
            mark(kTutorialFirst);
        } else {
            Say(guide, kMsgExplainNo);
            // The flags of the final stage, stage 13 and the epilogue are left out, so those
            // scenes still come after a no. The bonds flag works at once, since the next test
            // reads the same record.
            for (const int32_t flag : {kTutorialFirst, kTutorialKizuna, kTutorialHensei, kTutorialIkusei}) {
                mark(flag);
            }
        }
    }
    if (!data->IsGetTutorial(kTutorialKizuna)) {
        EPerson persons[CCampaignData::kNakamaPersonNum * 2];
        int32_t count = 0;
        quorfunc::GetKizunaPersonArray(persons, count);
        bool companion = false;
        // Looks at no more than kNakamaPersonNum entries, whatever count says, and stops at the
        // first companion, as one is enough to bring up the bonds. With none the flag stays unset
        // and the search is repeated on the next visit.
        for (int32_t i = 0; i < count && i < CCampaignData::kNakamaPersonNum && !companion; ++i) {
            companion = data->IsGetNakama(persons[i]);
        }
        if (companion) {
            Say(guide, kMsgKizuna, hero);
            mark(kTutorialKizuna);
        }
    }
    if (!data->IsGetTutorial(kTutorialFinal) && m_Check.abNewOpen[kFinalStage]) {
        Say(pcPerson(kFinalPerson), kMsgFinalOpen, hero);
        mark(kTutorialFinal);
    }
    if (!data->IsGetTutorial(kTutorialStage13) && m_Check.bStage13Notice) {
        Say(guide, kMsgStage13Early);
        m_Check.bStage13Notice = false;
        mark(kTutorialStage13);
    }
    if (!data->IsGetTutorial(kTutorialEpilogue) && m_Check.bEpilogue) {
        PlayEpilogue(*data);
    }
}

void CCampaignMenuDialog::PlayEpilogue(CCampaignData& data)
{
    CMesWin* window = pGetMesWin();
    if (window == nullptr || !window->isCreated()) {
        return;
    }
    CREGION region;
    CMesWin::CalcEvMsgWinRegion(region);
    window->Setup(region, static_cast<EPerson>(-1));
    if (!window->Open(kEpilogueWindowMode, nullptr)) {
        // Still due: the next visit of the map tries again.
        return;
    }
    const CPerson* hero = CAMPAIGN_DATA_UTIL::pcGetCampaignPerson();
    CSoundManager* sound = sndmgrGetSoundManager();
    // Remembered so that this music can return after the epilogue; -1, as without a sound manager,
    // means that none is put back.
    const int32_t previous = sound != nullptr ? sound->nGetCurrentBGM() : -1;
    const auto playing = [] {
        const CBgmManager* bgm = sndmgrGetBgmManager();
        return bgm != nullptr && bgm->IsPlaying();
    };
    // Draws frames while the condition holds, up to a fixed number, so music that never starts or
    // never stops cannot hold the map forever.
    const auto pumpWhile = [](const auto& condition) {
        for (int32_t frame = 0; frame < kEpilogueWaitFrames && condition(); ++frame) {
            DefaultRenderScene();
        }
    };
    sndmgrChangeBGM(static_cast<eBGM_ID>(kBgmEpilogue), false, CCampaignMenuCmdCtrl::kBgmChangeMs);
    // Waits for the old music to stop and then for the new to start. Without the second wait, the
    // one after the message could meet the silence in between and take it for the end of the
    // track.
    pumpWhile(playing);
    pumpWhile([&] { return !playing(); });
    const bool dimmed = CWrappedModal::bBeginDim(kEpilogueEffectPriority, kEpilogueEffectMs, kEpilogueEffectLevel);
    CMsgArgs epilogue(kMsgEpilogue);
    epilogue.SetSp(0, hero);
    window->StillMes(CMesWin::STL_STILL, kEpilogueStill, CreateMessage(epilogue), 1, 0, 0);
    pumpWhile(playing);
    window->Close();
    if (previous >= 0) {
        sndmgrChangeBGM(static_cast<eBGM_ID>(previous), true, CCampaignMenuCmdCtrl::kBgmChangeMs);
    }
    DefaultRenderScene();
    PlayMapSe(kSeEpilogue);
    CMsgArgs end(kMsgEpilogueEnd);
    end.SetSp(0, hero);
    Narration(CreateMessage(end), nullptr, 1, 0);
    m_Check.bEpilogue = false;
    // Does the same as mark in DoCampaignTutorial, so Open saves the flag soon after this returns.
    data.SetTutorial(kTutorialEpilogue, 1);
    m_Param.bSaveRequest = 1;
    if (m_pcInfo != nullptr) {
        m_pcInfo->SetStage(static_cast<ECampaignStage>(m_nFocus), m_Check.abSelectable[m_nFocus] ? 1 : 0);
    }
    // Only a darkening that really began is taken back.
    if (dimmed) {
        CWrappedModal::EndDim(kEpilogueEffectEndMs);
    }
}
