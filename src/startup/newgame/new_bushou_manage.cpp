// The new-officer management screen: its five command buttons with their states and disabled reasons,
// the summary counts, the new forces' sovereign faces, the scenario's date line, the fade-in, and the
// driver that runs the chosen command and shows the screen again.
#include "startup/newgame/new_bushou_manage.h"

#include <cstdio>

#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "shell/app_end.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/new_force_manage.h"
#include "startup/newgame/new_game_confirm.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/newgame/scenario_select.h"
#include "startup/newgame/startup_map.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/widgets/sprite_kinds.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace new_bushou_manage_cpp {

// Shows the new-officer screen and carries out what the player picks there. ManageNewBushou keeps
// one dialog object and calls DoModal in a loop; the dialog only notes the pushed button in
// m_nChoice, and the driver runs the command after DoModal has returned. Each Open builds the
// views anew, then UpdateUI reads the game data into m_aszRow and m_anFace and DrawSummary puts
// these on the views. A change made by a command therefore shows up through the next Open, and
// every view must exist before UpdateUI is called.
constexpr const char* kButtonTexts[CNewBushouManageDlg::kButtonNum] = {
    "\x90V\x95\x90\x8F\xAB\x82\xF0\n\x93o\x8F\xEA\x82\xB3\x82\xB9\x82\xE9",
    "\x90V\x90\xA8\x97\xCD\x82\xF0\n\x8D\xEC\x90\xAC\x82\xB7\x82\xE9",
    "\x90V\x95\x90\x8F\xAB\x82\xF0\n\x94z\x92u\x82\xB7\x82\xE9",
    "\x90V\x95\x90\x8F\xAB\x82\xCC\n\x94z\x92u\x82\xF0\x8E\xE6\x8F\xC1\x82\xB7",
    "\x8D\xC5\x8F\x89\x82\xA9\x82\xE7\n\x82\xE2\x82\xE8\x92\xBC\x82\xB7",
};
// Both numbers are padded to three places so that the slash stays put: 7 of 12 gives "  7/ 12",
// seven characters and the terminator in a 16-byte row buffer.
constexpr const char* kCountPair = "%3d/%3d";
// The buttons' parts, font colours and caption region.
constexpr int32_t kButtonPart = 1233;
constexpr int32_t kButtonGroup = 86;
constexpr EFontColor kFontColours[6] = {static_cast<EFontColor>(58), static_cast<EFontColor>(60),
                                         static_cast<EFontColor>(61), static_cast<EFontColor>(59),
                                         static_cast<EFontColor>(59), static_cast<EFontColor>(61)};
// The caption's place in a button, centred across it (17 from the left of a 164-wide button).
constexpr CREGION kCaptionRegion{17, 39, 130, 44};
// Button 0's region in the three layouts (1,200 high or more; 1,000 to 1,199; below). Below 1,000 the
// buttons stand 140 apart: each is 136 wide, centred where a 180-wide one would stand over its plate,
// rather than 40 under its right neighbour (which cut the caption).
constexpr CREGION kButton0[3] = {{584, 827, 164, 116}, {424, 674, 164, 116}, {298, 506, 136, 128}};
constexpr uint32_t kTitleCaption = 83;
constexpr uint32_t kKeyGuideMessage = 7120;
constexpr uint32_t kNoticeMessage = 30000;
// The same number as kFirstListedPerson in new_bushou.h.
constexpr int32_t kNoticePerson = 1297;
// The disabled reasons of the buttons.
constexpr uint32_t kMsgNoEnterable = 5232;
constexpr uint32_t kMsgNoCity = 5233;
constexpr uint32_t kMsgNoSovereign = 5234;
constexpr uint32_t kMsgNoDeployable = 5235;
constexpr uint32_t kMsgNoCancelable = 5236;
constexpr uint32_t kMsgNothingEntered = 5242;
// The driver's questions.
constexpr uint32_t kMsgStartOver = 5243;
constexpr uint32_t kMsgLeave = 5200;
constexpr uint32_t kSeDecide = 1;
constexpr uint32_t kSeCancel = 3;

void PlaySE(uint32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

}  // namespace new_bushou_manage_cpp

using namespace new_bushou_manage_cpp;

CNewBushouManageDlg::CNewBushouManageDlg()
{
    m_dwFrameFlags |= kFlagDecide | kFlagCancel | kFlagStripInBase;
    m_eDecideKind = static_cast<E_DECIDEBTN>(0);
    m_eCancelKind = static_cast<E_CANCELBTN>(0);
    m_eHelpId = static_cast<EHelpId>(kHelpTopic);
}

// bRemoveFromManager runs the same deletion when the dialog is taken down, so by the time of the
// destructor the views may already be gone. Each step of DeleteViews has to stand a second pass.
CNewBushouManageDlg::~CNewBushouManageDlg() { DeleteViews(); }

void CNewBushouManageDlg::DeleteViews()
{
    DeleteMap();
    DeleteFontSprite();
    DeleteFace();
    DeleteStrButton();
    DeleteSprite();
    DeleteParam();
}

// Both limits belong to the larger layout: 1200 gives 0, 1080 and 1000 give 1, 999 gives 2.
int32_t CNewBushouManageDlg::nLayoutOf(int32_t height) { return height >= 1200 ? 0 : height >= 1000 ? 1 : 2; }

// Only button 0 has a table entry, the others are stepped to the right of it. Button 2 stands at
// 424 + 300 = 724 on a 1,080-high screen and at 298 + 280 = 578 on a 900-high one.
CREGION CNewBushouManageDlg::rgButtonRegion(int32_t k, int32_t height)
{
    CREGION region = kButton0[nLayoutOf(height)];
    // CreateSprite steps the plates by the same 140 or 150. Change both together, or the plates
    // drift away from their buttons.
    region.x += (height < 1000 ? 140 : 150) * k;
    return region;
}

void CNewBushouManageDlg::CreateStrButton()
{
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    CREGION standard;
    GetStandardRegionAndCenterAtOpening(standard);
    const int32_t height = g_WindowSystem.ptGetScreenSize().y;
    // Group 86 is needed only while the buttons are built and is handed back with the 0 call
    // below. The LoadHanyouBtnParts(1) call has its counterpart in DeleteStrButton, so those parts
    // stay loaded as long as the buttons live.
    LoadDialogParts(kButtonGroup, 1);
    LayoutHelper::LoadHanyouBtnParts(1);
    for (int32_t k = 0; k < kButtonNum; ++k) {
        auto* button = pNewWidgetObject<CQuorStrNarButton>(allocator);
        if (button == nullptr) {
            // A button that could not be made leaves its slot null; the loops over m_apcButton
            // elsewhere in the dialog test for that.
            continue;
        }
        // The table is relative to the standard region, so the region's origin on the screen is
        // added here.
        CREGION region = rgButtonRegion(k, height);
        region.x += standard.x;
        region.y += standard.y;
        CView* parent = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
        button->Create(uiGetChildIdBase() + kButtonIdOffset + static_cast<uint32_t>(k), uiGetPriority() + 2, region,
                       parent, allocator);
        LayoutHelper::SetButtonMultiParts(button, static_cast<ESurfaceParts>(kButtonPart));
        button->SetFontColor(kFontColours[0], kFontColours[1], kFontColours[2], kFontColours[3], kFontColours[4],
                             kFontColours[5]);
        // Centred by the button's real width: (164 - 130) / 2 = 17 in the two larger layouts, (136
        // - 130) / 2 = 3 in the low one. The x of kCaptionRegion is not used.
        const CREGION caption((region.width - kCaptionRegion.width) / 2, kCaptionRegion.y, kCaptionRegion.width,
                              kCaptionRegion.height);
        button->SetString(kButtonTexts[k], &caption, TEXT_LOCATE_CENTER);
        parent->AddView(button);
        m_apcButton[k] = button;
    }
    LoadDialogParts(kButtonGroup, 0);
    // A second pass, because each call is given the whole button array, which is filled only now.
    for (int32_t k = 0; k < kButtonNum; ++k) {
        AddPadInfoLoopArray(m_apcButton[k], k, reinterpret_cast<CView**>(m_apcButton), kButtonNum, 0);
    }
}

void CNewBushouManageDlg::DeleteStrButton()
{
    // Noted before the buttons are dropped. The shared parts are given back only when there was a
    // button to delete, so a repeated DeleteViews does not give them back twice.
    bool any = false;
    for (CQuorStrNarButton*& button : m_apcButton) {
        any = any || button != nullptr;
        newgame_parts::DropView(button, pGetAllocator());
    }
    if (any) {
        LayoutHelper::LoadHanyouBtnParts(0);
    }
}

// Needs a loaded scenario, as the header is read straight away. The result stays in m_szDate, from
// which CreateFontSprite draws.
void CNewBushouManageDlg::MakeDateLine()
{
    const SScenarioHeader& header = *g_GameData.pGetScenarioHeader();
    char title[CStartupScenarioView::kTitleMax + 1];
    CStartupScenarioView::GetTitle(header, title);
    CStartupConfirmationView::FormatDateLine(header.nGet<SScenarioHeader::kStartYear>(),
                                             header.nGet<SScenarioHeader::kStartMonth>(), title, m_szDate,
                                             sizeof(m_szDate));
}

// Tells the player once about officer 1,297. The flag in CGame is set only after the message was
// shown, so while he is no candidate it stays clear and the notice can still come at a later
// opening.
void CNewBushouManageDlg::ShowNotice()
{
    CGame* game = pGetGame();
    CPerson* person = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(kNoticePerson));
    if (game == nullptr || game->IsCampaignShinbushouCautionFlag() != 0 ||
        !STARTUP_UTIL::IsEnterNewBushouCandidate(person)) {
        return;
    }
    CMsgArgs args(kNoticeMessage);
    args.SetBase(0, person);
    Narration(CreateMessage(args), nullptr, 1, 0);
    game->SetCampaignShinbushouCautionFlag(1);
}

// The order matters. CreateBase comes first because the other views take the base view as their
// parent, and MakeDateLine comes before CreateFontSprite, which draws the text once. UpdateUI
// follows the base class's Open, since it does nothing while the dialog is not visible.
void CNewBushouManageDlg::Open()
{
    CreateBase();
    CreateButton();
    CreateParam();
    CreateSprite();
    CreateStrButton();
    CreateFace();
    MakeDateLine();
    CreateFontSprite();
    CreateMap();
    SetTitle(static_cast<E_DLGCAPTION>(kTitleCaption), 16);
    CStartupBaseDialog::Open();
    // The driver opens the same object again after each command. With the old choice left in
    // place, Update would call EnterDecideButton by itself as soon as the fade was over.
    m_nChoice = kNoChoice;
    UpdateUI();
    // SetAnime cuts the 500 ms to 250.
    SetAnime(kFadeMs);
    ShowNotice();
    if (m_apcButton[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[0], 0);
    }
    DrawKeyGuide(CreateMessage(CMsgArgs(kKeyGuideMessage)));
}

// Gathers everything first and draws it in one go at the end through DrawSummary. It changes no
// game data, so it may be called at any time once the views exist.
void CNewBushouManageDlg::UpdateUI()
{
    // A hidden dialog keeps what it shows until it is shown again (SetVisible refreshes it then).
    if (!isVisible()) {
        return;
    }
    using namespace STARTUP_UTIL;
    std::snprintf(m_aszRow[0], sizeof(m_aszRow[0]), kCountPair, static_cast<int>(unGetEnteredNum()),
                  static_cast<int>(unGetEnterNewBushouCandidateNum()));
    // The first argument picks the officers grown up at the start (1) or those still too young
    // (0), the second counts only the placed ones. With 8 grown-up officers of whom 3 are placed,
    // row 1 reads "8" and row 2 "  3/  8".
    std::snprintf(m_aszRow[1], sizeof(m_aszRow[1]), "%d", static_cast<int>(unGetEnteredNum(1, 0)));
    std::snprintf(m_aszRow[2], sizeof(m_aszRow[2]), kCountPair, static_cast<int>(unGetEnteredNum(1, 1)),
                  static_cast<int>(unGetEnteredNum(1, 0)));
    std::snprintf(m_aszRow[3], sizeof(m_aszRow[3]), "%d", static_cast<int>(unGetEnteredNum(0, 0)));
    std::snprintf(m_aszRow[4], sizeof(m_aszRow[4]), kCountPair, static_cast<int>(unGetEnteredNum(0, 1)),
                  static_cast<int>(unGetEnteredNum(0, 0)));
    int32_t forces = 0;
    // k also indexes m_anFace, so kNewForceNum must not be greater than kFaceNum.
    for (uint32_t k = 0; k < kNewForceNum; ++k) {
        const CForce* force = pcGetNewForce(k);
        forces += force != nullptr && force->IsDataValid() ? 1 : 0;
        const CPerson* sovereign = force != nullptr ? g_GameData.cGetPersonElement()->pcGetPerson(force->eGetSovereign())
                                                    : nullptr;
        // -1 makes DrawSummary hide the slot. It stands for a missing force as well as for a
        // sovereign who is missing or not available.
        m_anFace[k] = IsAvailablePerson(sovereign) ? sovereign->nGetFace() : -1;
    }
    std::snprintf(m_aszRow[5], sizeof(m_aszRow[5]), "%d", static_cast<int>(forces));

    const bool cities = unGetBlankOrNewForceCityNum() > 0;
    const bool people = unGetSovereignCandidateOrNewForcePersonNum() > 0;
    // One entry per button, in the order of kButtonTexts and of the driver's switch. Creating a
    // force needs both a city and a person; when both are lacking, the message about the city is
    // the one given.
    const struct {
        bool bPushable;
        uint32_t uiMessage;
    } states[kButtonNum] = {
        {unGetEnterableNum() > 0, kMsgNoEnterable},
        {cities && people, cities ? kMsgNoSovereign : kMsgNoCity},
        {unGetDeployableNum() > 0, kMsgNoDeployable},
        {unGetCancelableDeploymentNum() > 0, kMsgNoCancelable},
        {IsResetable(), kMsgNothingEntered},
    };
    for (int32_t k = 0; k < kButtonNum; ++k) {
        if (CQuorStrNarButton* button = m_apcButton[k]) {
            button->SetPushable(states[k].bPushable ? 1 : 0);
            button->SetDisableMsg(states[k].bPushable ? "" : CreateMessage(CMsgArgs(states[k].uiMessage)));
        }
    }
    DrawSummary();
}

void CNewBushouManageDlg::SetAnime(uint32_t duration)
{
    // The length is capped at 250 ms: 500 becomes 250, 100 stays 100.
    m_Fade.Init(0, 255, static_cast<int32_t>(duration < 250 ? duration : 250));
    m_Fade.StartAnime();
    // Applied at once, so the buttons are not drawn opaque before the first Update.
    SetAnimeAlpha(0);
}

// Only the buttons and their plates fade; panels, rows, faces, date and map are there from the
// start.
void CNewBushouManageDlg::SetAnimeAlpha(int32_t alpha)
{
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetAlpha(static_cast<uint8_t>(alpha));
        }
    }
    for (CImageSprite* plate : m_apcPlate) {
        newgame_parts::Alpha(plate, alpha);
    }
}

void CNewBushouManageDlg::UpdateAnime()
{
    // The value is applied after the step, so the step that ends the fade still writes its last
    // alpha.
    if (m_Fade.IsAnime()) {
        m_Fade.Update();
        SetAnimeAlpha(m_Fade.m_nValue);
    }
}

bool CNewBushouManageDlg::IsAnime() const { return m_Fade.IsAnime(); }

void CNewBushouManageDlg::Update(float seconds)
{
    UpdateAnime();
    // While a choice stands, EnterDecideButton is called again on each update, but not before the
    // fade has ended.
    if (m_nChoice != kNoChoice && !IsAnime()) {
        EnterDecideButton();
    }
    CStartupBaseDialog::Update(seconds);
}

void CNewBushouManageDlg::SetVisible(int32_t visible)
{
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetEnable(visible);
        }
    }
    for (CQuorStrNarButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(visible);
        }
    }
    for (CImageSprite* sprite : {m_apcPanel[0], m_apcPanel[1]}) {
        newgame_parts::Show(sprite, visible);
    }
    for (CImageSprite* sprite : m_apcPlate) {
        newgame_parts::Show(sprite, visible);
    }
    // This shows all four face slots, even those without a sovereign. The UpdateUI call at the end
    // hides the empty ones again.
    for (CImageSprite* sprite : m_apcFace) {
        newgame_parts::Show(sprite, visible);
    }
    newgame_parts::Show(m_pcDate, visible);
    if (m_pcMap != nullptr) {
        m_pcMap->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
    // Must follow the base class's SetVisible: UpdateUI asks isVisible and would otherwise return
    // early when the dialog is being shown.
    UpdateUI();
}

// Decides without touching m_nChoice. With kNoChoice still set from Open, the driver reaches its
// default case and returns 1, so the new game goes on.
int32_t CNewBushouManageDlg::on_ru_up(EVENT_DATA* /*event*/)
{
    PlaySE(kSeDecide);
    EnterDecideButton();
    return 1;
}

void CNewBushouManageDlg::EventHandle(SEventRecord& record)
{
    // Events of type 9 stop here and do not reach the base class.
    if (record.nType == 9) {
        return;
    }
    if (record.nType == SEventRecord::kTypePush && !IsAnime()) {
        for (int32_t k = 0; k < kButtonNum; ++k) {
            CQuorStrNarButton* button = m_apcButton[k];
            // A greyed button does not match, so its push goes on to the base class, as does any
            // push during the fade.
            if (button != nullptr && button->isPushable() && button->uiGetId() == record.uiId) {
                m_nChoice = k;
                EnterDecideButton();
                return;
            }
        }
    }
    // The fade silences only the sound; the event itself is passed on in either case.
    if (record.nType == 3 && !IsAnime()) {
        PlaySE(kSeCancel);
    }
    CStartupBaseDialog::EventHandle(record);
}

bool CNewBushouManageDlg::bAddToManager()
{
    // The base view under the dialog, with the rows, buttons and map under it.
    AddContentView(nullptr);
    // The buttons and the map were handed to AddView when they were made; the sprites and the date
    // are registered here one by one.
    for (CImageSprite* sprite : {m_apcPanel[0], m_apcPanel[1], m_apcPlate[0], m_apcPlate[1], m_apcPlate[2],
                                 m_apcPlate[3], m_apcPlate[4], m_apcFace[0], m_apcFace[1], m_apcFace[2], m_apcFace[3]}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    if (m_pcDate != nullptr) {
        m_pcDate->bAddToManager();
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CNewBushouManageDlg::bRemoveFromManager()
{
    // The views have to go on every closing, because the Create methods called by the next Open
    // overwrite the member pointers without looking at them.
    DeleteViews();
    DeleteButton();
    return CStartupBaseDialog::bRemoveFromManager();
}

namespace STARTUP_UTIL {

int32_t ManageNewBushou(ovra::IMemoryAllocator* allocator, int32_t /*backwards*/, CWindow* parent)
{
    // With no candidate there is nothing to manage, so the caller is told to go on without the
    // screen being shown.
    if (unGetEnterNewBushouCandidateNum() == 0) {
        return 1;
    }
    ovra::IMemoryAllocator* heap = pWidgetAllocator(allocator);
    SQuorDialogParam param = RegistryDialogParam(heap);
    CNewBushouManageDlg dialog;
    dialog.Initialize(param);
    const auto ask = [parent](uint32_t message) { return bAskHidden(message, parent); };
    for (;;) {
        const int32_t decided = dialog.DoModal(parent);
        // The program's end has begun: every run ends at once, so nothing is asked and nothing kept.
        if (CheckExitGame()) {
            ResetNewBushouAndNewForce();
            ResetLists();
            return 0;
        }
        if (decided != 0) {
            // Cases 0 to 4 are the button indexes. The default case is kNoChoice, a decision made
            // without a command, which keeps all that was entered and leaves with 1.
            switch (dialog.nGetChoice()) {
            case 0: EnterNewBushou(heap, parent); break;
            case 1: ManageNewForce(heap, parent); break;
            case 2: DeployNewBushou(heap, parent); break;
            case 3: UndeployNewBushou(heap, parent); break;
            case 4:
                if (ask(kMsgStartOver)) {
                    ResetNewBushouAndNewForce();
                }
                break;
            default: ResetLists(); return 1;
            }
            // ResetLists runs after each command and before each return from the loop; only a
            // refused leave question goes round without it.
            ResetLists();
            continue;
        }
        // Reached when the dialog was cancelled. The question is asked only if something has
        // entered; "no" opens the screen again, while "yes", or nothing to lose, resets everything
        // and returns 0.
        if (IsResetable() && !ask(kMsgLeave)) {
            continue;
        }
        ResetNewBushouAndNewForce();
        ResetLists();
        return 0;
    }
}

}  // namespace STARTUP_UTIL
