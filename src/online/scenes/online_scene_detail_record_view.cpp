// The record detail scene: the player's details read through the card request layer (another
// player's come from the ranking service's checked records), the card drawn from a safe copy, the
// rows and the latest results.
#include "online/scenes/online_scene_detail_record_view.h"

#include <cstdio>
#include <cstring>

#include "online/core/np_id.h"
#include "online/core/quor_net.h"
#include "online/scenes/online_record_texts.h"
#include "online/scenes/online_scene_user_view.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/widget_alloc.h"

namespace online_scene_detail_record {

using namespace online_record_texts;

using newgame_parts::Drop;
using newgame_parts::DropRow;
using newgame_parts::Show;

constexpr CNPOINT kSceneSize{1024, 428};
constexpr int32_t kFrameGroup = 119;
constexpr int32_t kLabelGroup = 120;
constexpr uint32_t kLabelColour = 0x40404040;

const CREGION kCard(11, 38, 224, 312);
const CREGION kFrame(381, 333, 624, 52);
const CREGION kName(362, 46, 660, 64);
// The box handed to SetTextSpriteInfo fits inside kName's 660 by 64 sprite: 10 + 640 = 650 across
// and 8 + 44 = 52 down.
const CREGION kNameBox(10, 8, 640, 44);

// The rows: region, caption (null: none), layout.
constexpr CParamView2::SLayoutParam kCaptionOnly{10, 110, 0, 0, 0, 0, 0};
// For the name plate row, which shows no text of its own: its region equals kName, and the name is
// drawn there by m_apcText[0].
constexpr CParamView2::SLayoutParam kNone{0, 0, 0, 0, 0, 0, 0};
constexpr CParamView2::SLayoutParam kCaptionValue{10, 110, 0, 120, 110, 1, 0};
constexpr CParamView2::SLayoutParam kCardsValue{10, 110, 0, 120, 120, 1, 0};
constexpr CParamView2::SLayoutParam kValueOnly{0, 0, 0, 10, 260, 0, 0};
struct SRow {
    CREGION rg;
    const char* pszCaption;
    const CParamView2::SLayoutParam* pLayout;
};
// The position in this table is the row's index in m_apcRow and in ERow, so moving an entry means
// changing ERow too. Each entry needs a layout, because CreateRows dereferences pLayout without a
// test. Some captions are split, as in "\x97" "E", because a hex escape would otherwise take in a
// following letter from A to F.
const SRow kRow[COnlineSceneDetailRecordView::kRows] = {
    {CREGION(3, 353, 250, 36), "\x83J\x81[\x83h", &kCardsValue},                             // cards
    {CREGION(246, 46, 120, 36), "\x90\xa8\x97\xcd\x96\xbc", &kCaptionOnly},                  // name
    {CREGION(362, 46, 660, 64), nullptr, &kNone},                                            // name plate
    {CREGION(261, 113, 240, 36), "\x91S\x8d\x91\x8f\x87\x88\xca", &kCaptionValue},           // national rank
    {CREGION(261, 157, 240, 36), "\x97" "E\x96\xbc", &kCaptionValue},                        // brave
    {CREGION(501, 157, 280, 36), nullptr, &kValueOnly},                                      // next title
    {CREGION(261, 201, 240, 36), "\x83J\x81[\x83h\x93\xfc\x8e\xe8", &kCaptionValue},         // cards obtained
    {CREGION(261, 245, 480, 36), "\x92\xca\x8eZ\x90\xac\x90\xd1", &kCaptionOnly},            // totals
    {CREGION(261, 289, 380, 36), "\x8d\xc5\x91\xe5\x98" "A\x8f\x9f", &kCaptionOnly},         // streaks
    {CREGION(261, 333, 120, 36), "\x8d\xc5\x90V10\x90\xed", &kCaptionOnly},                  // latest ten
};
// Names the rows that CreateRows gives values. Indices 1, 2 and 9 are left out: the name and the
// result signs are text sprites that UpdateAll fills.
enum ERow : int32_t { ROW_CARDS = 0, ROW_RANK = 3, ROW_BRAVE = 4, ROW_NEXT = 5, ROW_OBTAINED = 6, ROW_TOTALS = 7, ROW_STREAKS = 8 };
// The order here fixes the set_append indices in CreateRows: wins, losses, draws. The count passed
// to CreateAppend must match the array.
constexpr CParamView2::SAppendLayoutParam kTotalsAppend[3] = {{130, 90, 1, 0}, {250, 90, 1, 1}, {370, 90, 1, 1}};
constexpr CParamView2::SAppendLayoutParam kStreaksAppend[2] = {{130, 90, 1, 0}, {250, 110, 1, 1}};

constexpr char kRankFormat[] = "%d\x88\xca";                      // "%d位"

constexpr int32_t kCardsMax = 999;
constexpr int32_t kBraveMax = 999999;
constexpr int32_t kCountMax = 9999999;

// The 64-bit parameter lets unsigned 32-bit counts and negative differences arrive unwrapped;
// after the two tests the cast cannot lose anything. With a maximum of 999, -3 gives 0, 250 stays
// 250 and 1200 gives 999.
int32_t nCap(int64_t value, int32_t maximum) { return value < 0 ? 0 : (value > maximum ? maximum : static_cast<int32_t>(value)); }

}  // namespace online_scene_detail_record

using namespace online_scene_detail_record;

// Covers a view destroyed without Close. After a Close the same DestroyAll runs a second time, so
// it has to cope with widgets already dropped.
COnlineSceneDetailRecordView::~COnlineSceneDetailRecordView() { DestroyAll(); }

// Works from its argument alone. Battles, wins and losses pass through uint32_t into 64 bits, so a
// count with the top bit set stays a large positive number and is capped, and the subtraction for
// the draws cannot overflow.
COnlineSceneDetailRecordView::SShown COnlineSceneDetailRecordView::Shown(const _SNetUserDetailData& detail)
{
    const uint8_t* card = detail.base.abyRecordCard;
    const int64_t battles = static_cast<uint32_t>(nGetRawField(card, SNetRecordCardData::kPlay));
    const int64_t wins = static_cast<uint32_t>(nGetRawField(card, SNetRecordCardData::kWin));
    const int64_t losses = static_cast<uint32_t>(nGetRawField(card, SNetRecordCardData::kLose));
    const int32_t brave = nGetRawField(card, SNetRecordCardData::kBrave);
    SShown s{};
    s.nCards = nCap(detail.base.wCardCount, kCardsMax);
    s.nCardLimit = nCap(detail.base.wCardLimit, kCardsMax);
    // Read as unsigned before the cap: a field of 0xFFFFFFFF becomes 4294967295 and shows 9999999,
    // where a signed reading would give -1 and show 0.
    s.nRank = nCap(static_cast<uint32_t>(nGetRawField(card, SNetRecordCardData::kRank)), kCountMax);
    s.nBrave = nCap(brave, kBraveMax);
    // Takes the brave as read, not the capped s.nBrave, so the cap on the brave row does not
    // change the distance shown beside it.
    s.nNextTitle = COnlineSceneUserView::nBraveToNextTitle(brave);
    s.nObtained = nCap(detail.uiCardsObtained, kCountMax);
    s.nWins = nCap(wins, kCountMax);
    s.nLosses = nCap(losses, kCountMax);
    // Draws are not read but derived: 120 battles with 70 wins and 45 losses leave 5. Counts that
    // disagree, such as 80 wins and 45 losses in 120 battles, give -5, which nCap turns into 0.
    s.nDraws = nCap(battles - wins - losses, kCountMax);
    s.nBestStreak = nCap(detail.uiBestWinStreak, kCountMax);
    s.nStreak = nCap(detail.uiWinStreak, kCountMax);
    return s;
}

// ---- reading ----

bool COnlineSceneDetailRecordView::bRead()
{
    // The player's id is taken from the current history entry, so the entry must belong to this
    // scene. Otherwise the scene cancels without setting an error, unlike the failed read below.
    if (rGetHistory().eGetScene() != ONLINE_SCENE_DETAIL_RECORD) {
        CInpEvent::s_bCancel = 1;
        return false;
    }
    CNetWorkData* work = g_QuorNet.pGetWorkData();
    // The entry's id names the player to read. The work pointer is tested after the request, so a
    // null pointer ends in the same cancel and error as a request that fails.
    if (!bRequestGetUserDetailData(SceNpId{rGetHistory().uiGetNpId()}, 1) || work == nullptr) {
        CInpEvent::s_bCancel = 1;
        SetError(static_cast<EONLINE_ERROR_MES_CODE>(1));
        return false;
    }
    m_Detail = work->rGetUserDetailData().GetData();
    // Another player's card came from the service: its name and parts are made safe to draw.
    net_record_card::CopySafeRecordCard(m_Detail.base.abyRecordCard, &m_Card);
    // The safe card goes back over the one just read, so the numbers Shown takes from m_Detail and
    // the card drawn from m_Card come from the same bytes.
    std::memcpy(m_Detail.base.abyRecordCard, m_Card.aby, sizeof(m_Card.aby));
    // Bounds the count to the ten slots the scene has: a count of 14 becomes 10. UpdateAll hands
    // this count on with the result bytes.
    m_nResultCount = m_Detail.byResultCount > kResults ? kResults : m_Detail.byResultCount;
    for (int32_t k = 0; k < kResults; ++k) {
        // Results 0 to 2 are kept; 3 stands for a slot without a usable result. With a count of 4,
        // slots 4 to 9 become 3, and so does a stored value of 7. nGetResult reads this array,
        // while UpdateAll draws from the bytes in m_Detail.
        m_anResult[k] = k < m_nResultCount && m_Detail.abyResults[k] < 3 ? m_Detail.abyResults[k] : 3;
    }
    return true;
}

// ---- building ----

void COnlineSceneDetailRecordView::Open()
{
    // On failure bRead has already set the cancel. Nothing is created and m_nBuilt stays 0, so
    // UpdateAll and Close return at once.
    if (!bRead()) {
        return;
    }
    Create(kSceneSize, 1, 0);
    CreateSprites();
    CreateRows();
    // Set once the sprites and rows exist and before the base opens, because UpdateAll does
    // nothing while this is 0.
    m_nBuilt = 1;
    COnlineBaseView::Open();
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->SetCaption(COnlineMainManager::CAPTION_DETAIL_RECORD, 0);
        manager->SetHelpButton(0);
        manager->SetButton(COnlineMainManager::E_FIRST_BUTTON_NONE, COnlineMainManager::E_SECOND_BUTTON_NONE,
                           COnlineMainManager::E_THIRD_BUTTON_NONE);
    }
    g_WindowSystem.SetFocusView(this, 0);
}

void COnlineSceneDetailRecordView::CreateSprites()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    const uint32_t q = uiGetPriority();
    // Both part groups are loaded around the making of the part sprites and let go in reverse
    // order below. A new part sprite from these groups belongs between the two pairs of calls.
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(kLabelGroup), 1);
    // Made without a picture: UpdateAll draws the record card into this sprite's own surface.
    m_apcImage[0] = STARTUP_UTIL::pMakeSprite(this, a, CNPOINT(kCard.x, kCard.y), CNPOINT(kCard.width, kCard.height), q + 2);
    m_apcImage[1] = newgame_parts::pMakePartSprite(this, a, kFrame, q + 2, 2230, 2232);
    // Slots stand 62 apart. Slot 9 has its label at 394 + 558 = 952, ending at 992, inside the
    // frame's right edge at 1005. The sign is 20 wide and starts 10 further right than the 40 wide
    // label, which centres it below.
    for (int32_t k = 0; k < kResults; ++k) {
        CImageSprite* label = newgame_parts::pMakePartSprite(this, a, CREGION(394 + 62 * k, 336, 40, 20), q + 3, 2233 + k, 0);
        if (label != nullptr) {
            label->SetColour(kLabelColour);
        }
        // Images 0 and 1 are the card and the frame, and text 0 is the name, hence the offsets of
        // 2 and 1. A label that could not be made is stored as null.
        m_apcImage[2 + k] = label;
        m_apcText[1 + k] = newgame_parts::pMakeText(this, a, CREGION(404 + 62 * k, 359, 20, 20), q + 4);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kLabelGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
    m_apcText[0] = newgame_parts::pMakeText(this, a, kName, q + 4);
}

void COnlineSceneDetailRecordView::CreateRows()
{
    for (int32_t i = 0; i < kRows; ++i) {
        // Rows take consecutive ids from the view's id + 2 and lie one priority above the view,
        // below the sprites' + 2 to + 4.
        m_apcRow[i] = newgame_parts::pMakeRow(this, pGetAllocator(), uiGetId() + 2 + static_cast<uint32_t>(i),
                                              uiGetPriority() + 1, kRow[i].rg, *kRow[i].pLayout, kRow[i].pszCaption);
    }
    // The row values are written here and not in UpdateAll, so a changed m_Detail would not reach
    // the rows until they are built again.
    const SShown s = Shown(m_Detail);
    char text[96];
    if (CParamView2* row = m_apcRow[ROW_CARDS]; row != nullptr) {
        std::snprintf(text, sizeof(text), kCardsFormat, s.nCards, s.nCardLimit);
        row->set_right(text);
    }
    if (CParamView2* row = m_apcRow[ROW_RANK]; row != nullptr) {
        std::snprintf(text, sizeof(text), kRankFormat, s.nRank);
        row->set_right(text);
    }
    if (CParamView2* row = m_apcRow[ROW_BRAVE]; row != nullptr) {
        row->set_right(s.nBrave);
    }
    if (CParamView2* row = m_apcRow[ROW_NEXT]; row != nullptr) {
        std::snprintf(text, sizeof(text), kNextTitleFormat, s.nNextTitle);
        row->set_right(text);
    }
    if (CParamView2* row = m_apcRow[ROW_OBTAINED]; row != nullptr) {
        std::snprintf(text, sizeof(text), kObtainedFormat, s.nObtained);
        row->set_right(text);
    }
    if (CParamView2* row = m_apcRow[ROW_TOTALS]; row != nullptr) {
        // Makes the three cells that set_append fills below, so it has to come first.
        row->CreateAppend(kTotalsAppend, 3, 0);
        std::snprintf(text, sizeof(text), kWinFormat, s.nWins);
        row->set_append(0, text);
        std::snprintf(text, sizeof(text), kLossFormat, s.nLosses);
        row->set_append(1, text);
        std::snprintf(text, sizeof(text), kDrawFormat, s.nDraws);
        row->set_append(2, text);
        row->DrawKugiri();
    }
    if (CParamView2* row = m_apcRow[ROW_STREAKS]; row != nullptr) {
        row->CreateAppend(kStreaksAppend, 2, 0);
        std::snprintf(text, sizeof(text), kBestStreakFormat, s.nBestStreak);
        row->set_append(0, text);
        std::snprintf(text, sizeof(text), kStreakFormat, s.nStreak);
        row->set_append(1, text);
        row->DrawKugiri();
    }
}

// ---- updates ----

void COnlineSceneDetailRecordView::UpdateAll()
{
    // UpdateAll can be called before Open has finished or after Close; then there is nothing to
    // draw into.
    if (m_nBuilt == 0) {
        return;
    }
    // The name as it stands (a "%" in it never reads an argument), the signs in their colours.
    char name[_SNetRecordCardData::kNameBytes] = {};
    m_Card.GetName(name);
    if (CFontSprite* text = m_apcText[0]; text != nullptr) {
        LayoutHelper::STextSpriteInfo info{name, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(text, info, name, kNameBox, static_cast<EFontType>(0));
    }
    const uint8_t* results = m_Detail.abyResults;
    for (int32_t k = 0; k < kResults; ++k) {
        // Reset for each slot, so a colour set for one sign cannot carry over to the next.
        EFontColor colour = static_cast<EFontColor>(0);
        const char* sign = COnlineSceneUserView::strResultSymbol(k, results, m_nResultCount, &colour);
        newgame_parts::DrawText(m_apcText[1 + k], sign, TEXT_LOCATE_CENTER, colour);
    }
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        if (CQuorNarButton* second = manager->pcGetCancel(); second != nullptr) {
            // The cancel button can be pushed only while the manager has somewhere to go back to.
            second->SetPushable(manager->isCanBack() ? 1 : 0);
        }
        if (CQuorButton* help = manager->pcGetHelp(); help != nullptr) {
            help->SetPushable(1);
        }
    }
    if (CImageSprite* card = m_apcImage[0]; card != nullptr && card->pGetOwnSurface() != nullptr) {
        // The surface is reused on each update, so it is cleared first; otherwise the earlier
        // drawing would remain under the new card.
        card->pGetOwnSurface()->DrawFillClear(0);
        LayoutHelper::CreateRecordCardSurface(card->pGetOwnSurface(), &m_Card, pGetAllocator(), nullptr, 0);
    }
    ForEachSprite([](CQuorSprite* sprite) { Show(sprite, 1); });
}

// Visits the images and the texts, not the rows. Null entries are passed on as null, so a callback
// must accept them or test for them, as SetVisible does.
template <class F>
void COnlineSceneDetailRecordView::ForEachSprite(F&& f)
{
    for (CImageSprite* sprite : m_apcImage) {
        f(static_cast<CQuorSprite*>(sprite));
    }
    for (CFontSprite* sprite : m_apcText) {
        f(static_cast<CQuorSprite*>(sprite));
    }
}

// Sprites and rows are switched through SetVisibleBackup, the view itself through
// CView::SetVisible. The rows need their own loop because ForEachSprite leaves them out.
void COnlineSceneDetailRecordView::SetVisible(int32_t visible)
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
}

// Adds the same set of sprites that bRemoveFromManager takes out, since both go through
// ForEachSprite. A sprite kept outside the two arrays would have to be added to both methods.
bool COnlineSceneDetailRecordView::bAddToManager()
{
    ForEachSprite(AddSprite);
    return COnlineBaseView::bAddToManager();
}

bool COnlineSceneDetailRecordView::bRemoveFromManager()
{
    ForEachSprite(RemoveSprite);
    return COnlineBaseView::bRemoveFromManager();
}

// ---- leaving ----

void COnlineSceneDetailRecordView::EnterDecideButton()
{
    // Decide leads to the user scene with id 0 rather than the id of the player shown here. The
    // value is set before the base handler runs.
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, 0);
        manager->SetNextHistory(&home);
    }
    CInpEvent::s_dwValue = 1;
    COnlineBaseView::EnterDecideButton();
}

void COnlineSceneDetailRecordView::EnterCancelButton()
{
    // Cancel goes one step back in the history instead of adding an entry, and reports through
    // s_bCancel where decide uses s_dwValue.
    if (COnlineMainManager* manager = m_pManager; manager != nullptr) {
        manager->BackHistory(1);
    }
    CInpEvent::s_bCancel = 1;
    COnlineBaseView::EnterCancelButton();
}

void COnlineSceneDetailRecordView::DestroyAll()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The loops take the pointers by reference, so dropping acts on the members themselves and not
    // on copies.
    for (CParamView2*& row : m_apcRow) {
        DropRow(row, a);
    }
    for (CImageSprite*& sprite : m_apcImage) {
        Drop(sprite, a);
    }
    for (CFontSprite*& sprite : m_apcText) {
        Drop(sprite, a);
    }
}

void COnlineSceneDetailRecordView::Close()
{
    if (m_nBuilt == 0) {
        return;
    }
    // The base closes while the widgets still exist, and they are destroyed after it. Clearing
    // m_nBuilt then makes a second Close return at once.
    COnlineBaseView::Close();
    DestroyAll();
    m_nBuilt = 0;
}
