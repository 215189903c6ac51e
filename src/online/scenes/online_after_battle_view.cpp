// The after-battle result screen: side plates, badges and record cards of both players, the
// comparison rows, the confirm (and from the history the way to the opponent's home) and the
// online-ID toggle of the opponent's card.
#include "online/scenes/online_after_battle_view.h"

#include <cstdio>
#include <cstring>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "online/core/net_record_card.h"
#include "online/core/quor_net.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/startup_util.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/one_narration_view_manager.h"
#include "ui/framework/quor_sprite.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace online_after_battle {

using newgame_parts::Drop;
using newgame_parts::DropView;
using newgame_parts::pszMessage;
using newgame_parts::Show;
using W = _SOnlineAfterBattleDlgParam;

// Builds the result screen from a parameter block and a from-history flag, both of which Open
// reads, so they must be set before it. Open makes the scene view, then the sprites, then draws
// the cards and rows into the sprites' surfaces; Close and the destructor give everything back
// through DestroyAll. The flag decides where the record cards come from, which key guide is shown,
// whether cancel works and what confirm does. Confirm and cancel leave their answer in CInpEvent
// before they enter the button. The opponent is side 1, and the online-ID toggle affects that card
// alone.
constexpr CNPOINT kSceneSize{1024, 388};
constexpr int32_t kMesKeyGuideBattle = 7168;
constexpr int32_t kMesKeyGuideHistory = 7116;
constexpr int32_t kMesScoreFailed = 6767;
constexpr int32_t kPlateGroup = 124;
constexpr int32_t kBadgeGroup = 107;
constexpr int32_t kFrameGroup = 68;
// Indexed by side, so the higher part number belongs to side 0.
constexpr int32_t kPlatePart[2] = {1773, 1772};
constexpr int32_t kRowPlateFirst = 2967;
constexpr int32_t kRowPlateLast = 2973;
constexpr int32_t kFrameFirst = 667;
constexpr int32_t kFrameLast = 675;

// Placed in the scene's coordinates; the scene view lies 80 pixels further left.
const CREGION kPlate[2] = {CREGION(45, 18, 68, 36), CREGION(801, 18, 68, 36)};
// Each badge begins where its side's plate ends: 45 + 68 = 113 and 801 + 68 = 869. Move plate and
// badge together.
const CREGION kBadge[2] = {CREGION(113, 10, 96, 52), CREGION(869, 10, 96, 52)};
const CNPOINT kCard[2] = {CNPOINT(22, 65), CNPOINT(778, 65)};
// The rows are 36 high but only 30 apart, so neighbouring plates overlap by 6 pixels.
const CREGION kRow[4] = {CREGION(252, 140, 520, 36), CREGION(252, 170, 520, 36), CREGION(252, 200, 520, 36),
                         CREGION(252, 230, 520, 36)};
// Used for index kRows, one past the four entries of kRow; loops that run over all five rows
// switch to this region there.
const CREGION kTimeRow(397, 295, 230, 36);

// The rows: label, label area, side 0 and side 1 value areas (scene coordinates).
struct SRow {
    const char* pszLabel;
    CREGION rgLabel;
    CREGION rgValue[2];
};
// The values flank the labels: side 0's areas in the first four rows all end at x 446 (296 + 150,
// 376 + 70) and side 1's all start at 578. The last entry is the time row, whose empty second area
// is not drawn. Some literals are split after an escape because a following letter c would be read
// as another hex digit of it.
const SRow kRowText[5] = {
    {"\x8e" "c\x82\xe8\x95\xba\x97\xcd", CREGION(472, 148, 80, 20), {CREGION(296, 148, 150, 20), CREGION(578, 148, 150, 20)}},
    {"\x97\\\x94\xf5\x95\xba", CREGION(472, 178, 80, 20), {CREGION(376, 178, 70, 20), CREGION(578, 178, 70, 20)}},
    {"\x8e" "c\x82\xe8\x95\x90\x8f\xab", CREGION(472, 208, 80, 20), {CREGION(416, 208, 30, 20), CREGION(578, 208, 30, 20)}},
    {"\x8eg\x97p\x94\xe9\x8d\xf4", CREGION(472, 238, 80, 20), {CREGION(346, 238, 100, 20), CREGION(578, 238, 100, 20)}},
    {"\x8e" "c\x82\xe8\x8e\x9e\x8a\xd4", CREGION(447, 303, 80, 20), {CREGION(547, 303, 30, 20), CREGION(0, 0, 0, 0)}},
};
constexpr char kNoPlanText[] = "\x81|";  // "－"
constexpr int32_t kLabelColour = 5;

// Region moved from the scene's coordinates into the row's surface.
CREGION rgIn(const CREGION& region, const CREGION& row)
{
    // Only the origin moves. The first label at (472, 148) in the row at (252, 140) lands at (220,
    // 8) of that row's surface, still 80 by 20.
    return CREGION(region.x - row.x, region.y - row.y, region.width, region.height);
}

// May be null, so the result has to be checked before use, as RecordCard does.
CNetWorkData* pWork() { return g_QuorNet.pGetWorkData(); }

}  // namespace online_after_battle

using namespace online_after_battle;

COnlineAfterBattleView::COnlineAfterBattleView() { SetHelpID(static_cast<EHelpId>(kHelp)); }

// Also runs after a Close that has already dropped the sprites, so DestroyAll has to stand being
// called twice.
COnlineAfterBattleView::~COnlineAfterBattleView() { DestroyAll(); }

// ---- the rules ----

int32_t COnlineAfterBattleView::nBadgePart(int32_t side, int32_t win0, int32_t win1)
{
    // Two zero flags mean a draw for both sides. Otherwise each side goes by its own flag: with
    // win0 = 1 and win1 = 0, side 0 gets 1606 and side 1 gets 1604. Any side other than 0 reads
    // win1.
    if (win0 == 0 && win1 == 0) {
        return kBadgeDraw;
    }
    return (side == 0 ? win0 : win1) != 0 ? kBadgeWin : kBadgeLoss;
}

_SNetRecordCardData COnlineAfterBattleView::RecordCard(int32_t side) const
{
    _SNetRecordCardData card;
    CNetWorkData* work = pWork();
    // Without work data or with a side outside 0 and 1 the default-constructed card is returned,
    // so callers can draw the result without a check.
    if (work == nullptr || side < 0 || side >= kSides) {
        return card;
    }
    const _SNetRecordCardData* from = nullptr;
    if (m_nFromHistory == 0) {
        from = work->rGetEndUserMatchResult().psGetRecordCardData(static_cast<uint32_t>(side));
    } else {
        const CNetHistoryDetail& detail = work->rGetHistoryDetail();
        SceNpId own{};
        // The local player belongs on side 0. If the stored detail has the local player in slot 1,
        // side 0 reads slot 1 - 0 = 1 and side 1 reads slot 0. A failed ID lookup counts as "not
        // first" and swaps as well; the short circuit keeps the empty ID out of the comparison.
        const bool ownFirst = bGetMyID(&own) && detail.GetNpId(0).uiPrincipalId == own.uiPrincipalId;
        from = detail.psGetRecordCardData(static_cast<uint32_t>(ownFirst ? side : 1 - side));
    }
    // Both cards travelled through the peer or the stored history: the name cut and terminated, the
    // parts kept within the catalogue.
    if (from != nullptr) {
        net_record_card::CopySafeRecordCard(from->aby, &card);
    }
    return card;
}

// ---- building ----

void COnlineAfterBattleView::Open()
{
    // The steps depend on each other: CreateSurface places its sprites on the scene view, and
    // CreateSprite draws into the surfaces made there. Without a scene view CreateSurface makes
    // nothing and the drawing methods skip the null sprites.
    Create(kSceneSize, 1, 0);
    m_pcSceneView = pNewWidgetObject<CView>(pGetAllocator());
    if (m_pcSceneView != nullptr) {
        m_pcSceneView->Create(0, uiGetPriority(), CREGION(kSceneViewX, 0, kSceneViewWidth, kSceneSize.y), this,
                              pGetAllocator());
        AddView(m_pcSceneView);
    }
    CreateSurface();
    CreateSprite();
    COnlineBaseView::Open();
    ShowFrameWithoutButtons(COnlineMainManager::CAPTION_AFTER_BATTLE, 0);
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr && bar->isCreated()) {
        bar->SetKeyGuide(pszMessage(m_nFromHistory != 0 ? kMesKeyGuideHistory : kMesKeyGuideBattle));
        bar->bAddToManager(COneNarrationViewManager::kDefaultPriority, 0);
    }
    g_WindowSystem.SetFocusView(this, 0);
    // Lets AnswerRunScript answer once more for this opening.
    m_nAnswered = 0;
}

void COnlineAfterBattleView::CreateSurface()
{
    ovra::IMemoryAllocator* a = pGetAllocator();
    // The sprites sit two above the view's own priority; the row texts get one more, which keeps
    // them apart from the plates they are drawn over.
    const uint32_t q = uiGetPriority() + 2;
    CView* view = m_pcSceneView;
    if (view == nullptr) {
        return;
    }
    // Takes a scene x into the scene view's coordinates. As that view lies 80 pixels to the left,
    // the plate at x 45 ends up at 125; y is unchanged.
    const auto at = [](const CREGION& rg) { return CNPOINT(rg.x - kSceneViewX, rg.y); };
    // Both part groups are held only while the plates and badges are made from them, and are given
    // back in reverse order after the loop.
    LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 1);
    LayoutHelper::LoadParts(static_cast<EG1T>(kBadgeGroup), 1);
    for (int32_t s = 0; s < kSides; ++s) {
        const CREGION plate(at(kPlate[s]).x, kPlate[s].y, kPlate[s].width, kPlate[s].height);
        m_apcPlate[s] = newgame_parts::pMakePartSprite(view, a, plate, q, kPlatePart[s], 0);
        const CREGION badge(at(kBadge[s]).x, kBadge[s].y, kBadge[s].width, kBadge[s].height);
        // The badge is chosen here once from the win flags. Setting a new param later does not
        // change it until the screen is opened again.
        m_apcBadge[s] = newgame_parts::pMakePartSprite(view, a, badge, q, nBadgePart(s, m_Param.anWord[W::WIN_0],
                                                                                     m_Param.anWord[W::WIN_1]), 0);
        // The card's size comes from the layout helper, so kCard holds only the corners.
        const CNPOINT size = LayoutHelper::ptGetRecordCardSize();
        m_apcCard[s] = STARTUP_UTIL::pMakeSprite(view, a, CNPOINT(kCard[s].x - kSceneViewX, kCard[s].y), size, q);
    }
    LayoutHelper::LoadParts(static_cast<EG1T>(kBadgeGroup), 0);
    LayoutHelper::LoadParts(static_cast<EG1T>(kPlateGroup), 0);
    for (int32_t r = 0; r < kRows; ++r) {
        const CREGION rg(at(kRow[r]).x, kRow[r].y, kRow[r].width, kRow[r].height);
        m_apcRowPlate[r] = STARTUP_UTIL::pMakeSprite(view, a, CNPOINT(rg.x, rg.y), CNPOINT(rg.width, rg.height), q);
        // The plate is painted once, here. The text goes into a sprite of its own, so DrawRows can
        // clear and redraw it without repainting the plate.
        if (m_apcRowPlate[r] != nullptr && m_apcRowPlate[r]->pGetOwnSurface() != nullptr) {
            CQuorSurface* surface = m_apcRowPlate[r]->pGetOwnSurface();
            LayoutHelper::bCreateFontBase(static_cast<ESurfaceParts>(kRowPlateFirst), static_cast<ESurfaceParts>(kRowPlateLast),
                                          surface, CREGION(0, 0, rg.width, rg.height), 160, 160, a,
                                          static_cast<DRAW_TYPE>(2));
        }
        m_apcRowText[r] = STARTUP_UTIL::pMakeSprite(view, a, CNPOINT(rg.x, rg.y), CNPOINT(rg.width, rg.height), q + 1);
    }
    const CREGION time(at(kTimeRow).x, kTimeRow.y, kTimeRow.width, kTimeRow.height);
    // The time row has no plate sprite: its frame and its texts share this surface, stored at
    // index kRows.
    m_apcRowText[kRows] = STARTUP_UTIL::pMakeSprite(view, a, CNPOINT(time.x, time.y), CNPOINT(time.width, time.height), q);
}

void COnlineAfterBattleView::CreateSprite()
{
    for (int32_t s = 0; s < kSides; ++s) {
        DrawRecordCard(s);
    }
    DrawRows();
}

void COnlineAfterBattleView::DrawRecordCard(int32_t side)
{
    // The side must be 0 or 1, since it indexes the array directly. Opening draws both cards; the
    // toggle draws side 1 again.
    CImageSprite* sprite = m_apcCard[side];
    if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
        return;
    }
    // The surface is reused on every toggle, so the previous card has to go first.
    sprite->pGetOwnSurface()->DrawFillClear(0);
    const _SNetRecordCardData card = RecordCard(side);
    int32_t win = m_Param.anWord[side == 0 ? W::WIN_0 : W::WIN_1];
    // Side 0 always passes 0 here, so the toggle can never change the local player's card.
    LayoutHelper::CreateRecordCardSurface(sprite->pGetOwnSurface(), &card, pGetAllocator(), &win,
                                          side == 1 ? m_nShowOnlineId : 0);
}

void COnlineAfterBattleView::DrawRows()
{
    // The bound is inclusive: indices 0 to 3 are the comparison rows, 4 is the time row.
    for (int32_t r = 0; r <= kRows; ++r) {
        CImageSprite* sprite = m_apcRowText[r];
        if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
            continue;
        }
        CQuorSurface* surface = sprite->pGetOwnSurface();
        surface->DrawFillClear(0);
        const CREGION& row = r < kRows ? kRow[r] : kTimeRow;
        // The clear above also wiped the time row's frame, so it is made anew before any text is
        // put on it.
        if (r == kRows) {
            LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 1);
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFrameFirst), static_cast<ESurfaceParts>(kFrameLast),
                                           surface, CREGION(0, 0, row.width, row.height), 1, pGetAllocator(),
                                           static_cast<DRAW_TYPE>(1), 0);
            LayoutHelper::LoadParts(static_cast<EG1T>(kFrameGroup), 0);
        }
        LayoutHelper::DrawTextInRegion(surface, rgIn(kRowText[r].rgLabel, row), kRowText[r].pszLabel, TEXT_LOCATE_CENTER,
                                       static_cast<EFontColor>(r < kRows ? kLabelColour : 0), static_cast<EFontType>(0));
    }
    // The values come last because DrawResult clears nothing: it adds to the labels just drawn.
    // Called again on its own it would draw over the old values.
    DrawResult(0);
    DrawResult(1);
}

void COnlineAfterBattleView::DrawResult(int32_t side)
{
    if (side != 0 && side != 1) {
        return;
    }
    const int32_t* w = m_Param.anWord;
    // One text per row, in the order of kRowText. snprintf cuts anything longer than 47 bytes and
    // still terminates it.
    char values[5][48] = {};
    std::snprintf(values[0], sizeof(values[0]), "%d/%d", static_cast<int>(w[side == 0 ? W::REMAIN_TROOPS_0 : W::REMAIN_TROOPS_1]),
                  static_cast<int>(w[side == 0 ? W::START_TROOPS_0 : W::START_TROOPS_1]));
    std::snprintf(values[1], sizeof(values[1]), "%d", static_cast<int>(w[side == 0 ? W::HQ_TROOPS_0 : W::HQ_TROOPS_1]));
    std::snprintf(values[2], sizeof(values[2]), "%d/%d", static_cast<int>(w[side == 0 ? W::SURVIVING_CARDS_0 : W::SURVIVING_CARDS_1]),
                  static_cast<int>(w[side == 0 ? W::CARDS_0 : W::CARDS_1]));
    const int32_t plan = w[side == 0 ? W::SECRET_PLAN_0 : W::SECRET_PLAN_1];
    // Only 0 to 59 are looked up. A plan of 60 (kNoPlan), a negative one or one without a record
    // shows the dash instead of a name.
    const CHisaku* record = plan >= 0 && plan < kNoPlan ? cGetHisakuElement()->pcGetHisaku(static_cast<EHisaku>(plan)) : nullptr;
    std::snprintf(values[3], sizeof(values[3]), "%s", record != nullptr ? record->strGetName() : kNoPlanText);
    std::snprintf(values[4], sizeof(values[4]), "%d", static_cast<int>(w[W::REMAIN_TIME]));
    // There is a single remaining time for both players, so it is drawn once, with side 0: five
    // rows for side 0, four for side 1.
    const int32_t rows = side == 0 ? kRows + 1 : kRows;
    for (int32_t r = 0; r < rows; ++r) {
        CImageSprite* sprite = m_apcRowText[r];
        if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
            continue;
        }
        const CREGION& row = r < kRows ? kRow[r] : kTimeRow;
        // Side 0 is set flush right and side 1 flush left, so both values stay next to the label
        // in the middle whatever their length.
        LayoutHelper::DrawTextInRegion(sprite->pGetOwnSurface(), rgIn(kRowText[r].rgValue[side], row), values[r],
                                       side == 0 ? TEXT_LOCATE_RIGHT : TEXT_LOCATE_LEFT, static_cast<EFontColor>(0),
                                       static_cast<EFontType>(0));
    }
}

void COnlineAfterBattleView::DisplayChangeOnlineID()
{
    // Open does not reset this, so the choice lasts as long as the view object does.
    m_nShowOnlineId = m_nShowOnlineId != 0 ? 0 : 1;
    online_sound::PlaySe(online_sound::kSeToggle);
    DrawRecordCard(1);
}

// ---- closing ----

void COnlineAfterBattleView::DestroyAll()
{
    // Sprites are dropped before the scene view they were placed on, with the allocator they were
    // made from.
    ovra::IMemoryAllocator* a = pGetAllocator();
    for (int32_t s = 0; s < kSides; ++s) {
        Drop(m_apcPlate[s], a);
        Drop(m_apcBadge[s], a);
        Drop(m_apcCard[s], a);
    }
    for (CImageSprite*& sprite : m_apcRowPlate) {
        Drop(sprite, a);
    }
    for (CImageSprite*& sprite : m_apcRowText) {
        Drop(sprite, a);
    }
    DropView(m_pcSceneView, a);
}

void COnlineAfterBattleView::Close()
{
    COnlineBaseView::Close();
    if (COneNarrationViewManager* bar = pGetOneNarrationViewManager(); bar != nullptr) {
        // The bar is shared with other screens, so this screen's guide text is emptied on leaving.
        bar->SetKeyGuide("");
    }
    DestroyAll();
}

// ---- the sprite manager ----

template <class F>
void COnlineAfterBattleView::ForEachSprite(F&& f)
{
    // Null entries are passed on too, because a sprite may not have been made; each callback
    // checks for that. A new sprite array has to be added here and in DestroyAll.
    for (int32_t s = 0; s < kSides; ++s) {
        f(m_apcPlate[s]);
        f(m_apcBadge[s]);
        f(m_apcCard[s]);
    }
    for (CImageSprite* sprite : m_apcRowPlate) {
        f(sprite);
    }
    for (CImageSprite* sprite : m_apcRowText) {
        f(sprite);
    }
}

bool COnlineAfterBattleView::bAddToManager()
{
    // The scene's sprites are entered here one by one; the base then handles its own part.
    ForEachSprite([](CImageSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    });
    return COnlineBaseView::bAddToManager();
}

bool COnlineAfterBattleView::bRemoveFromManager()
{
    ForEachSprite([](CImageSprite* sprite) {
        if (sprite != nullptr) {
            sprite->bRemoveFromManager();
        }
    });
    return COnlineBaseView::bRemoveFromManager();
}

void COnlineAfterBattleView::SetVisible(int32_t visible)
{
    // Uses the backup variant of the sprites' visibility call, unlike a plain SetVisible, before
    // the base changes its own state.
    ForEachSprite([visible](CImageSprite* sprite) {
        if (sprite != nullptr) {
            sprite->SetVisibleBackup(visible);
        }
    });
    COnlineBaseView::SetVisible(visible);
}

// ---- input ----

int32_t COnlineAfterBattleView::on_rr_up(EVENT_DATA* /*event*/)
{
    online_sound::PlaySe(online_sound::kSeDecide);
    // After a battle there is nothing to fetch: the answer is set and the screen confirmed at
    // once.
    if (m_nFromHistory == 0) {
        CInpEvent::s_dwValue = 1;
        EnterDecideButton();
        return 0;
    }
    const SceNpId opponent{m_History.uiGetNpId()};
    // From the history the opponent's score is requested first, and the screen is left only if
    // that succeeds.
    if (bRequestScoreByPlayer(opponent)) {
        if (m_pManager != nullptr) {
            // This entry makes the opponent's home the next scene. It is a local that ends with
            // the block, so SetNextHistory must be done with the pointer when it returns.
            const _SOnlineHistory home = _SOnlineHistory::Make(ONLINE_SCENE_USER, opponent.uiPrincipalId);
            m_pManager->SetNextHistory(&home);
        }
        CInpEvent::s_dwValue = 1;
        EnterDecideButton();
        return 0;
    }
    // On failure a message is shown and no answer is set, so the result screen stays open and
    // confirm can be tried again.
    if (CMesWin* window = pGetMesWin(); window != nullptr) {
        window->Open(CMesWin::kPriorityFront, nullptr);
        window->Narration(CreateMessage(CMsgArgs(kMesScoreFailed)), nullptr, 1, 0, 0);
        window->Close();
    }
    return 0;
}

int32_t COnlineAfterBattleView::on_rd_up(EVENT_DATA* /*event*/)
{
    // Right after a battle cancel does nothing: the result can only be confirmed.
    if (m_nFromHistory != 0) {
        CInpEvent::s_bCancel = 1;
        EnterCancelButton();
    }
    return 0;
}

int32_t COnlineAfterBattleView::on_l3_up(EVENT_DATA* /*event*/)
{
    DisplayChangeOnlineID();
    return 0;
}

// Overridden to do nothing; the base's handling of this button does not run on this screen. The
// same holds for on_r2_up.
int32_t COnlineAfterBattleView::on_ru_up(EVENT_DATA* /*event*/) { return 0; }

int32_t COnlineAfterBattleView::on_r2_up(EVENT_DATA* /*event*/) { return 0; }

void COnlineAfterBattleView::AnswerRunScript()
{
    if (m_nAnswered != 0) {
        return;
    }
    // Set before the handler runs, so a nested or repeated call answers nothing.
    m_nAnswered = 1;
    if (m_nFromHistory != 0) {
        // A history result is left by cancel, which avoids the score request and the move to the
        // opponent's home. The handlers ignore their event, so null will do.
        on_rd_up(nullptr);
    } else {
        on_rr_up(nullptr);
    }
}
