// The home scene: building the record card, the rows, the results and the deck slots from the
// player's data, the five buttons with their bars, the notices given on entry, and the buttons'
// actions that move the mode's history.
#include "online/scenes/online_scene_user_view.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/net_card.h"
#include "gamedata/net_config.h"
#include "gamedata/net_user.h"
#include "online/core/cafe_net.h"
#include "online/core/net_card_requests.h"
#include "online/core/net_collab.h"
#include "online/core/net_record_card.h"
#include "online/core/net_srv_data.h"
#include "online/core/net_util.h"
#include "online/core/quor_net.h"
#include "online/core/srv_data_request.h"
#include "online/scenes/connect_anime.h"
#include "online/scenes/online_main_manager.h"
#include "online/scenes/online_record_texts.h"
#include "online/scenes/online_run_answers.h"
#include "online/scenes/online_scene_ranking_view.h"
#include "online/scenes/online_scene_user_deck_view.h"
#include "online/scenes/online_sub_command_button.h"
#include "online/scenes/online_sub_command_window.h"
#include "online/scenes/online_tutorial.h"
#include "shell/game_system.h"
#include "shell/game_system_save.h"
#include "shell/screen_fade.h"
#include "sound/sound_manager.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/mes_win.h"
#include "text/narration.h"
#include "text/one_narration_view_manager.h"
#include "text/yes_no_narration.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_screen_effect.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_sprite_screen.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_user {

using namespace online_record_texts;

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;

// Scene ids the home pushes or looks back at.
constexpr int32_t kSceneUser = 1;
constexpr int32_t kSceneCustomize = 4;
constexpr int32_t kSceneHistoryList = 6;
constexpr int32_t kSceneDeckEdit = 7;
constexpr int32_t kSceneCardList = 8;
constexpr int32_t kSceneSecretPlan = 9;
constexpr int32_t kSceneCompose = 13;
constexpr int32_t kSceneCollection = 18;
constexpr int32_t kSceneRanking = 25;
constexpr int32_t kSceneMatchMenu = 34;
constexpr int32_t kSceneGetCard = 37;

// Messages.
constexpr int32_t kMesKeyGuideOwn = 7203;
constexpr int32_t kMesKeyGuideOther = 7116;
constexpr int32_t kMesNoHistory = 6772;
constexpr int32_t kMesStorageClosed = 7300;
constexpr int32_t kMesLeave = 6778;
constexpr int32_t kMesLeaveUnsaved = 6779;
constexpr int32_t kMesNothingToSave = 6775;
constexpr int32_t kMesSaveQuestion = 6776;
constexpr int32_t kMesSaving = 6777;
constexpr int32_t kMesEarlyBonus = 6789;
constexpr int32_t kMesCollabo = 7325;
constexpr int32_t kMesTutorialFirst = 7302;
constexpr int32_t kMesGetCard = 6781;
constexpr int32_t kMesNoDeckCard = 6671;
constexpr int32_t kMesOverCost = 6669;
constexpr int32_t kMesBattleNoCard = 6770;

constexpr int32_t kSeConfirm = 1;
constexpr int32_t kSeToggle = 2;
constexpr int32_t kSeEarlyBonus = 22;
constexpr uint32_t kFadePriority = 0x10000FFF;
constexpr uint32_t kFadeMs = 500;

constexpr CNPOINT kSceneSize{1024, 428};
const CREGION kSceneView(267, 22, 778, 324);

// The buttons: region, base part (the other home's card button has its own) and where they stand
// on the screen, left to right.
struct SButton {
    CREGION rg;
    int32_t nPart;
};
// Indexed by the button constants, not by screen position. The x values are 122 apart while each
// region is 136 wide, so neighbours overlap by 14; the bottom plate runs from 196 to 828, 4 beyond
// the outer buttons on either side.
const SButton kButton[COnlineSceneUserView::kButtons] = {
    {CREGION(322, 462, 136, 64), 1627}, {CREGION(566, 462, 136, 64), 1622}, {CREGION(688, 462, 136, 64), 1632},
    {CREGION(444, 462, 136, 64), 1637}, {CREGION(200, 462, 136, 64), 1642},
};
constexpr int32_t kOtherCardPart = 1617;
// Centres the lone card button on the screen of width 1024: 444 + 136 / 2 = 512, the same centre
// as kOtherBottomPlate with 436 + 152 / 2.
const CNPOINT kOtherCardButton(444, 462);
// Indices into kButton sorted by x: entry 4 stands at 200, 0 at 322, 3 at 444, 1 at 566 and 2 at
// 688. If a button is moved, this order must follow, or the pad will jump across the row.
constexpr int32_t kScreenOrder[COnlineSceneUserView::kButtons] = {4, 0, 3, 1, 2};

// The sub-commands: width, base part, the scene pushed.
struct SSubCommand {
    int32_t nWidth;
    int32_t nPart;
    int32_t nScene;
};
// The row number is what SelectSubCommand returns and what CardCommandEntry takes. Row 0 must stay
// the compose scene, since AnswerRunScript passes a plain 0 for it.
constexpr SSubCommand kCardCommands[4] = {{56, 1687, kSceneCompose},
                                          {120, 1691, kSceneCardList},
                                          {172, 1695, kSceneCollection},
                                          {172, 1699, kSceneCustomize}};
constexpr SSubCommand kInfoCommands[2] = {{104, 1707, kSceneHistoryList}, {56, 1711, kSceneSecretPlan}};
// These two are row numbers of kCardCommands and must move with their rows; the run script uses
// them to reach a scene without opening the bar.
constexpr int32_t kCollectionCommand = 2;
constexpr int32_t kCustomizeCommand = 3;
const CNPOINT kCardBarOffset(-316, -32);
const CNPOINT kInfoBarOffset(-46, -32);

// Parts and groups of the screen.
constexpr int32_t kTitlePlateGroup = 68;
constexpr int32_t kGaugeFillGroup = 112;
constexpr int32_t kGaugeFrameGroup = 113;
constexpr int32_t kResultStripGroup = 119;
constexpr int32_t kResultNumberGroup = 120;
constexpr int32_t kSpriteGroups[5] = {kTitlePlateGroup, kGaugeFillGroup, kGaugeFrameGroup, kResultStripGroup,
                                      kResultNumberGroup};
const CREGION kGaugeFrame(114, 354, 276, 24);
// Inset by 4 at either end of the frame, which runs from x 114 to 390 while the fill runs from 118
// to 386. Its width must equal kGaugeFillWidth, the full length that nGaugeWidth scales to.
const CREGION kGaugeFill(118, 354, 268, 24);
constexpr int32_t kGaugeFillWidth = 268;
const CREGION kTitlePlate(230, 0, 270, 36);
const CREGION kResultStrip(110, 144, 624, 52);
const CREGION kPlayPointText(392, 348, 90, 36);
const CREGION kPlayPointBox(0, 8, 90, 20);
const CREGION kNextTitleText(240, 0, 280, 36);
const CREGION kNextTitleBox(10, 8, 280, 36);
const CREGION kRecordCard(13, 22, 224, 312);
const CREGION kBottomPlate(196, 462, 632, 64);
const CREGION kOtherBottomPlate(436, 462, 152, 64);

// The rows: label, region, whether it is the scene's (not the scene view's), shown on the other
// home.
enum ERow : int32_t {
    ROW_PLAY_POINT = 0,
    ROW_DECK,
    ROW_BRAVE,
    ROW_RECORD,
    ROW_STREAK,
    ROW_LATEST,
    ROW_CARDS,
    ROW_CARDS_OBTAINED,
};
struct SRow {
    const char* pszLabel;
    CREGION rg;
    bool bScene;
    bool bOther;
};
// Rows stand in ERow order, as the same index picks the entry here and in m_apcRow. Some labels
// are split into two literals because a hex escape takes in every hex digit after it: a following
// E or A would otherwise be read as part of the byte.
const SRow kRow[COnlineSceneUserView::kRows] = {
    {"\x8ds\x93\xae\x97\xcd", CREGION(0, 348, 530, 36), false, false},                // play points
    {"\x95\xd2\x90\xa7", CREGION(0, 208, 120, 36), false, true},                      // deck
    {"\x97" "E\x96\xbc", CREGION(0, 0, 210, 36), false, true},                        // brave
    {"\x92\xca\x8eZ\x90\xac\x90\xd1", CREGION(0, 48, 480, 36), false, true},          // record
    {"\x8d\xc5\x91\xe5\x98" "A\x8f\x9f", CREGION(0, 96, 370, 36), false, true},       // best streak
    {"\x8d\xc5\x90V10\x90\xed", CREGION(0, 144, 120, 36), false, true},               // latest ten
    {"\x83J\x81[\x83h", CREGION(3, 337, 250, 36), true, true},                        // cards
    {"\x83J\x81[\x83h\x93\xfc\x8e\xe8", CREGION(3, 370, 250, 36), true, true},        // cards obtained
};
// Caption at the left; a value right-aligned in the rest (rows without a value have none).
constexpr CParamView2::SLayoutParam kLabelOnly{10, 110, 0, 0, 0, 0, 0};
// The brave row's value ends inside its row (210 wide), clear of the next-title plate at x 230.
constexpr CParamView2::SLayoutParam kLabelValue{10, 110, 0, 120, 80, 1, 0};
constexpr CParamView2::SLayoutParam kLabelWide{10, 120, 0, 130, 110, 1, 0};
// The record's three and the streaks' two appended texts, with dividing lines: a text before a divider
// ends 20 before the next begins, the gap the divider is drawn over.
constexpr CParamView2::SAppendLayoutParam kRecordAppend[3] = {{130, 100, 1, 0}, {250, 100, 1, 1}, {370, 110, 1, 1}};
constexpr CParamView2::SAppendLayoutParam kStreakAppend[2] = {{120, 100, 1, 0}, {240, 130, 1, 1}};

constexpr char kPlayPointFormat[] = "%d/%d";
// The result symbols "×", "○", "△", "－" and their font colours.
constexpr const char* kResultSymbol[4] = {"\x81~", "\x81\x9b", "\x81\xa2", "\x81|"};
constexpr int32_t kResultColour[4] = {72, 71, 73, 0};

constexpr int32_t kMaxNextTitle = 99999;

void PlaySe(int32_t id) { sndmgrPlaySE(static_cast<eSE_ID>(id), false, static_cast<eSE_CANCEL_TYPE>(3)); }

ESurfaceParts eHomePart(int32_t part) { return static_cast<ESurfaceParts>(part); }

// The sub-command records of a table, cleared and filled.
template <size_t N>
void FillSubCommands(const SSubCommand (&table)[N], _SOnlineSubCommandData (&out)[N])
{
    for (size_t i = 0; i < N; ++i) {
        std::memset(&out[i], 0, sizeof(out[i]));
        const int32_t p = table[i].nPart;
        out[i].nWidth = table[i].nWidth;
        // A command has four parts in a row but six image places, so the third and fourth are used
        // twice. Base part 1687 gives 1687, 1688, 1689, 1689, 1690, 1690.
        const int32_t images[6] = {p, p + 1, p + 2, p + 2, p + 3, p + 3};
        std::memcpy(out[i].anImage, images, sizeof(images));
        out[i].nEnable = 1;
    }
}

// The record card data of a user record (the first 44 bytes), made safe to draw.
_SNetRecordCardData SafeCard(const uint8_t* record)
{
    _SNetRecordCardData card;
    net_record_card::CopySafeRecordCard(record, &card);
    return card;
}

}  // namespace online_scene_user

using namespace online_scene_user;

COnlineSceneUserView::COnlineSceneUserView() = default;

COnlineSceneUserView::~COnlineSceneUserView() { DestroyAll(); }

// ---- what the home is about ----

uint32_t COnlineSceneUserView::uiAccountId() const { return static_cast<uint32_t>(rGetHistory().uiGetNpId()); }

// Compares the account in the current history entry with the player's own id, anew on each call.
// When the own id can't be read the answer is false, and the home then behaves as another
// player's, without saving, battle or deck button.
bool COnlineSceneUserView::isUser() const
{
    SceNpId own{};
    return bGetMyID(&own) && own.uiPrincipalId == uiAccountId();
}

// Non-zero once DoModal has found a pending card draw; the home then closes before its input loop
// starts.
int32_t COnlineSceneUserView::isSkip() const { return GetOnlineSceneUserFlag(ONLINE_SCENE_USER_FLAG_GET_CARD); }

ENetCard COnlineSceneUserView::eDeckCard(int32_t i) const
{
    // The two homes keep their data in separate records: Open requests pGetNetUser's for the own
    // home and pGetNetUser2's for another player's, and the same choice has to be made wherever a
    // record is read.
    return isUser() ? g_GameData.pGetNetUser()->eGetDeck(i) : g_GameData.pGetNetUser2()->eGetDeck(i);
}

void COnlineSceneUserView::DeckCost(int32_t& cards, int32_t& cost) const
{
    cards = 0;
    cost = 0;
    for (int32_t i = 0; i < kDeckSlots; ++i) {
        const ENetCard kind = eDeckCard(i);
        // Empty slots (-1) and kinds without a card record count neither as a card nor towards the
        // cost, so a deck of such slots gives 0 cards and cost 0.
        const CNetCard* card = static_cast<int32_t>(kind) >= 0 ? cGetNetCardElement()->pcGetNetCard(kind) : nullptr;
        if (card != nullptr) {
            ++cards;
            cost += card->nGetCost();
        }
    }
}

// ---- pure rules ----

int32_t COnlineSceneUserView::nDefaultButton(bool own, int32_t previousScene, bool getCardPending, bool battleEnabled)
{
    if (!own) {
        return BUTTON_CARD;
    }
    // Coming back from a scene puts the focus on the button that leads there: the deck edit (7)
    // gives the deck button, the history list (6) the information button. Scenes not named here
    // fall through to the battle rule at the end.
    switch (previousScene) {
    case kSceneCustomize:
    case kSceneCompose:
    case kSceneCollection:
    case kSceneCardList:
        return BUTTON_CARD;
    case kSceneHistoryList:
    case kSceneSecretPlan:
        return BUTTON_INFO;
    case kSceneDeckEdit:
        return BUTTON_DECK;
    case kSceneRanking:
        return BUTTON_RANKING;
    case kSceneGetCard:
        // With no draw pending any more the card button is chosen; with one still pending the case
        // breaks out to the battle rule.
        if (!getCardPending) {
            return BUTTON_CARD;
        }
        break;
    default:
        break;
    }
    // The focus must not start on a battle button that can't be pressed, so the deck button, where
    // the deck can be put right, takes its place.
    return battleEnabled ? BUTTON_BATTLE : BUTTON_DECK;
}

// Gives the symbol and colour of place k. With results {1, 0} and count 2, place 0 gets symbol 1
// in colour 71, place 1 symbol 0 in colour 72, and place 2 the dash in colour 0. A value above 2,
// a negative k or null results also give the dash, so the tables are never read outside their four
// entries.
const char* COnlineSceneUserView::strResultSymbol(int32_t k, const uint8_t* results, int32_t count, EFontColor* colour)
{
    int32_t r = 3;
    if (results != nullptr && k >= 0 && k < count && k < kResults) {
        r = results[k] > 2 ? 3 : results[k];
    }
    if (colour != nullptr) {
        *colour = static_cast<EFontColor>(kResultColour[r]);
    }
    return kResultSymbol[r];
}

int32_t COnlineSceneUserView::nBraveToNextTitle(int32_t brave)
{
    // Looks up the title of this brave value, takes the brave at which the one after it starts,
    // and subtracts. If that start were 1500, a brave of 1420 would give 80. A negative result
    // becomes 0 and a large one is held at 99999.
    const int32_t need = net_util::GetBrave(net_util::GetShougou(brave) + 1) - brave;
    return need < 0 ? 0 : (need > kMaxNextTitle ? kMaxNextTitle : need);
}

int32_t COnlineSceneUserView::nGaugeWidth(int32_t points, int32_t maximum)
{
    // The maximum is raised to at least 1 so the division can't be by zero, and the points are
    // held between 0 and that maximum. The product is taken first to keep the fraction: 5 of 10
    // gives 5 * 268 / 10 = 134, while 5 / 10 first would give 0.
    const int32_t m = maximum > 1 ? maximum : 1;
    const int32_t p = points < 0 ? 0 : (points > m ? m : points);
    return p * kGaugeFillWidth / m;
}

// ---- building ----

void COnlineSceneUserView::Open()
{
    // 1. The part group and the data.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 1);
    // Which home this is decides the data requested, the key guide, the caption and the help. A
    // failed read sets the error but building goes on; DoModal looks at the error after Open and
    // closes the finished scene in the usual way.
    const bool own = isUser();
    const bool read = own ? bRequestGetUserData(1) : bRequestGetUserData2(SceNpId{uiAccountId()}, 1);
    if (!read) {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
    }
    // 2. The view with its band.
    Create(kSceneSize, 1, 0);
    // 3. The children and the key guide.
    m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
    // Made ahead of the sprites, rows and deck slots because it is their parent. CreateDeck makes
    // no slots without it, while CreateRows falls back to the scene itself.
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority() + 1, kSceneView, this, pGetAllocator());
        AddView(m_pcSceneView);
    }
    CreateSprites();
    CreateRows();
    CreateDeck();
    CreateButtons();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetKeyGuide(pszMessage(own ? kMesKeyGuideOwn : kMesKeyGuideOther));
    }
    // 4. The data store.
    if (!bWaitNotifyCommunication()) {
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
    }
    // 5. The frame.
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(own ? COnlineMainManager::CAPTION_USER : COnlineMainManager::CAPTION_OTHER_USER, 0);
        const EHelpId help = static_cast<EHelpId>(own ? kOwnHelp : kOtherHelp);
        SetHelpID(help);
        manager->SetCurrentHelpId(help);
        manager->SetHelpButton(0);
        manager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                           COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
}

void COnlineSceneUserView::CreateSprites()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    const uint32_t q = uiGetPriority();
    CView* view = m_pcSceneView;
    // The five groups stay loaded while the part sprites below are made, and are released in
    // reverse order straight after. The bottom plate is made after the release, so it doesn't draw
    // on these groups.
    for (const int32_t group : kSpriteGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    m_pcGaugeFrame = newgame_parts::pMakePartSprite(view, a, kGaugeFrame, q + 2, 2204, 2206);
    m_pcGaugeFill = newgame_parts::pMakePartSprite(view, a, kGaugeFill, q + 3, 2202, 0);
    m_pcTitlePlate = newgame_parts::pMakePartSprite(view, a, kTitlePlate, q + 2, 667, 675);
    m_pcResultStrip = newgame_parts::pMakePartSprite(view, a, kResultStrip, q + 2, 2230, 2232);
    for (int32_t k = 0; k < kResults; ++k) {
        // Number and symbol share a centre in each column. For k = 3 the number starts at 310 and
        // is 40 wide, the symbol at 320 and 20 wide, so both are centred on 330.
        m_apcResultNumber[k] =
            newgame_parts::pMakePartSprite(view, a, CREGION(124 + 62 * k, 147, 40, 20), q + 3, 2233 + k, 0);
        m_apcResultText[k] = newgame_parts::pMakeText(view, a, CREGION(134 + 62 * k, 170, 20, 20), q + 4);
    }
    // The start index 4 is the last entry of kSpriteGroups. A group added to the array needs a
    // higher start here, or it would be loaded without being released.
    for (int32_t k = 4; k >= 0; --k) {
        LayoutHelper::LoadParts(static_cast<EG1T>(kSpriteGroups[k]), 0);
    }
    m_pcPlayPointText = newgame_parts::pMakeText(view, a, kPlayPointText, q + 4);
    m_pcNextTitleText = newgame_parts::pMakeText(view, a, kNextTitleText, q + 4);
    m_pcRecordCard = STARTUP_UTIL::pMakeSprite(this, a, CNPOINT(kRecordCard.x, kRecordCard.y),
                                               CNPOINT(kRecordCard.width, kRecordCard.height), q + 2);
    const bool own = isUser();
    m_pcBottomPlate = newgame_parts::pMakePartSprite(this, a, own ? kBottomPlate : kOtherBottomPlate, q + 2,
                                                     own ? 1765 : 1766, 0);
}

void COnlineSceneUserView::CreateRows()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows marked bScene are placed in the scene's own coordinates, below the record card; the
        // others use those of the scene view. The region in kRow is only right together with this
        // choice of parent.
        CView* parent = kRow[i].bScene || m_pcSceneView == nullptr ? static_cast<CView*>(this) : m_pcSceneView;
        // Just three rows have one right-hand value. The record and streak rows carry theirs in
        // the appended columns created below, and UpdateParamView fills them by the same column
        // numbers.
        const bool hasValue = i == ROW_BRAVE || i == ROW_CARDS || i == ROW_CARDS_OBTAINED;
        const CParamView2::SLayoutParam& layout =
            !hasValue ? kLabelOnly : (i == ROW_BRAVE ? kLabelValue : kLabelWide);
        m_apcRow[i] = newgame_parts::pMakeRow(parent, a, 0, uiGetPriority() + 8, kRow[i].rg, layout, kRow[i].pszLabel);
    }
    if (CParamView2* record = m_apcRow[ROW_RECORD]; record != nullptr) {
        record->CreateAppend(kRecordAppend, 3, 0);
        record->DrawKugiri();
    }
    if (CParamView2* streak = m_apcRow[ROW_STREAK]; streak != nullptr) {
        streak->CreateAppend(kStreakAppend, 2, 0);
        streak->DrawKugiri();
    }
}

void COnlineSceneUserView::CreateDeck()
{
    if (m_pcSceneView == nullptr) {
        return;
    }
    for (int32_t i = 0; i < kDeckSlots; ++i) {
        COnlineSceneUserDeckView* slot = pNewWidgetObject<COnlineSceneUserDeckView>(pGetAllocator());
        if (slot == nullptr) {
            continue;
        }
        // Slots are 98 apart and 90 wide, which leaves a gap of 8: slot 0 starts at 110, slot 1 at
        // 208. All share the id 0xFFFF01, far from the button ids that EventHandle compares.
        slot->Create(0xFFFF01, uiGetPriority() + 16, CREGION(110 + 98 * i, 208, 90, 128), m_pcSceneView,
                     pGetAllocator());
        m_pcSceneView->AddView(slot);
        m_apcDeck[i] = slot;
    }
}

void COnlineSceneUserView::CreateButtons()
{
    const bool own = isUser();
    _SOnlineSubCommandData card[4];
    _SOnlineSubCommandData info[2];
    FillSubCommands(kCardCommands, card);
    FillSubCommands(kInfoCommands, info);
    uint8_t counted = 0;
    net_util::sql_storage_get_user_other_count(&counted);
    // Entry 0 is the history list, following the row order of kInfoCommands. It is disabled while
    // the stored count is 0, also when the call leaves counted untouched, and carries the text
    // that explains why.
    info[0].nEnable = counted > 0 ? 1 : 0;
    std::snprintf(info[0].szDisable, sizeof(info[0].szDisable), "%s", pszMessage(kMesNoHistory));
    for (int32_t i = 0; i < kButtons; ++i) {
        COnlineSubCommandButton* button = pNewWidgetObject<COnlineSubCommandButton>(pGetAllocator());
        if (button == nullptr) {
            continue;
        }
        const _SOnlineSubCommandData* data = nullptr;
        int32_t count = 0;
        const CNPOINT* offset = nullptr;
        if (own && i == BUTTON_CARD) {
            data = card;
            count = 4;
            offset = &kCardBarOffset;
        } else if (own && i == BUTTON_INFO) {
            data = info;
            count = 2;
            offset = &kInfoBarOffset;
        }
        // The view id is the index plus 1, and EventHandle finds the pressed button by that id.
        // Only the own home's card and information buttons get sub-commands; the others are
        // created with null data and a count of 0.
        button->Create(static_cast<uint32_t>(i) + 1, uiGetPriority() + 32, kButton[i].rg, data, count, this,
                       pGetAllocator(), offset);
        // Each button owns five parts in a row, with the third used for two states: base 1627
        // gives 1627, 1628, 1629, 1629, 1630, 1631. A base part must therefore be followed by four
        // more of the same button.
        const int32_t p = !own && i == BUTTON_CARD ? kOtherCardPart : kButton[i].nPart;
        button->SetImageID(eHomePart(p), eHomePart(p + 1), eHomePart(p + 2), eHomePart(p + 2), eHomePart(p + 3), eHomePart(p + 4));
        button->SetViewFlag(kFlagPassEvent, true);
        AddView(button);
        m_apcButton[i] = button;
    }
    // Links the pad's left and right movement in screen order rather than index order. The other
    // home shows a single button, so it needs no links.
    if (own) {
        CView* row[kButtons] = {};
        for (int32_t k = 0; k < kButtons; ++k) {
            row[k] = m_apcButton[kScreenOrder[k]];
        }
        for (int32_t k = 0; k < kButtons; ++k) {
            AddPadInfoLoopArray(row[k], k, row, kButtons, 0);
        }
    }
}

// ---- the sprite manager ----

template <class F>
void COnlineSceneUserView::ForEachSprite(F&& f)
{
    // One list serves adding, removing and hiding, so a sprite left out here would neither reach
    // the manager nor follow SetVisible. The casts give the braces one common type. Entries may be
    // null, so what is passed in has to cope with that.
    for (CQuorSprite* sprite : {static_cast<CQuorSprite*>(m_pcGaugeFrame), static_cast<CQuorSprite*>(m_pcGaugeFill),
                                static_cast<CQuorSprite*>(m_pcTitlePlate), static_cast<CQuorSprite*>(m_pcResultStrip),
                                static_cast<CQuorSprite*>(m_pcRecordCard), static_cast<CQuorSprite*>(m_pcBottomPlate),
                                static_cast<CQuorSprite*>(m_pcPlayPointText),
                                static_cast<CQuorSprite*>(m_pcNextTitleText)}) {
        f(sprite);
    }
    for (int32_t k = 0; k < kResults; ++k) {
        f(static_cast<CQuorSprite*>(m_apcResultNumber[k]));
        f(static_cast<CQuorSprite*>(m_apcResultText[k]));
    }
}

bool COnlineSceneUserView::bAddToManager()
{
    ForEachSprite(AddSprite);
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneUserView::bRemoveFromManager()
{
    ForEachSprite(RemoveSprite);
    return COnlineBaseView::bRemoveFromManager();
}

// ---- closing ----

void COnlineSceneUserView::DestroyAll()
{
    // Runs from Close and again from the destructor, so the destructor also covers a scene that
    // was never closed. The scene view is dropped after the slots, rows and sprites that have it
    // as parent.
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (COnlineSubCommandButton*& button : m_apcButton) {
        DropView(button, a);
    }
    for (COnlineSceneUserDeckView*& slot : m_apcDeck) {
        DropView(slot, a);
    }
    for (CParamView2*& row : m_apcRow) {
        DropRow(row, a);
    }
    for (CImageSprite** sprite : {&m_pcGaugeFrame, &m_pcGaugeFill, &m_pcTitlePlate, &m_pcResultStrip, &m_pcRecordCard,
                                  &m_pcBottomPlate}) {
        Drop(*sprite, a);
    }
    for (int32_t k = 0; k < kResults; ++k) {
        Drop(m_apcResultNumber[k], a);
        Drop(m_apcResultText[k], a);
    }
    Drop(m_pcPlayPointText, a);
    Drop(m_pcNextTitleText, a);
    DropView(m_pcSceneView, a);
    AllDeletePadNode();
}

void COnlineSceneUserView::Close()
{
    COnlineBaseView::Close();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        bar->SetOneNarration("");
        bar->SetKeyGuide("");
    }
    DestroyAll();
    // Pairs with the load at the start of Open. DoModal calls Close on each of its ways out, which
    // keeps loads and releases even.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPartGroup), 0);
}

// ---- the run ----

void COnlineSceneUserView::ShowTexts(const char* text, int32_t wait) { Narration(text, nullptr, wait, 0); }

// Shows the saving message without waiting for a key and runs the connection animation around the
// write. The upload value goes straight to bWriteSrvData: 1 after a collaboration change on entry,
// 0 for a save the player or the run script asked for.
void COnlineSceneUserView::WriteServerData(int32_t upload)
{
    CMesWin* window = pGetMesWin();
    if (window != nullptr) {
        window->OpenForMessage();
        window->Narration(pszMessage(kMesSaving), nullptr, 0, 0, 0);
    }
    OpenConnectAnime();
    (void)bWriteSrvData(upload);
    CloseConnectAnime();
    if (window != nullptr) {
        window->CloseForMessage();
    }
}

// Runs one visit from start to end: open, the entry notices in a fixed order, the input loop, and
// close. Where to go next isn't returned; the button handlers leave it in the manager's history,
// so DoModal just has to end.
void COnlineSceneUserView::DoModal()
{
    // 1. Opened; a pending error closes the scene at once.
    Open();
    COnlineMainManager* manager = m_pManager;
    if (manager != nullptr && manager->GetOnlineError() != 0) {
        Close();
        return;
    }
    const bool own = isUser();
    const int32_t start = manager != nullptr ? static_cast<int32_t>(manager->eGetStartType()) : 0;
    CQuorSpriteScreen* screen = CQuorSpriteScreenManager::pcManagedGetActiveSpriteScreen();
    CQuorScreenEffect* effect = screen != nullptr ? screen->pGetScreenEffect() : nullptr;
    // 2. The first entry: a screen effect still up fades away.
    if (start == ONLINE_SCENE_START_FIRST && effect != nullptr && (effect->isActive() || effect->nGetLevel() > 0)) {
        effect->bEndEffect(kFadeMs, 0, 1);
        WaitScreenFadeLevel(0);
    }
    if (own) {
        // 3. The early bonus, told once.
        _SNetCsSrvData& block = pGetNetSrvData()->GetData();
        // The flag is set back to 0 after the message, so a later visit that reads the same block
        // passes over it.
        if (block.nGet<_SNetCsSrvData::kEarlyBonusCopy>() != 0) {
            PlaySe(kSeEarlyBonus);
            ShowTexts(pszMessage(kMesEarlyBonus), 1);
            block.Set<_SNetCsSrvData::kEarlyBonusCopy>(0);
        }
        // 4. The collaborations: every update runs; a change is saved.
        const bool faces = net_util::bUpdateEditFaceID();
        const bool flags = net_util::bUpdateCollaboFlag();
        const bool avatar = net_util::bUpdateCollaboAvatar();
        if (faces || flags || avatar) {
            ShowTexts(pszMessage(kMesCollabo), 1);
            WriteServerData(1);
            GameSystemSave(0);
        }
        // 5. The campaign rotation.
        net_util::bUpdateCampVersion();
        // 6. The tutorial of the first visits.
        if (start == ONLINE_SCENE_START_FIRST) {
            // The introductory message depends on the game's tutorial flag, but DoOnlineTutorial
            // is called on every first entry. Later entries with another start type run neither.
            if (const CGame* game = pGetGame(); game != nullptr && !game->IsOnlineTutorialFlag(0)) {
                ShowTexts(pszMessage(kMesTutorialFirst), 1);
            }
            DoOnlineTutorial(ONLINE_TUTORIAL_FIRST_ENTRY, nullptr);
        } else if (start == ONLINE_SCENE_START_TUTORIAL) {
            DoOnlineTutorial(ONLINE_TUTORIAL_AFTER_BATTLE_TUTORIAL, nullptr);
        }
        // 7. A pending card draw hands over to the card acquisition.
        if (g_GameData.pGetNetUser()->GetData().nGet<SNetUserData::kAnniversary>() != 0) {
            // Setting the flag is enough to leave: isSkip reads it just below, and the scene
            // closes without taking input.
            m_nFlags |= ONLINE_SCENE_USER_FLAG_GET_CARD;
            ShowTexts(pszMessage(kMesGetCard), 1);
        }
    }
    // 8. Skipped.
    if (isSkip() != 0) {
        Close();
        return;
    }
    // 9. The input loop.
    SetEnableDialog(1);
    SetDefaultButtonFocus();
    // AnswerRunScript acts only while this is 1, so a script line can't press a button during the
    // notices above or once the loop has ended.
    m_nWaiting = 1;
    const int32_t result = nRunInputLoop();
    m_nWaiting = 0;
    // The focus is taken away before Close destroys the buttons, one of which may still hold it.
    g_WindowSystem.SetFocusView(nullptr, 1);
    // Only the own home darkens the screen, and only when the loop ends with -1. The wait lets the
    // fade reach its full level while the scene is still there to be covered.
    if (own && result == -1 && effect != nullptr) {
        effect->bBeginEffect(kFadePriority, CQuorScreenEffect::kLevelMax, static_cast<EFFECT_TYPE>(0), 0, kFadeMs, 0);
        WaitScreenFadeLevel(CQuorScreenEffect::kLevelMax);
    }
    SetEnableDialog(0);
    Close();
}

void COnlineSceneUserView::SetDefaultButtonFocus()
{
    COnlineMainManager* manager = m_pManager;
    const int32_t previous = manager != nullptr ? static_cast<int32_t>(manager->eGetPrevScene()) : 0;
    const COnlineSubCommandButton* battle = m_apcButton[BUTTON_BATTLE];
    // Reads the state that UpdateButtonPushable has set, so the buttons must have been updated
    // before the focus is chosen.
    const bool battleEnabled = battle != nullptr && battle->isEnable() && battle->isPushable();
    const int32_t index = nDefaultButton(isUser(), previous, GetOnlineSceneUserFlag(ONLINE_SCENE_USER_FLAG_GET_CARD) != 0,
                                         battleEnabled);
    // A button that couldn't be created leaves the focus where it was.
    if (m_apcButton[index] != nullptr) {
        g_WindowSystem.SetFocusView(m_apcButton[index], 0);
    }
}

// ---- updates ----

void COnlineSceneUserView::UpdateAll()
{
    UpdateSprite();
    UpdateParamView();
    UpdateDeckView();
    UpdateButton();
}

void COnlineSceneUserView::DrawRecordCard()
{
    if (m_pcRecordCard == nullptr || m_pcRecordCard->pGetOwnSurface() == nullptr) {
        return;
    }
    // The card is drawn from a checked copy rather than the record itself, and the surface is
    // cleared first because it is drawn again on each update. m_nShowOnlineId passes on the choice
    // made with on_l3_up.
    const uint8_t* record = isUser() ? g_GameData.pGetNetUser()->GetData().aby : g_GameData.pGetNetUser2()->GetData().aby;
    const _SNetRecordCardData card = SafeCard(record);
    CQuorSurface* surface = m_pcRecordCard->pGetOwnSurface();
    surface->DrawFillClear(0);
    LayoutHelper::CreateRecordCardSurface(surface, &card, pGetAllocator(), nullptr, m_nShowOnlineId);
}

void COnlineSceneUserView::DrawResultSymbols(const _SNetUserDetailData& detail)
{
    // The count comes from the received data and is held to the number of places; places beyond it
    // get the dash. With 4 results, places 0 to 3 show symbols and the rest dashes.
    const int32_t count = detail.byResultCount > kResults ? kResults : detail.byResultCount;
    for (int32_t k = 0; k < kResults; ++k) {
        EFontColor colour = static_cast<EFontColor>(0);
        const char* symbol = strResultSymbol(k, detail.abyResults, count, &colour);
        newgame_parts::DrawText(m_apcResultText[k], symbol, TEXT_LOCATE_CENTER, colour);
    }
}

void COnlineSceneUserView::UpdateSprite()
{
    DrawRecordCard();
    const bool own = isUser();
    // Without work data an empty detail record stands in: its result count is 0, so every place
    // shows the dash.
    const CNetWorkData* work = g_QuorNet.pGetWorkData();
    const _SNetUserDetailData detail = work != nullptr ? const_cast<CNetWorkData*>(work)->rGetUserDetailData().GetData()
                                                       : _SNetUserDetailData{};
    const uint8_t* record = own ? g_GameData.pGetNetUser()->GetData().aby : g_GameData.pGetNetUser2()->GetData().aby;
    const int32_t brave = nGetRawField(record, SNetRecordCardData::kBrave);
    char text[96];
    if (own) {
        const SNetUserData& user = g_GameData.pGetNetUser()->GetData();
        const int32_t points = user.nGet<SNetUserData::kPlayPoint>();
        const int32_t maximum = user.nGet<SNetUserData::kMaxPlayPoint>();
        if (m_pcGaugeFill != nullptr) {
            const int32_t width = nGaugeWidth(points, maximum);
            // The area and the source region get the same width, so the fill is cut off at the
            // right instead of being squeezed. At half the points both are 134 wide.
            m_pcGaugeFill->SetArea(CREGION(kGaugeFill.x, kGaugeFill.y, width, kGaugeFill.height));
            m_pcGaugeFill->SetSrcRegion(CREGION(0, 0, width, kGaugeFill.height));
        }
        std::snprintf(text, sizeof(text), kPlayPointFormat, points, maximum);
        if (m_pcPlayPointText != nullptr) {
            LayoutHelper::STextSpriteInfo info{text, TEXT_LOCATE_RIGHT, static_cast<EFontColor>(0), 0};
            LayoutHelper::SetTextSpriteInfo(m_pcPlayPointText, info, text, kPlayPointBox, static_cast<EFontType>(0));
        }
    }
    std::snprintf(text, sizeof(text), kNextTitleFormat, nBraveToNextTitle(brave));
    if (m_pcNextTitleText != nullptr) {
        LayoutHelper::STextSpriteInfo info{text, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(m_pcNextTitleText, info, text, kNextTitleBox, static_cast<EFontType>(0));
    }
    DrawResultSymbols(detail);
    // The own home's column: the gauge and the play points; both homes the rest.
    const int32_t ownOnly = own ? 1 : 0;
    Show(m_pcGaugeFrame, ownOnly);
    Show(m_pcGaugeFill, ownOnly);
    Show(m_pcPlayPointText, ownOnly);
    for (CImageSprite* sprite : {m_pcTitlePlate, m_pcResultStrip, m_pcRecordCard, m_pcBottomPlate}) {
        Show(sprite, 1);
    }
    Show(m_pcNextTitleText, 1);
    for (int32_t k = 0; k < kResults; ++k) {
        Show(m_apcResultNumber[k], 1);
        Show(m_apcResultText[k], 1);
    }
}

void COnlineSceneUserView::UpdateParamView()
{
    const bool own = isUser();
    const uint8_t* record = own ? g_GameData.pGetNetUser()->GetData().aby : g_GameData.pGetNetUser2()->GetData().aby;
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    const _SNetUserDetailData detail = work != nullptr ? work->rGetUserDetailData().GetData() : _SNetUserDetailData{};
    // The offsets of SNetUserData2 are applied to whichever record was picked above, so the card
    // count and limit must lie at the same place in both user structures. The same holds for the
    // brave, win and loss fields.
    const int32_t cards = nGetRawField(record, SNetUserData2::kCardNum);
    const int32_t limit = nGetRawField(record, SNetUserData2::kCardLimit);
    char text[64];
    if (CParamView2* row = m_apcRow[ROW_BRAVE]; row != nullptr) {
        row->set_right(nGetRawField(record, SNetRecordCardData::kBrave));
    }
    if (CParamView2* row = m_apcRow[ROW_RECORD]; row != nullptr) {
        std::snprintf(text, sizeof(text), kWinFormat, nGetRawField(record, SNetRecordCardData::kWin));
        row->set_append(0, text);
        std::snprintf(text, sizeof(text), kLossFormat, nGetRawField(record, SNetRecordCardData::kLose));
        row->set_append(1, text);
        // Draws and streaks come from the detail data, wins and losses from the user record. When
        // the work data is absent the first group shows 0 while the second still has its values.
        std::snprintf(text, sizeof(text), kDrawFormat, static_cast<int32_t>(detail.uiDraws));
        row->set_append(2, text);
    }
    if (CParamView2* row = m_apcRow[ROW_STREAK]; row != nullptr) {
        std::snprintf(text, sizeof(text), kBestStreakFormat, static_cast<int32_t>(detail.uiBestWinStreak));
        row->set_append(0, text);
        std::snprintf(text, sizeof(text), kStreakFormat, static_cast<int32_t>(detail.uiWinStreak));
        row->set_append(1, text);
    }
    if (CParamView2* row = m_apcRow[ROW_CARDS]; row != nullptr) {
        std::snprintf(text, sizeof(text), kCardsFormat, cards, limit);
        row->set_right(text);
        row->SetAreaPos(kRow[ROW_CARDS].rg.x, kRow[ROW_CARDS].rg.y);
    }
    if (CParamView2* row = m_apcRow[ROW_CARDS_OBTAINED]; row != nullptr) {
        std::snprintf(text, sizeof(text), kObtainedFormat, static_cast<int32_t>(detail.uiCardsObtained));
        row->set_right(text);
        row->SetAreaPos(kRow[ROW_CARDS_OBTAINED].rg.x, kRow[ROW_CARDS_OBTAINED].rg.y);
    }
    for (int32_t i = 0; i < kRows; ++i) {
        // The own home shows every row; another player's leaves out those without bOther, which is
        // just the play points.
        Show(m_apcRow[i], own || kRow[i].bOther ? 1 : 0);
    }
}

void COnlineSceneUserView::UpdateDeckView()
{
    for (int32_t i = 0; i < kDeckSlots; ++i) {
        COnlineSceneUserDeckView* slot = m_apcDeck[i];
        if (slot == nullptr) {
            continue;
        }
        const ENetCard kind = eDeckCard(i);
        if (static_cast<int32_t>(kind) == -1) {
            // The slot is still given the -1, so it forgets a card it showed before and a later
            // SetVisible on the scene can't bring that card back.
            slot->SetData(kind);
            slot->SetVisible(0);
            slot->SetEnable(0);
            continue;
        }
        slot->SetData(kind);
        slot->SetEnable(1);
    }
    COnlineMainManager* manager = m_pManager;
    CQuorNarButton* first = manager != nullptr ? manager->pcGetDecide() : nullptr;
    if (!isUser() || first == nullptr) {
        return;
    }
    int32_t cards = 0;
    int32_t cost = 0;
    DeckCost(cards, cost);
    const int32_t limit = static_cast<int32_t>(CNetConfig::uGetMatchingNormalCostParam());
    // Both tests are needed: an empty deck costs 0 and would pass the limit alone. With a limit of
    // 16, cards adding up to 18 give the over-cost message and no cards the no-card one.
    if (cards > 0 && cost <= limit) {
        first->SetPushable(1);
        first->SetDisableMsg("");
    } else {
        first->SetPushable(0);
        first->SetDisableMsg(pszMessage(cards == 0 ? kMesNoDeckCard : kMesOverCost));
    }
}

void COnlineSceneUserView::UpdateButton()
{
    const bool own = isUser();
    for (int32_t i = 0; i < kButtons; ++i) {
        COnlineSubCommandButton* button = m_apcButton[i];
        if (button == nullptr) {
            continue;
        }
        const int32_t shown = own || i == BUTTON_CARD ? 1 : 0;
        if (!own && i == BUTTON_CARD) {
            // The card button was created at its place in the row of five; alone on the other home
            // it is moved to the middle, over the shorter plate.
            button->SetAreaPos(kOtherCardButton);
        }
        button->SetVisible(shown);
        button->SetEnable(shown);
    }
    UpdateButtonPushable();
}

void COnlineSceneUserView::UpdateButtonPushable()
{
    if (COnlineSubCommandButton* battle = m_apcButton[BUTTON_BATTLE]; battle != nullptr) {
        // Applies the same deck rule to the battle button as UpdateDeckView does to the decide
        // button, with another text for an empty deck. A change to the rule belongs in both, or
        // one of the two would start a battle the other refuses.
        int32_t cards = 0;
        int32_t cost = 0;
        DeckCost(cards, cost);
        const int32_t limit = static_cast<int32_t>(CNetConfig::uGetMatchingNormalCostParam());
        const bool pushable = cards > 0 && cost <= limit;
        battle->SetPushable(pushable ? 1 : 0);
        battle->SetDisableMsg(pushable ? "" : pszMessage(cards == 0 ? kMesBattleNoCard : kMesOverCost));
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        if (CQuorNarButton* second = manager->pcGetCancel(); second != nullptr) {
            second->SetPushable(1);
        }
        if (CQuorButton* help = manager->pcGetHelp(); help != nullptr) {
            help->SetPushable(1);
        }
    }
}

void COnlineSceneUserView::SetVisible(int32_t visible)
{
    ForEachSprite([visible](CQuorSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetVisibleBackup(visible);
        }
    });
    for (CParamView2* row : m_apcRow) {
        if (row != nullptr) {
            row->SetVisibleBackup(visible);
        }
    }
    CView::SetVisible(visible);
    // Showing the scene runs the button rules again, so the other home comes back with just its
    // card button and the battle button matches the present deck.
    if (visible != 0) {
        UpdateButton();
    }
}

// ---- buttons ----

void COnlineSceneUserView::DisableButtons()
{
    // Called on the way out, so no button takes another press while the scene is closing.
    // UpdateButton would enable them again.
    for (COnlineSubCommandButton* button : m_apcButton) {
        if (button != nullptr) {
            button->SetEnable(0);
        }
    }
}

void COnlineSceneUserView::EventHandle(SEventRecord& record)
{
    if (record.nType == SEventRecord::kTypePush) {
        // The first button with the pushed id is handled and the search ends. A push with an id
        // that belongs to no button is ignored.
        for (int32_t i = 0; i < kButtons; ++i) {
            if (m_apcButton[i] != nullptr && m_apcButton[i]->uiGetId() == record.uiId) {
                ProcessButton(i);
                return;
            }
        }
        return;
    }
    if (record.nType == SEventRecord::kTypeFocus) {
        // A focus event refreshes all the buttons, since the one losing the focus has to change
        // its look as well as the one gaining it.
        for (COnlineSubCommandButton* button : m_apcButton) {
            if (button != nullptr) {
                button->UpdateUI();
            }
        }
    }
}

void COnlineSceneUserView::ProcessButton(int32_t index)
{
    COnlineMainManager* manager = m_pManager;
    // Starts as all zeros, and a scene word still 0 after the handler means that nothing was
    // chosen: a closed bar or a refused storage. The home then stays and no history is set. The
    // deck and battle cases finish on their own and return.
    _SOnlineHistory entry{};
    switch (index) {
    case BUTTON_DECK:
        entry.anWord[_SOnlineHistory::kSceneWord] = (kSceneDeckEdit);
        entry.anWord[_SOnlineHistory::kDeckEditFromHomeWord] = 1;
        if (manager != nullptr) {
            manager->SetNextHistory(&entry);
        }
        CInpEvent::s_dwValue = 1;
        return;
    case BUTTON_CARD:
        ProcessCard(entry);
        break;
    case BUTTON_INFO:
        ProcessInfomation(entry);
        break;
    case BUTTON_RANKING:
        ProcessRanking(entry);
        break;
    case BUTTON_BATTLE:
        EnterDecideButton();
        return;
    default:
        return;
    }
    if (entry.anWord[_SOnlineHistory::kSceneWord] != 0 && manager != nullptr) {
        manager->SetNextHistory(&entry);
        CInpEvent::s_dwValue = 1;
    }
}

void COnlineSceneUserView::ProcessCard(_SOnlineHistory& entry)
{
    COnlineSubCommandButton* button = m_apcButton[BUTTON_CARD];
    if (isUser()) {
        const int32_t chosen = button != nullptr ? button->SelectSubCommand(0) : -1;
        // Backing out of the bar gives an index outside the table. The button is told to close its
        // bar and the entry stays empty, which keeps the player on the home.
        if (chosen < 0 || chosen >= 4) {
            if (button != nullptr) {
                button->on_rd_up(nullptr);
            }
            return;
        }
        CardCommandEntry(chosen, entry);
        return;
    }
    // Another player's cards can be seen only if that account's storage is open. The account goes
    // into the entry so the card list knows whose cards to show; otherwise a message is given and
    // the entry stays empty.
    if (CCafeNet::bCheckAccessableStorage(uiAccountId())) {
        entry.anWord[_SOnlineHistory::kSceneWord] = (kSceneCardList);
        entry.anWord[_SOnlineHistory::kNpIdWord] = (static_cast<int32_t>(uiAccountId()));
        return;
    }
    ShowTexts(pszMessage(kMesStorageClosed), 1);
}

void COnlineSceneUserView::CardCommandEntry(int32_t chosen, _SOnlineHistory& entry) const
{
    // The index must be 0 to 3; ProcessCard checks it and AnswerRunScript passes fixed rows. Of
    // the four scenes only the card list is also given the account.
    entry.anWord[_SOnlineHistory::kSceneWord] = (kCardCommands[chosen].nScene);
    if (kCardCommands[chosen].nScene == kSceneCardList) {
        entry.anWord[_SOnlineHistory::kNpIdWord] = (static_cast<int32_t>(uiAccountId()));
    }
}

void COnlineSceneUserView::ProcessInfomation(_SOnlineHistory& entry)
{
    if (!isUser()) {
        return;
    }
    COnlineSubCommandButton* button = m_apcButton[BUTTON_INFO];
    const int32_t chosen = button != nullptr ? button->SelectSubCommand(0) : -1;
    if (chosen < 0 || chosen >= 2) {
        if (button != nullptr) {
            button->on_rd_up(nullptr);
        }
        return;
    }
    entry.anWord[_SOnlineHistory::kSceneWord] = (kInfoCommands[chosen].nScene);
}

void COnlineSceneUserView::ProcessRanking(_SOnlineHistory& entry)
{
    // The ranking's page and cursor are static and outlive the scene. Without this reset the
    // button would open the list where the last visit left it.
    COnlineSceneRankingView::InitRankingList();
    entry.anWord[_SOnlineHistory::kSceneWord] = (kSceneRanking);
    entry.anWord[_SOnlineHistory::kNpIdWord] = (static_cast<int32_t>(uiAccountId()));
}

void COnlineSceneUserView::EnterDecideButton()
{
    if (!isUser()) {
        return;
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        // The battle is reached through the match menu scene. This is shared by the battle button,
        // the decide button and the run script, so the entry is made here rather than in
        // ProcessButton.
        _SOnlineHistory entry{};
        entry.anWord[_SOnlineHistory::kSceneWord] = (kSceneMatchMenu);
        manager->SetNextHistory(&entry);
    }
    CInpEvent::s_dwValue = 1;
    COnlineBaseView::EnterDecideButton();
}

// Goes back one step in the history and marks the input as cancelled, where the forward paths set
// s_dwValue instead.
void COnlineSceneUserView::EnterCancelButton()
{
    DisableButtons();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
    COnlineBaseView::EnterCancelButton();
}

// ---- pad ----

void COnlineSceneUserView::LeaveMode()
{
    // Takes the same steps as EnterCancelButton but without the base class's handler; it serves
    // the own home after the question, or the run script in its place.
    DisableButtons();
    if (m_pManager != nullptr) {
        m_pManager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
}

int32_t COnlineSceneUserView::on_rd_up(EVENT_DATA* /*event*/)
{
    // Another player's home is left at once. The own home asks first, with a different text when
    // there are unsaved changes; nothing is saved here, and an answer of no leaves the home as it
    // was.
    if (!isUser()) {
        EnterCancelButton();
        return 1;
    }
    PlaySe(kSeConfirm);
    const bool changed = pGetNetSrvData()->bSrvDataChange();
    if (bYesNoNarration(pszMessage(changed ? kMesLeaveUnsaved : kMesLeave), nullptr)) {
        LeaveMode();
    }
    return 1;
}

void COnlineSceneUserView::AnswerRunScript()
{
    // A run script's line presses what it names once the home waits for input: leaving answers the
    // question with yes; the battle lines open the battle-type menu, the deck line the deck edit and the
    // compose line the compose scene, which take the line; the save line saves what the scenes changed.
    if (m_nWaiting == 0 || m_nAnswered != 0 || !online_run_answers::bActive()) {
        return;
    }
    // Set before any line is acted on, so a further call can't press a second button while the
    // scene is still closing.
    m_nAnswered = 1;
    // Lines meant for another scene are only peeked at and stay in place for that scene to take.
    // Lines the home answers itself, leaving and saving, are taken, or the next call would find
    // them again.
    if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_DECK && isUser()) {
        // The deck line is the deck edit's: the home presses its deck button.
        PlaySe(kSeConfirm);
        ProcessButton(BUTTON_DECK);
        return;
    }
    if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_COMPOSE && isUser()) {
        // The card button's first sub-command: the compose scene, which takes the line.
        PlaySe(kSeConfirm);
        _SOnlineHistory entry{};
        CardCommandEntry(0, entry);
        if (m_pManager != nullptr) {
            m_pManager->SetNextHistory(&entry);
        }
        CInpEvent::s_dwValue = 1;
        return;
    }
    // On another player's home whatever line is next is taken and the home is left, as the
    // remaining actions belong to the own home.
    if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_LEAVE || !isUser()) {
        online_run_answers::eTake();
        PlaySe(kSeConfirm);
        if (isUser()) {
            LeaveMode();
        } else {
            EnterCancelButton();
        }
    } else if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_SAVE) {
        // Y, its question answered yes; the home waits for the next line.
        online_run_answers::eTake();
        PlaySe(kSeConfirm);
        // The write is skipped when nothing has changed, as with the player's own save.
        if (pGetNetSrvData()->bSrvDataChange()) {
            WriteServerData(0);
        }
        // Set back to 0 because saving keeps the home open; otherwise the following line would
        // never be answered.
        m_nAnswered = 0;
    } else if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_RANKING) {
        // The ranking button; the ranking scene takes the line.
        ProcessButton(BUTTON_RANKING);
    } else if (online_run_answers::ePeek() == ONLINE_RUN_ANSWER_CUSTOMIZE ||
               online_run_answers::ePeek() == ONLINE_RUN_ANSWER_COLLECTION) {
        // The card bar's customisation or collection; that scene takes the line.
        _SOnlineHistory entry{};
        CardCommandEntry(online_run_answers::ePeek() == ONLINE_RUN_ANSWER_COLLECTION ? kCollectionCommand
                                                                                       : kCustomizeCommand,
                         entry);
        if (m_pManager != nullptr) {
            m_pManager->SetNextHistory(&entry);
        }
        CInpEvent::s_dwValue = 1;
    } else {
        EnterDecideButton();
    }
}

int32_t COnlineSceneUserView::on_rl_up(EVENT_DATA* /*event*/)
{
    if (!isUser()) {
        return 0;
    }
    PlaySe(kSeConfirm);
    // The sound comes first either way. Without changes the player is told so and no question is
    // asked; with changes the write waits for a yes.
    if (!pGetNetSrvData()->bSrvDataChange()) {
        ShowTexts(pszMessage(kMesNothingToSave), 1);
        return 1;
    }
    if (bYesNoNarration(pszMessage(kMesSaveQuestion), nullptr)) {
        WriteServerData(0);
    }
    return 1;
}

int32_t COnlineSceneUserView::on_l3_up(EVENT_DATA* /*event*/)
{
    if (isUser()) {
        return 0;
    }
    // Switches between 0 and 1 on another player's home only. UpdateSprite must follow, because
    // the record card is a drawn surface and would keep its old look until the next update.
    m_nShowOnlineId = m_nShowOnlineId != 0 ? 0 : 1;
    PlaySe(kSeToggle);
    UpdateSprite();
    return 1;
}
