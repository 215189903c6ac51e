// The card acquisition dialog: the title with the stage's name and rank stars, the four direction
// tiles and their prompt, the presentation of the drawn cards, and the timed states from the chosen
// direction to the opened cards.
#include "modes/campaign/campaign_card_get_cmd_dialog.h"

#include <algorithm>

#include "core/memory/memory_allocator.h"
#include "gamedata/campaign_stage.h"
#include "gamedata/game_data.h"
#include "gamedata/record_table.h"
#include "modes/campaign/campaign_data_util.h"
#include "modes/campaign/campaign_sprites.h"
#include "platform/kernel/os_time.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/system_manager.h"
#include "ui/framework/window_system.h"
#include "ui/panes/card_get_direction_view.h"
#include "ui/panes/pane_parts.h"
#include "ui/panes/pane_sprite_loops.h"
#include "ui/widgets/group_button.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"

namespace campaign_card_get_cmd_dialog_impl {

constexpr E_DLGCAPTION kCaption = static_cast<E_DLGCAPTION>(153);
constexpr EHelpId kHelp = static_cast<EHelpId>(389);
// The decide button's kind: its label and sound.
constexpr CQuorDialog::E_DECIDEBTN kDecideKind = static_cast<CQuorDialog::E_DECIDEBTN>(6);
// Open loads these part groups in this order and Close releases them in the reverse order, so a
// group added here is handled in both places.
constexpr int32_t kaGroup[] = {95, 325, 93, 336, 68};
// The position in this list is the direction's number: tile i shows part kaDirectionPart[i],
// stands at rgGetDirection(i) and is what m_nChosen holds once it is chosen.
constexpr int32_t kaDirectionPart[CCampaignCardGetCmdDialog::kDirectionNum] = {5842, 5845, 5841, 5844};
constexpr int32_t kCentrePart = 5843;
constexpr uint32_t kMsgKeyGuideChoose = CCampaignCardGetCmdDialog::kKeyGuideChoose;
constexpr uint32_t kMsgKeyGuideCards = CCampaignCardGetCmdDialog::kKeyGuideCards;
constexpr int32_t kStarPart = 5817;
constexpr int32_t kStarFramePart = 5818;
constexpr CREGION kCentre = CCampaignCardGetCmdDialog::kCentre;
constexpr CREGION kTitlePlate{302, 13, 420, 44};
constexpr int32_t kTitlePartFirst = 1390;
constexpr int32_t kTitlePartLast = 1398;
// The difficulty row under the title, "難易度" on the left and the stars to its right: the caption's
// plate (its slot and the 10-wide end part) ends at 100, clear of the star frame at 496 (109 into the
// row); at 96 wide the plate's end lay under the frame's left edge.
const pane_parts::SRow kDifficultyRow = {nullptr,
                                         "\x93\xef\x88\xd5\x93\x78",
                                         {387, 65, 250, 36},
                                         {10, 80, TEXT_LOCATE_LEFT, 0, 0, TEXT_LOCATE_LEFT, CParamView2::kStyleAltPlate}};
// "仲間となる武将を探す方角を選んでください"
constexpr const char* kPrompt =
    "\x92\x87\x8a\xd4\x82\xc6\x82\xc8\x82\xe9\x95\x90\x8f\xab\x82\xf0\x92\x54\x82\xb7\x95\xfb\x8a\x70\x82\xf0"
    "\x91\x49\x82\xf1\x82\xc5\x82\xad\x82\xbe\x82\xb3\x82\xa2";
// A state of the card view, not of this dialog: Update compares it with m_pcView->nGetState()
// while the dialog itself is in state 9.
constexpr int32_t kCardsOpenState = 8;

uint32_t uiNow() { return uiOSGetTimeMs32(); }

CREGION rgDirection(int32_t i) { return CCampaignCardGetCmdDialog::rgGetDirection(i); }

// The bottom plate: the decide button centred across the dialog at this height.
constexpr int32_t kBottomPlateY = 425;

// Integer interpolation with t held to 0..span, so a late frame lands exactly on the end value
// instead of passing it. Fading 255 to 0 over 165 ms, t = 82 gives 255 + (-255 * 82) / 165 = 255 -
// 126 = 129, and t = 400 gives 0. span must not be 0, as it is the divisor.
int32_t nLinear(int32_t from, int32_t to, int32_t t, int32_t span)
{
    const int32_t c = std::clamp(t, 0, span);
    return from + (to - from) * c / span;
}

}  // namespace campaign_card_get_cmd_dialog_impl

using namespace campaign_card_get_cmd_dialog_impl;

// Closes a dialog that is destroyed while still open. Close clears m_bOpened, so one that was
// already closed is not torn down twice. The call names its class because virtual dispatch no
// longer reaches a derived class from here.
CCampaignCardGetCmdDialog::~CCampaignCardGetCmdDialog()
{
    if (m_bOpened) {
        CCampaignCardGetCmdDialog::Close();
    }
}

// The dialog lives on this stack frame for as long as DoModal runs, and the drawn cards are copied
// into it. Without a window system nothing is shown and the result is false, the same answer as
// for a dialog that did not end with its decide.
bool CCampaignCardGetCmdDialog::bRun(ovra::IMemoryAllocator* heap, ovra::IMemoryAllocator* /*workHeap*/,
                                     const SStrategyCampaignCardGetCmdParam& param)
{
    if (g_SystemManager.pGetWindowSystem() == nullptr) {
        return false;
    }
    CCampaignCardGetCmdDialog dialog;
    SQuorDialogParam frame = MakeFrame(heap);
    dialog.Initialize(frame);
    dialog.m_dwButtonFlags |= CQuorDialog::kDecide;
    dialog.m_eDecideKind = kDecideKind;
    dialog.m_eHelpId = kHelp;
    // The cards and the stage must be in place before the dialog opens, because CreateParts reads
    // m_Param to build the title, the stars and the card view.
    dialog.SetParam(param);
    return dialog.DoModal(nullptr) != 0;
}

SQuorDialogParam CCampaignCardGetCmdDialog::MakeFrame(ovra::IMemoryAllocator* heap)
{
    SQuorDialogParam frame;
    frame.pAllocator = CAMPAIGN_DATA_UTIL::pOrSystemAllocator(heap);
    frame.rgRequest = CREGION(0, 0, 1024, 488);
    frame.uiPriority = 0x50000;
    frame.uiDialogId = 0x400;
    frame.eCaption = kCaption;
    // The x offset centres the button in the 1,024 wide frame: half of what is left after the
    // button's own width.
    frame.ptDecideOffset = CNPOINT((frame.rgRequest.width - CQuorDialog::kButtonWidth) / 2, kBottomPlateY);
    return frame;
}

// Counts the star sprites that exist. CreateParts makes one for each filled star and leaves the
// other entries null, so this is the number of filled stars.
int32_t CCampaignCardGetCmdDialog::nGetStarsShown() const
{
    int32_t n = 0;
    for (const CImageSprite* star : m_apcStar) {
        n += star != nullptr ? 1 : 0;
    }
    return n;
}

// Builds the dialog in a fixed order: the part groups first, since the tile pictures are composed
// from them, then the base and the buttons, then the parts. Only after that can the pad links, the
// focus and the key guide refer to existing views. It ends in state 0, where the dialog waits for
// a direction.
void CCampaignCardGetCmdDialog::Open()
{
    for (const int32_t group : kaGroup) {
        LoadDialogParts(group, 1);
    }
    CreateBase();
    CreateButton();
    CreateParts();
    CStrategyBaseCmdDialog2::Open();
    m_bOpened = true;
    UpdateAll();
    CView* decide = pcGetDecide();
    for (int32_t i = 0; i < kDirectionNum; ++i) {
        // The tiles form a ring: the one before tile 0 is tile 3 and the one after tile 3 is tile
        // 0. kDirectionNum is added before the modulo so that i = 0 gives 3 rather than -1.
        AddPadInfo(m_apcDirection[i], decide, decide, m_apcDirection[(i + kDirectionNum - 1) % kDirectionNum],
                   m_apcDirection[(i + 1) % kDirectionNum], 0, 0, 0, 0, 0);
    }
    if (decide != nullptr) {
        AddPadInfo(decide, m_apcDirection[0], m_apcDirection[0], nullptr, nullptr, 0, 0, 0, 0, 0);
        // The decide button stays locked until a tile is selected; EventHandle unlocks it. Giving
        // tile 0 the focus below does not set m_nChosen, which is still -1 here.
        pcGetDecide()->SetPushable(0);
    }
    if (m_apcDirection[0] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcDirection[0], 0);
    }
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
        bar->SetKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuideChoose)));
    }
    StartState(0);
    input_script::ReachPoint(input_script::kPointDirections);
}

// Builds the tiles, then the title, texts and stars, and last the card view. Without an allocator
// or a parent view nothing is made, and without the stage's record only the tiles are. Members
// that were not made stay null, and the animation steps and Update check for that: with no card
// view, states 7 and 9 finish without it.
void CCampaignCardGetCmdDialog::CreateParts()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    CField* parent = pcGetDialogView();
    const CCampaignStage* stage = pcBound(g_GameData.cGetCampaignStageElement()->pcGetCampaignStage(m_Param.eStage));
    if (allocator == nullptr || parent == nullptr) {
        return;
    }
    const uint32_t priority = rGetParam().uiPriority + 1;
    // The four tiles are one radio group over the whole dialog: the chosen tile is its selection.
    m_pcGroup = pNewWidgetObject<CGroupButton>(allocator);
    if (m_pcGroup != nullptr) {
        m_pcGroup->Create(priority, CREGION(0, 0, 1024, 488), kDirectionNum, GBMODE_RADIO, parent, allocator);
        pcGetDialogView()->AddView(m_pcGroup);
    }
    // Without a group the tiles hang directly on the dialog's view, so they are still created and
    // shown.
    CView* owner = m_pcGroup != nullptr ? static_cast<CView*>(m_pcGroup) : pcGetDialogView();
    for (int32_t i = 0; i < kDirectionNum; ++i) {
        auto* button = pNewWidgetObject<CQuorNarButton>(allocator);
        if (button == nullptr) {
            continue;
        }
        // The focused tile shows the button's pulsing highlight over its picture (a cursor frame would
        // stand over the picture itself).
        button->Create(kButtonIdFirst + static_cast<uint32_t>(i), priority + 1, rgDirection(i), owner, allocator);
        button->SetViewFlag(CView::kFlagPixelHit, true);
        // The tile's picture, composed once while its group is held, for every state.
        m_apcTile[i] = campaign_sprites::pMakePartSurface(allocator, rgDirection(i).width, rgDirection(i).height,
                                                          kaDirectionPart[i], 0);
        // One surface serves all the button states, so the tile's picture does not change with its
        // state. m_apcTile keeps the pointer because DeleteParts has to clear it.
        if (m_apcTile[i] != nullptr) {
            for (int32_t state = 0; state < BTN_STATE_COUNT; ++state) {
                button->MakeButtonSurface(static_cast<EButtonState>(state), m_apcTile[i], nullptr);
            }
        }
        // A tile that the group does not take is added to the owner view instead, so it still
        // belongs to a parent.
        if (m_pcGroup == nullptr || !m_pcGroup->AddButton(button)) {
            owner->AddView(button);
        }
        m_apcDirection[i] = button;
    }
    // Everything below needs the stage's name or grade or goes with them, so the method stops here
    // without a record.
    if (stage == nullptr) {
        return;
    }
    m_pcTitle = campaign_sprites::pMakePartSprite(parent, allocator, kTitlePlate, priority, kTitlePartFirst,
                                                  kTitlePartLast);
    m_pcDifficulty = pane_parts::pcMakeRow(allocator, parent, kDifficultyRow, rGetParam().uiDialogId + 6, priority);
    if (m_pcDifficulty != nullptr) {
        pcGetDialogView()->AddView(m_pcDifficulty);
        m_pcDifficulty->bAddToManager();
        m_pcDifficulty->SetVisible(1);
    }
    m_pcCentre = campaign_sprites::pMakePartSprite(parent, allocator, kCentre, priority + 2, kCentrePart);
    if (m_pcCentre != nullptr) {
        // The picture is created invisible, at the place the chosen tile will move to.
        // bUpdateWayAnime3 fades it in there and bUpdateCardGetAnime fades it out again.
        m_pcCentre->SetAlpha(0);
    }
    m_pcPrompt = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(62, 108, 900, 36), priority, 667, 675);
    m_pcPromptText = campaign_sprites::pMakeText(parent, allocator, CREGION(312, 116, 400, 20), priority + 1);
    campaign_sprites::DrawText(m_pcPromptText, kPrompt, 1, 0);
    m_pcStageName = campaign_sprites::pMakeText(parent, allocator, CREGION(416, 23, 192, 24), priority + 1);
    campaign_sprites::DrawText(m_pcStageName, stage->strGetName(), 1, 6);
    m_pcStarFrame = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(496, 73, 100, 20), priority + 1,
                                                      kStarFramePart);
    // Stage 0 shows no stars whatever its grade. For the others the clamp keeps the grade within
    // the five entries of m_apcStar. Grade 3 puts stars at x = 496, 516 and 536, and the 100 wide
    // frame has room for five of 20.
    const int32_t stars = m_Param.eStage == 0 ? 0 : std::clamp(stage->nGetGrade(), 0, kStarNum);
    for (int32_t k = 0; k < stars; ++k) {
        m_apcStar[k] = campaign_sprites::pMakePartSprite(parent, allocator, CREGION(496 + 20 * k, 73, 20, 20),
                                                         priority + 2, kStarPart);
    }
    // Stars beyond the stage's grade are null in this list, as is any sprite that could not be
    // made, hence the check.
    for (CImageSprite* sprite : {m_pcTitle, m_pcCentre, m_pcPrompt, m_pcStarFrame, m_apcStar[0], m_apcStar[1],
                                 m_apcStar[2], m_apcStar[3], m_apcStar[4]}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    for (CFontSprite* text : {m_pcPromptText, m_pcStageName}) {
        if (text != nullptr) {
            text->bAddToManager();
        }
    }
    m_pcView = pNewWidgetObject<CCardGetDirectionView>(allocator);
    if (m_pcView != nullptr) {
        SCardGetDirectionViewParam view;
        view.nCount = m_Param.nCount;
        view.nOnline = m_Param.nMode;
        for (int32_t i = 0; i < SCardGetDirectionViewParam::kCardMax; ++i) {
            view.anCard[i] = m_Param.aePerson[i];
        }
        view.uiId = rGetParam().uiDialogId + 5;
        view.rgRegion = CREGION(0, 0, 1024, 488);
        view.uiPriority = rGetParam().uiPriority + 16;
        view.pcParent = parent;
        // The presentation's own decide stands over the dialog's, in the dialog view's own places.
        const CREGION decide = rgGetDecideButtonBase();
        const CREGION& inner = parent->rcGetArea();
        // The button's place is given in the dialog's coordinates, while the card view needs it
        // relative to the parent's area. The origin of that area is therefore subtracted: a button
        // at x = 440 in an area that begins at 8 goes to 432.
        view.rgDecide = CREGION(decide.x - inner.x, decide.y - inner.y, decide.width, decide.height);
        view.pAllocator = allocator;
        m_pcView->Create(view);
    }
}

// Takes down what CreateParts made, with the card view first. It copes with a partly built dialog,
// since members that were never made are null.
void CCampaignCardGetCmdDialog::DeleteParts()
{
    ovra::IMemoryAllocator* allocator = pGetParamAllocator();
    DeleteWidgetObject(m_pcView, allocator);
    campaign_sprites::Drop(m_pcCentre, allocator);
    campaign_sprites::Drop(m_pcPrompt, allocator);
    campaign_sprites::Drop(m_pcPromptText, allocator);
    campaign_sprites::Drop(m_pcStageName, allocator);
    campaign_sprites::Drop(m_pcTitle, allocator);
    campaign_sprites::Drop(m_pcStarFrame, allocator);
    for (CImageSprite*& star : m_apcStar) {
        campaign_sprites::Drop(star, allocator);
    }
    newgame_parts::DropView(m_pcDifficulty, allocator);
    m_pcDifficulty = nullptr;
    for (int32_t i = 0; i < kDirectionNum; ++i) {
        if (m_pcGroup != nullptr && m_apcDirection[i] != nullptr) {
            // A tile leaves the group before it is destroyed, so the group never holds a pointer
            // to a dead button. For the same reason the group itself goes last, and each tile's
            // surface is cleared only after the button that showed it is gone.
            m_pcGroup->DelButton(m_apcDirection[i]);
        }
        newgame_parts::DropView(m_apcDirection[i], allocator);
        m_apcDirection[i] = nullptr;
        if (m_apcTile[i] != nullptr) {
            m_apcTile[i]->Clear();
            m_apcTile[i] = nullptr;
        }
    }
    newgame_parts::DropView(m_pcGroup, allocator);
    m_pcGroup = nullptr;
}

// Undoes Open from the inside out. The parts go before the groups their pictures came from, and
// the groups are released in reverse order: 68, 336, 93, 325, 95. m_bOpened is cleared first so
// that the destructor does not close the dialog again.
void CCampaignCardGetCmdDialog::Close()
{
    m_bOpened = false;
    DeleteParts();
    DeleteButton();
    CStrategyBaseCmdDialog2::Close();
    ReleaseFocus();
    // The index is signed so that the loop can end at -1; the unsigned result of std::size would
    // wrap past 0.
    for (int32_t i = static_cast<int32_t>(std::size(kaGroup)) - 1; i >= 0; --i) {
        LoadDialogParts(kaGroup[i], 0);
    }
}

void CCampaignCardGetCmdDialog::EventHandle(SEventRecord& record)
{
    // The tiles' group sees every event first; its selection is the chosen direction (taken while one
    // is still to be chosen: the presentation keeps the tile it started with). The pad reaches the
    // decide button from every tile.
    if (m_pcGroup != nullptr) {
        m_pcGroup->EventHandle(record);
        const CButton* selected = m_pcGroup->pcGetSelected();
        const auto* at = std::find(std::begin(m_apcDirection), std::end(m_apcDirection), selected);
        // The null test matters: a tile that could not be created leaves a null entry in
        // m_apcDirection, and an empty selection would match it. For a real selection the distance
        // from the start of the array is the direction, so the third tile gives 2.
        if (selected != nullptr && at != std::end(m_apcDirection)) {
            if (m_nState == 0) {
                m_nChosen = static_cast<int32_t>(at - std::begin(m_apcDirection));
            }
            if (pcGetDecide() != nullptr) {
                pcGetDecide()->SetPushable(1);
            }
        }
    }
    CStrategyBaseCmdDialog2::EventHandle(record);
}

// The decide has two meanings. In state 0, with a tile chosen, it starts the presentation; in
// state 10 it goes to the base class and ends the dialog. In the states between it does nothing,
// so a press cannot cut the presentation short.
void CCampaignCardGetCmdDialog::EnterDecideButton()
{
    if (m_nState == 0 && m_nChosen >= 0) {
        StartState(1);
        g_WindowSystem.SetFocusView(nullptr, 0);
    } else if (m_nState == 10) {
        CStrategyBaseCmdDialog2::EnterDecideButton();
    }
}

// State and start time change together because each timed step measures from the start of its
// state. Setting m_nState alone would leave the old time standing, and the next step could end at
// once.
void CCampaignCardGetCmdDialog::StartState(int32_t state)
{
    m_nState = state;
    m_uiStateStart = uiNow();
}

// Unsigned subtraction stays right when the millisecond clock wraps: a start of 0xFFFFFFF0 and a
// current time of 0x10 give 32 ms.
uint32_t CCampaignCardGetCmdDialog::uiElapsed() const { return uiNow() - m_uiStateStart; }

// State 1: hides the prompt and fades out the three tiles that were not chosen. It runs on each
// Update and computes the alpha from the elapsed time, so its speed does not depend on the frame
// rate. True once 165 ms have passed.
bool CCampaignCardGetCmdDialog::bUpdateWayAnime()
{
    if (m_nChosen < 0) {
        return true;
    }
    if (m_pcPrompt != nullptr) {
        m_pcPrompt->SetVisible(0);
    }
    if (m_pcPromptText != nullptr) {
        m_pcPromptText->SetVisible(0);
    }
    const int32_t t = static_cast<int32_t>(uiElapsed());
    const auto alpha = static_cast<uint8_t>(nLinear(255, 0, t, kFadeMs));
    for (int32_t i = 0; i < kDirectionNum; ++i) {
        if (i != m_nChosen && m_apcDirection[i] != nullptr) {
            m_apcDirection[i]->SetAlpha(alpha);
        }
    }
    return t >= kFadeMs;
}

// State 3: slides the chosen tile to the centre at its own size. The position is computed from the
// tile's original place each time, so rounding does not add up. For tile 0 at 82 ms, x = 67 + 345
// * 82 / 165 = 238 and y = 149 - 8 = 141; from 165 ms on it stands at 412, 132.
bool CCampaignCardGetCmdDialog::bUpdateWayAnime2()
{
    if (m_nChosen < 0) {
        return true;
    }
    const int32_t t = static_cast<int32_t>(uiElapsed());
    const CREGION from = rgDirection(m_nChosen);
    const CREGION at(nLinear(from.x, kCentre.x, t, kFadeMs), nLinear(from.y, kCentre.y, t, kFadeMs), from.width,
                     from.height);
    if (m_apcDirection[m_nChosen] != nullptr) {
        m_apcDirection[m_nChosen]->SetArea(at);
    }
    return t >= kFadeMs;
}

// State 5: fades the centre picture in where the chosen tile now stands; at 77 of 231 ms its alpha
// is 85. Without the picture the time still runs, so the sequence keeps its pace.
bool CCampaignCardGetCmdDialog::bUpdateWayAnime3()
{
    const int32_t t = static_cast<int32_t>(uiElapsed());
    if (m_pcCentre != nullptr) {
        m_pcCentre->SetAlpha(static_cast<uint8_t>(nLinear(0, 255, t, kPictureMs)));
    }
    return t >= kPictureMs;
}

// State 7: the picture and the chosen tile grow together to one and a half times their size while
// fading out, and the cards are set meanwhile.
bool CCampaignCardGetCmdDialog::bUpdateCardGetAnime()
{
    const int32_t t = static_cast<int32_t>(uiElapsed());
    const auto alpha = static_cast<uint8_t>(nLinear(255, 0, t, kPictureMs));
    const int32_t w = nLinear(kCentre.width, kCentre.width * 3 / 2, t, kPictureMs);
    const int32_t h = nLinear(kCentre.height, kCentre.height * 3 / 2, t, kPictureMs);
    // 512, 262 is the middle of kCentre (412 + 100, 132 + 130), so the growth is even on all
    // sides. At 77 of 231 ms the size is 233 x 303 at 396, 111; at the end it is 300 x 390 at 362,
    // 67.
    const CREGION grown(512 - w / 2, 262 - h / 2, w, h);
    if (m_pcCentre != nullptr) {
        m_pcCentre->SetAlpha(alpha);
        m_pcCentre->SetArea(grown);
    }
    if (CQuorNarButton* chosen = m_nChosen >= 0 ? m_apcDirection[m_nChosen] : nullptr) {
        chosen->SetAlpha(alpha);
        chosen->SetArea(grown);
    }
    // Setting the cards may take several calls. The flag records the finish so that bUpdateCardSet
    // is not called again while the fade is still running. The step ends only when both the cards
    // and the fade are done.
    if (!m_bSetDone) {
        m_bSetDone = m_pcView == nullptr || m_pcView->bUpdateCardSet();
    }
    return m_bSetDone && t >= kPictureMs;
}

// Drives the presentation: 1 fades the other tiles, 2 waits, 3 moves the chosen one, 4 waits and
// plays the sound, 5 shows the picture, 6 waits, 7 fades it out and sets the cards, 9 opens them,
// 10 ends. A call advances at most one state and restarts the clock, so a long frame skips no
// step. Reaching state 9 takes at least 5 * 165 + 2 * 231 = 1,287 ms.
void CCampaignCardGetCmdDialog::Update(float seconds)
{
    CStrategyBaseCmdDialog2::Update(seconds);
    switch (m_nState) {
    case 1:
        if (bUpdateWayAnime()) {
            StartState(2);
        }
        break;
    case 2:
    case 6:
        if (uiElapsed() >= static_cast<uint32_t>(kFadeMs)) {
            // Both pauses simply lead on to the next number: 2 to 3 and 6 to 7.
            StartState(m_nState + 1);
        }
        break;
    case 3:
        if (bUpdateWayAnime2()) {
            StartState(4);
        }
        break;
    case 4:
        if (uiElapsed() >= static_cast<uint32_t>(kFadeMs)) {
            // The state changes in the same call, so the sound plays once.
            sndmgrPlaySE(static_cast<eSE_ID>(kSeFound), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
            StartState(5);
        }
        break;
    case 5:
        if (bUpdateWayAnime3()) {
            StartState(6);
        }
        break;
    case 7:
        if (bUpdateCardGetAnime()) {
            // The sequence goes from 7 straight to 9; this dialog has no state 8.
            StartState(9);
        }
        break;
    case 9:
        // m_bKeyGuide lets the guide line be replaced once only, although this state runs for many
        // frames.
        if (m_bKeyGuide == 0 && m_pcView != nullptr && m_pcView->nGetState() >= kCardsOpenState) {
            m_bKeyGuide = 1;
            if (COneNarrationViewManager* bar = pGetOneNarrationViewManager()) {
                bar->SetKeyGuide(CreateMessage(CMsgArgs(kMsgKeyGuideCards)));
            }
        }
        if (m_pcView == nullptr || m_pcView->bUpdateCardOpen()) {
            // State 10 has to be set before the decide is entered, because EnterDecideButton
            // passes it to the base class only in that state. This is how the dialog closes
            // without a press of its own button.
            StartState(10);
            EnterDecideButton();
        }
        break;
    default:
        break;
    }
}
