// The sovereign selection on the middle map: the list control's map form of the force list, the rows
// turned between list and force order, the dialog with the middle map, the pointer cursor, the shuffle
// keys and the way back to the list, and the view of the force's figures and ruler's portrait.
#include "startup/newgame/sovereign_select.h"

#include <cstdio>

#include "rules/cmd_ctrl_util.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/sovereign_map_select.h"
#include "startup/startup_util.h"
#include "strategy/screen/middle_map.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/input_script.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/mouse_cursor_manager.h"
#include "ui/widgets/nar_button.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace sovereign_select {

using newgame_parts::SItem;
using newgame_parts::rgItem;
using newgame_parts::pszMessage;
using newgame_parts::Drop;
using newgame_parts::LoadGroups;

// The screen's layout items it uses, in the 1280 x 720 mode.
constexpr SItem kPanelItem{48, 162, 1184, 436};
// The map's position and size. The cursor's range and the shuffle strip are placed from it as
// well, so moving this item moves all three; kBarOffset, for example, puts the strip at 312 - 10 =
// 302 across and 166 + 444 = 610 down.
constexpr SItem kMapItem{312, 166, 656, 428};
constexpr SItem kFigureItem{100, 251, 210, 216};
constexpr SItem kPortraitItem{944, 233, 240, 341};
// Each item is paired by index with the picture in kGatePictures, so the two tables must keep the
// same length and order. Several items start at negative positions or reach past 1280 x 720,
// because the frame extends beyond the screen's layout on every side.
constexpr SItem kGateItems[10] = {{-160, -94, 94, 646}, {-67, -94, 129, 646}, {61, -94, 579, 150},
                                  {61, 56, 139, 99},    {0, 646, 128, 78},    {1346, -94, 94, 646},
                                  {1218, -94, 129, 646}, {640, -94, 579, 150}, {1093, 56, 126, 99},
                                  {1056, 646, 224, 78}};
constexpr uint32_t kGatePictures[10] = {11, 12, 13, 14, 2, 15, 16, 17, 18, 3};
constexpr int32_t kPanelParts[2] = {537, 545};
constexpr int32_t kBarParts[2] = {667, 675};
constexpr int32_t kBarGroup = 68;
constexpr int32_t kPanelGroup = 44;
// The portrait sprite takes its size from here and only its position from kPortraitItem, whose
// height is 341 rather than 342.
constexpr CNPOINT kPortraitSize{240, 342};
// Rows are 28 apart but 30 high, so neighbours overlap by two lines. Row 5, for example, starts
// 140 below row 0.
constexpr int32_t kFigureStep = 28;
constexpr CNPOINT kFigureSize{210, 30};
constexpr CParamView2::SLayoutParam kFigureLayout{30, 60, 0, 110, 80, 1, 0};
constexpr int32_t kFigureFont = 20;
constexpr uint32_t kGatePriority = 288;
constexpr uint32_t kPortraitPriority = 4114;
constexpr uint32_t kFigurePriority = 384;
// The shuffle strip under the map.
constexpr CREGION kBarOffset{-10, 444, 680, 36};
constexpr CREGION kTextOffset{0, 452, 660, 20};
constexpr char kShuffleHelp[] =
    "\x87\x67\x8d\x91\x91\xd6\x81\x40\x87\x66\x8f\x89\x8a\xfa\x89\xbb\x81\x40\x81\xa6\x8d\x91\x91\xd6\x82\xf0"
    "\x82\xb7\x82\xe9\x82\xc6\x81\x75\x97\xf0\x8e\x6a\x83\x43\x83\x78\x83\x93\x83\x67\x81\x40\x82\xc8\x82\xb5"
    "\x81\x76\x82\xc9\x82\xc8\x82\xe8\x82\xdc\x82\xb7";
// The figure labels: force, cities, active officers, gold, rations, total troops.
constexpr const char* kFigureLabels[CStartupSovereignView::kFigureNum] = {
    "\x90\xa8\x97\xcd", "\x93\x73\x8e\x73", "\x8c\xbb\x96\xf0", "\x8b\xe0", "\x95\xba\x97\xc6",
    "\x91\x8d\x95\xba\x97\xcd"};

// The part groups the dialog holds while open.
constexpr int32_t kPartGroups[3] = {82, 46, 86};

// The force number of a row's force (the signed top 7 bits of its record's first word); -1 for none.
int32_t nRowForce(const CSelData& row)
{
    // The row carries its data as an untyped pointer, so this cast relies on every row with data
    // pointing at a CForce.
    const CForce* force = static_cast<const CForce*>(row.pGetData());
    return force != nullptr ? force->eGetNumber() : -1;
}

}  // namespace sovereign_select

using namespace sovereign_select;

// ======== the free functions ========

void ChangeForceSelDataListToSovMap(const CSelData* list, CSelData* map, uint32_t count)
{
    if (list == nullptr || map == nullptr) {
        return;
    }
    // Only the first count entries are emptied, and never more than the map holds. Entries past
    // count keep what the caller put there, which is why the caller passes a freshly constructed
    // array.
    for (uint32_t i = 0; i < count && i < static_cast<uint32_t>(city_shuffle::kCityNum); ++i) {
        map[i] = CSelData();
    }
    // The pass ends at the first row without data, so rows behind a gap are not carried over. A
    // row goes to the slot of its force number: list row 0 with force 12 lands in map[12]. Numbers
    // outside the map are dropped, and of two rows with the same force the later one stays.
    for (uint32_t i = 0; i < count && list[i].pGetData() != nullptr; ++i) {
        const int32_t force = nRowForce(list[i]);
        if (force >= 0 && force < city_shuffle::kCityNum) {
            map[force] = CSelData(list[i].pGetData(), list[i].isSelectable() ? 1 : 0, list[i].isSelected() ? 1 : 0);
        }
    }
}

// Packs the filled slots to the front of the list in ascending force number, so the list's former
// order is not restored. With only map[3] and map[12] filled, they become list[0] and list[1].
// Entries behind the last one written are left as they were.
void ChangeForceSelDataSovMapToList(const CSelData* map, CSelData* list, uint32_t count)
{
    if (map == nullptr || list == nullptr) {
        return;
    }
    // The map holds at most one row per force, and the list as many as it gave: the pass never writes
    // past the list's count.
    uint32_t k = 0;
    for (int32_t f = 0; f < city_shuffle::kCityNum && k < count; ++f) {
        if (map[f].pGetData() != nullptr) {
            list[k++] = CSelData(map[f].pGetData(), map[f].isSelectable() ? 1 : 0, map[f].isSelected() ? 1 : 0);
        }
    }
}

// Runs the selection on the caller's map array, which is both input and output: the chosen row is
// read back from its selection marks. True means that a valid force was selected, because DoModal
// turns any other outcome into 0.
bool bShowSovereignMapDialog(CSelData* map, ovra::IMemoryAllocator* allocator)
{
    CDavrOpeningMiddleMapSelectDialog dialog;
    SQuorDialogParam param;
    param.pAllocator = allocator;
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    param.rgRequest = CREGION(0, 0, screen.x, screen.y);
    param.uiPriority = 0x10000;
    param.uiDialogId = 0x1000;
    dialog.Initialize(param, 0, 0);
    // The dialog offers cancel but no decide button of its own, since pushing a city on the map
    // decides at once through CheckPushedCity.
    dialog.m_dwFrameFlags |= CStartupBaseDialog::kFlagCancel;
    dialog.m_dwFrameFlags &= ~CStartupBaseDialog::kFlagDecide;
    dialog.SetSelData(map);
    return dialog.DoModal() != 0;
}

// Answers -1 when cancelled or without a list allocator, otherwise the index of the selected row,
// or count when no row among them is selected. The unnamed parameters have no effect.
int32_t nSelectSovereignMiddleMapBase(CSelData* rows, uint32_t count, int32_t, int32_t, ELBMode, CView*, uint32_t,
                                      ECancel, ovra::IMemoryAllocator* list, ovra::IMemoryAllocator*)
{
    if (list == nullptr) {
        return -1;
    }
    CSelData map[city_shuffle::kCityNum];
    ChangeForceSelDataListToSovMap(rows, map, count);
    const bool decided = bShowSovereignMapDialog(map, list);
    // The rows are written back before the result is looked at, so they come back in force order
    // even after a cancel. The index returned refers to this new order: forces 12, 3, 7 become 3,
    // 7, 12, and choosing 7 answers 1.
    ChangeForceSelDataSovMapToList(map, rows, count);
    if (!decided) {
        return -1;
    }
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        if (rows[i].isSelected()) {
            return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(count);
}

// ======== the view ========

CStartupSovereignView::~CStartupSovereignView() { Destroy(); }

// Builds the panel, the frame around the screen, the portrait's empty surface and the six figure
// rows. No figures are filled in here; that needs the map, which the dialog hands over later
// through SetMiddleMap.
void CStartupSovereignView::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent,
                                   ovra::IMemoryAllocator* allocator)
{
    m_pAllocator = pWidgetAllocator(allocator);
    CView::Create(id, priority, region, parent, m_pAllocator);
    m_pcPanel = newgame_parts::pcCreatePanel(*this, kPanelGroup, kPanelItem, kPanelParts, m_pAllocator);
    LayoutHelper::LoadHanyouBtnParts(1);
    // Remembers that the button parts were loaded, so that Destroy releases them once even though
    // the destructor calls it again.
    m_bButtonPartsLoaded = true;

    CREGION standard;
    CStartupBaseDialog::GetStandardRegionAndCenterAtOpening(standard);
    m_pcGate = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(standard.x, standard.y),
                                         CNPOINT(standard.width, standard.height), uiGetPriority() + kGatePriority);
    if (m_pcGate != nullptr) {
        for (int32_t k = 0; k < 10; ++k) {
            const CREGION at = rgItem(kGateItems[k]);
            // Items are given in screen layout positions while the surface counts from its own
            // corner, so the region's origin is taken off. An item at 61 in a region starting at
            // -160, for example, is drawn at 221.
            STARTUP_UTIL::DrawPicture(m_pcGate->pGetOwnSurface(), kGatePictures[k],
                                      CREGION(at.x - standard.x, at.y - standard.y, at.width, at.height), 1,
                                      m_pAllocator);
        }
        m_pcGate->pGetOwnSurface()->SetFlag(CQuorSurface::kFlagUpdate);
    }
    const CREGION portrait = rgItem(kPortraitItem);
    m_pcPortrait = STARTUP_UTIL::pMakeSprite(this, m_pAllocator, CNPOINT(portrait.x, portrait.y), kPortraitSize,
                                             uiGetPriority() + kPortraitPriority);

    const CREGION figures = rgItem(kFigureItem);
    for (int32_t i = 0; i < kFigureNum; ++i) {
        CParamView2* row = pNewWidgetObject<CParamView2>(m_pAllocator);
        // A row that could not be allocated leaves its slot null; the code that writes, fades or
        // destroys the rows checks for that.
        if (row == nullptr) {
            continue;
        }
        const SItem at{figures.x, figures.y + kFigureStep * i, kFigureSize.x, kFigureSize.y};
        row->Create(id + kFigureIdOffset, priority + kFigurePriority, &at, &kFigureLayout, this, m_pAllocator,
                    kFigureFont);
        row->set_left(kFigureLabels[i]);
        AddView(row);
        m_apcFigure[i] = row;
    }
}

// Turns a city index into its owner as the map currently shows it, shuffle included. Null comes
// back while no map is set and for indices outside the map, so -1 for no city needs no special
// handling by callers.
CForce* CStartupSovereignView::pcOwner(int32_t city) const
{
    return m_pcMap != nullptr && city >= 0 && city < CMiddleMap::kCityNum ? m_pcMap->pGetCityForce(city) : nullptr;
}

void CStartupSovereignView::UpdateParam(int32_t city)
{
    if (m_pcPortrait != nullptr && m_pcPortrait->pGetOwnSurface() != nullptr) {
        m_pcPortrait->pGetOwnSurface()->DrawFillClear(1);
    }
    const CForce* force = pcOwner(city);
    // These are the values of rows 1 to 5; row 0 shows the force's name instead. Row i therefore
    // reads values[i - 1], so row 1 shows values[0], the number of cities. New figures must be
    // added in the order of kFigureLabels.
    const int32_t values[kFigureNum - 1] = {
        force != nullptr ? force->CalcTotalCityNum() : 0, force != nullptr ? force->CalcTotalPersonNum() : 0,
        force != nullptr ? force->nGetGoldTotal() : 0, force != nullptr ? force->nGetFoodTotal() : 0,
        force != nullptr ? force->CalcTotalAllSoldier() : 0};
    for (int32_t i = 0; i < kFigureNum; ++i) {
        char* text = m_aszFigure[i];
        // A city without an owner gets blank rows rather than zeros, so the zeros filled into
        // values above are never shown.
        if (force == nullptr) {
            text[0] = '\0';
        } else if (i == 0) {
            std::snprintf(text, sizeof(m_aszFigure[i]), "%s", force->strGetName());
        } else {
            std::snprintf(text, sizeof(m_aszFigure[i]), "%d", values[i - 1]);
        }
        if (m_apcFigure[i] != nullptr) {
            m_apcFigure[i]->set_right(text);
        }
    }
    UpdateFace(city);
}

void CStartupSovereignView::UpdateFace(int32_t city)
{
    CQuorSurface* target = m_pcPortrait != nullptr ? m_pcPortrait->pGetOwnSurface() : nullptr;
    // Stays -1 unless a face is really drawn below, so it also tells that the portrait area is
    // empty.
    m_nShownFace = -1;
    if (target != nullptr) {
        target->DrawFillClear(1);
    }
    const CForce* force = pcOwner(city);
    const CPerson* ruler = force != nullptr ? realm_lookup::pcValidPerson(force->eGetSovereign()) : nullptr;
    // The surface has been cleared by now, so leaving here shows no portrait instead of the
    // previous ruler's.
    if (ruler == nullptr || target == nullptr) {
        return;
    }
    CQuorSurface* face = nullptr;
    CREGION from;
    // Supplies both the picture and the part of it to use. The pointer can stay null, in which
    // case nothing is drawn and m_nShownFace remains -1.
    cmdctrl_util::GetKaoSurface(ruler, static_cast<enDiffSize>(0), &face, from);
    if (face != nullptr) {
        LayoutHelper::DrawSurface(target, face, from, CREGION(0, 0, kPortraitSize.x, kPortraitSize.y), 0x40404040u,
                                  255, static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(2));
        m_nShownFace = ruler->nGetFace();
    }
    target->SetFlag(CQuorSurface::kFlagUpdate);
}

void CStartupSovereignView::SetAnimeAlpha(int32_t alpha)
{
    for (CParamView2* row : m_apcFigure) {
        if (row != nullptr) {
            // Only the low eight bits count: 255 is opaque, but 256 would wrap to 0 and make the
            // row vanish. The fade runs from 0 to 255 and stays within that.
            row->SetAlpha(static_cast<uint8_t>(alpha & 255));
        }
    }
    if (pcGetBaseSprite() != nullptr) {
        pcGetBaseSprite()->SetAlpha(static_cast<uint8_t>(alpha & 255));
    }
}

void CStartupSovereignView::SetVisible(int32_t visible)
{
    // The frame and the portrait are separate sprites, so visibility is passed on to them by hand
    // before the view handles the rest. A further sprite of this kind has to be added here, in
    // bAddToManager and in Destroy.
    for (CImageSprite* sprite : {m_pcGate, m_pcPortrait}) {
        if (sprite != nullptr) {
            sprite->SetVisible(visible);
        }
    }
    CView::SetVisible(visible);
}

bool CStartupSovereignView::bAddToManager()
{
    for (CImageSprite* sprite : {m_pcGate, m_pcPortrait}) {
        if (sprite != nullptr) {
            sprite->bAddToManager();
        }
    }
    return CView::bAddToManager();
}

void CStartupSovereignView::Destroy()
{
    // Balances the load made in Create; without the flag, a second call or a view that was never
    // created would release parts it does not hold.
    if (m_bButtonPartsLoaded) {
        LayoutHelper::LoadHanyouBtnParts(0);
        m_bButtonPartsLoaded = false;
    }
    Drop(m_pcGate, m_pAllocator);
    Drop(m_pcPortrait, m_pAllocator);
    for (CParamView2*& row : m_apcFigure) {
        if (row != nullptr) {
            // Each row is destroyed and taken out of the view's children before its memory is
            // given back, so the view is not left with a pointer to a deleted child.
            row->Destroy();
            DelView(row);
            DeleteWidgetObject(row, m_pAllocator);
        }
    }
    DestroyBaseSprite();
    if (m_pcPanel != nullptr) {
        m_pcPanel->Clear();
        m_pcPanel = nullptr;
    }
    CView::Destroy();
}

// ======== the dialog ========

CDavrOpeningMiddleMapSelectDialog::~CDavrOpeningMiddleMapSelectDialog()
{
    DeleteShuffleSprite();
    if (m_pcMap != nullptr) {
        m_pcMap->Destroy();
        DeleteWidgetObject(m_pcMap, pGetAllocator());
    }
    DeleteMainView();
}

void CDavrOpeningMiddleMapSelectDialog::Initialize(SQuorDialogParam& param, int32_t first, uint32_t second)
{
    m_nFirst = first;
    m_uiSecond = second;
    CStartupBaseDialog::Initialize(param);
}

int32_t CDavrOpeningMiddleMapSelectDialog::DoModal()
{
    int32_t result = CStartupBaseDialog::DoModal(nullptr);
    // A decision without a valid selected force counts as none. Both the returned value and the
    // stored result are reset, so whoever reads either sees the same outcome.
    if (result != 0 && GetSelectedForce() == nullptr) {
        result = 0;
        m_nResult = 0;
    }
    return result;
}

CForce* CDavrOpeningMiddleMapSelectDialog::GetSelectedForce() const
{
    // Finds the first selected row whose force is still valid. The rows are in map form, indexed
    // by force number, so the lowest number would win if several were marked.
    for (int32_t f = 0; m_pRows != nullptr && f < m_nRowNum; ++f) {
        CForce* force = static_cast<CForce*>(m_pRows[f].pGetData());
        if (m_pRows[f].isSelected() && force != nullptr && force->IsDataValid()) {
            return force;
        }
    }
    return nullptr;
}

bool CDavrOpeningMiddleMapSelectDialog::GetSelectedParam(SForceSelectParam* out) const
{
    const CForce* force = GetSelectedForce();
    if (out == nullptr || force == nullptr) {
        return false;
    }
    // The number is written before it is checked, so out may hold -1 when false is returned.
    out->nForce = force->eGetNumber();
    return out->nForce != -1;
}

void CDavrOpeningMiddleMapSelectDialog::InitBackGroundLayer1(CImageSprite* sprite)
{
    if (sprite != nullptr) {
        sprite->SetAreaPos(0, 0);
    }
}

void CDavrOpeningMiddleMapSelectDialog::CreateMainView()
{
    newgame_parts::CreateScreenView(*this, m_pcView);
}

void CDavrOpeningMiddleMapSelectDialog::DeleteMainView() { DeleteContentView(m_pcView); }

void CDavrOpeningMiddleMapSelectDialog::CreateButton()
{
    CStartupBaseDialog::CreateButton();
    UpdateButton();
}

void CDavrOpeningMiddleMapSelectDialog::UpdateButton()
{
    if (CQuorNarButton* decide = pcGetDecide()) {
        // Must be called again whenever the selection may have changed. Without a force the button
        // is blocked and explains why; with one, the message is emptied again.
        const bool chosen = GetSelectedForce() != nullptr;
        decide->SetPushable(chosen ? 1 : 0);
        decide->SetDisableMsg(chosen ? "" : pszMessage(kNoForceMessage));
    }
}

// Brings back the shuffle that was kept when the player last left this screen. The game's record
// comes first, then the number stored in the active list control, and without either the cities
// start in their own order.
void CDavrOpeningMiddleMapSelectDialog::RestoreShuffle()
{
    CGame* game = pGetGame();
    int32_t number = 0;
    if (game != nullptr) {
        // The game's number counts only while its shuffle mode is on. With mode 1 and word 5,
        // shuffle 5 is restored; with mode 0 the word is ignored and the list is asked.
        if (game->nGetMapShuffleMode() != 0) {
            number = game->nGetShuffleWord();
        }
        // The record is cleared as soon as it has been read, so it is there later only if
        // KeepShuffle writes it again on leaving.
        game->SetMapShuffleMode(0);
        game->SetShuffleWord(0);
    }
    if (number <= 0) {
        const CListCtrl* list = CListManager::pGetActiveListCtrl();
        number = list != nullptr ? list->nGetShuffleNo() : 0;
    }
    if (number > 0) {
        m_Shuffle.Restore(number);
    } else {
        m_Shuffle.Initialize();
    }
}

void CDavrOpeningMiddleMapSelectDialog::CreateOther()
{
    m_pcMap = pNewWidgetObject<CMiddleMap>(pGetAllocator());
    if (m_pcMap == nullptr) {
        return;
    }
    // Depends on RestoreShuffle having run: a number above 0 means a shuffle was restored and the
    // map opens shuffled.
    m_bShuffleShown = m_Shuffle.nGetNumber() > 0 ? 1 : 0;
    int32_t owners[city_shuffle::kCityNum];
    m_Shuffle.GetShownOwners(owners);
    m_pcMap->SetShuffle(m_bShuffleShown, owners);
    // One row for each slot of the map form built by ChangeForceSelDataListToSovMap. The same
    // count bounds the search in GetSelectedForce, so the array behind m_pRows must have at least
    // kCityNum entries.
    m_nRowNum = city_shuffle::kCityNum;
    SStrategyMiddleMapParam param;
    param.rgMap = rgItem(kMapItem);
    param.nPriority = static_cast<int32_t>(uiGetPriority() + kMapPriority);
    param.pcParent = pcGetBaseView();
    param.eMode = MIDDLEMAP_FORCE;
    param.pRows = m_pRows;
    param.nRowNum = m_nRowNum;
    param.eStartCity = static_cast<ECity>(14);
    m_pcMap->Create(param, pGetAllocator(), pGetAllocator());
}

void CDavrOpeningMiddleMapSelectDialog::CreateShuffleSprite()
{
    const CREGION map = rgItem(kMapItem);
    // The part group is needed only while the strip is drawn into the sprite's own surface, so it
    // is loaded just before and released right after.
    LoadDialogParts(kBarGroup, 1);
    m_pcShuffleBar = STARTUP_UTIL::pMakeSprite(pcGetBaseView(), pGetAllocator(),
                                               CNPOINT(map.x + kBarOffset.x, map.y + kBarOffset.y),
                                               CNPOINT(kBarOffset.width, kBarOffset.height), uiGetPriority() + 1);
    if (m_pcShuffleBar != nullptr) {
        CQuorSurface* bar = m_pcShuffleBar->pGetOwnSurface();
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kBarParts[0]), static_cast<ESurfaceParts>(kBarParts[1]),
                                       bar, CREGION(0, 0, kBarOffset.width, kBarOffset.height), 1, pGetAllocator(),
                                       static_cast<DRAW_TYPE>(1), 0);
        m_pcShuffleBar->bAddToManager();
    }
    LoadDialogParts(kBarGroup, 0);
    m_pcShuffleText = STARTUP_UTIL::pMakeSprite(pcGetBaseView(), pGetAllocator(),
                                                CNPOINT(map.x + kTextOffset.x, map.y + kTextOffset.y),
                                                CNPOINT(kTextOffset.width, kTextOffset.height), uiGetPriority() + 1);
    if (m_pcShuffleText != nullptr) {
        CQuorSurface* surface = m_pcShuffleText->pGetOwnSurface();
        surface->SetFlag(0x0002);
        LayoutHelper::STextSpriteInfo info{kShuffleHelp, static_cast<ETextLocate>(0), static_cast<EFontColor>(0), 0};
        LayoutHelper::SetTextSpriteInfo(surface, info, 1, static_cast<EFontType>(0));
        m_pcShuffleText->bAddToManager();
    }
}

void CDavrOpeningMiddleMapSelectDialog::DeleteShuffleSprite()
{
    Drop(m_pcShuffleBar, pGetAllocator());
    Drop(m_pcShuffleText, pGetAllocator());
}

void CDavrOpeningMiddleMapSelectDialog::Open()
{
    LoadGroups(kPartGroups, 1);
    CreateBase();
    CreateButton();
    CreateMainView();
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor != nullptr) {
        if (!cursor->isCreated()) {
            // Notes whether the cursor was created here, because Close may destroy only a cursor
            // this dialog created and must leave one that existed before.
            m_bCursorCreated = cursor->Create(pGetAllocator());
        }
        if (!cursor->isShown()) {
            cursor->InitializeMouseCursor(nullptr, nullptr);
        }
        if (m_pcView != nullptr) {
            const CREGION map = rgItem(kMapItem);
            const CREGION& view = m_pcView->rcGetArea();
            // Keeps the pointer over the map. The map item is relative to the view, so the view's
            // own position is added, which is why this waits until the main view exists.
            cursor->SetCursorRange(CREGION(view.x + map.x + kCursorShiftX, view.y + map.y, map.width,
                                           map.height + kCursorExtraHeight),
                                   1);
        }
        cursor->SetFocusCheck(1);
    }
    // The order matters: CreateOther reads the restored shuffle to decide what the map shows
    // first.
    RestoreShuffle();
    CreateOther();
    CreateShuffleSprite();
    if (m_pcView != nullptr) {
        // The view is created before the map and can name a city's owner only from here on.
        m_pcView->SetMiddleMap(m_pcMap);
    }
    SetTitle(static_cast<E_DLGCAPTION>(kCaption), 0);
    m_Fade.Init(0, 255, kFadeMs);
    // Map and view start fully transparent, so they do not show at full strength before the first
    // step of the fade in Update.
    SetAnimeAlpha(0);
    m_Fade.StartAnime();
    CStartupBaseDialog::Open();
    if (m_pcView != nullptr) {
        g_WindowSystem.SetFocusView(m_pcView, 0);
    }
    DrawKeyGuide(pszMessage(kKeyGuideMessage));
    // Opened: the fade-in and the pulse of the focused force's cities run from the next frame on, so
    // that an input script counting frames from here sees them at the same step however long the
    // selection took to build.
    input_script::ReachPoint(input_script::kPointSovereigns);
}

void CDavrOpeningMiddleMapSelectDialog::Close()
{
    // Makes a second call harmless; otherwise the part groups would be released twice.
    if (!isOpen()) {
        return;
    }
    CStartupBaseDialog::Close();
    LoadGroups(kPartGroups, 0);
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor != nullptr) {
        cursor->SetFocusCheck(0);
        if (cursor->isShown()) {
            cursor->ReleaseMouseCursor();
        }
        if (m_bCursorCreated) {
            cursor->Destroy();
            m_bCursorCreated = false;
        }
    }
}

bool CDavrOpeningMiddleMapSelectDialog::bAddToManager()
{
    AddContentView(m_pcView);
    if (m_pcMap != nullptr) {
        m_pcMap->bAddToManager();
    }
    return CStartupBaseDialog::bAddToManager();
}

bool CDavrOpeningMiddleMapSelectDialog::bRemoveFromManager()
{
    DeleteShuffleSprite();
    DeleteButton();
    if (m_pcMap != nullptr) {
        m_pcMap->Destroy();
        DeleteWidgetObject(m_pcMap, pGetAllocator());
    }
    // The view looks up owners through its map pointer, so the pointer is cleared once the map is
    // gone and before the view itself is deleted.
    if (m_pcView != nullptr) {
        m_pcView->SetMiddleMap(nullptr);
    }
    DeleteMainView();
    return CStartupBaseDialog::bRemoveFromManager();
}

void CDavrOpeningMiddleMapSelectDialog::SetVisible(int32_t visible)
{
    if (m_pcMap != nullptr) {
        m_pcMap->SetVisible(visible);
    }
    if (m_pcView != nullptr) {
        m_pcView->SetVisible(visible);
    }
    CStartupBaseDialog::SetVisible(visible);
}

void CDavrOpeningMiddleMapSelectDialog::SetAnimeAlpha(int32_t alpha)
{
    if (m_pcMap != nullptr) {
        m_pcMap->SetAlpha(static_cast<uint8_t>(alpha & 255));
        m_pcMap->SetAnimeAlpha(alpha);
    }
    if (m_pcView != nullptr) {
        m_pcView->SetAnimeAlpha(alpha);
    }
}

void CDavrOpeningMiddleMapSelectDialog::Update(float seconds)
{
    // The alpha is passed on only when the fade reports a step, so a finished fade leaves the map
    // and view alone.
    if (m_Fade.Update() != 0) {
        SetAnimeAlpha(m_Fade.m_nValue);
    }
    CStartupBaseDialog::Update(seconds);
}

// Turns a city pushed on the map into a decision. An index of -1 means nothing was pushed;
// otherwise the button state is refreshed and the decision is entered without asking again.
void CDavrOpeningMiddleMapSelectDialog::CheckPushedCity()
{
    if (m_pcMap == nullptr) {
        return;
    }
    m_nPushedCity = m_pcMap->nGetCurrentPushedIndex();
    if (m_nPushedCity != -1) {
        UpdateButton();
        EnterDecideButton();
    }
}

void CDavrOpeningMiddleMapSelectDialog::EventHandle(SEventRecord& record)
{
    // A deactivation reaches neither the map nor the base dialog.
    if (record.nType == SEventRecord::kTypeDeactivate) {
        return;
    }
    const bool push = record.nType == SEventRecord::kTypePush;
    // Pushes are checked both before and after the record is passed on, so one the map already
    // holds and one that only arises from this record are both noticed.
    if (push) {
        CheckPushedCity();
    }
    if (m_pcMap != nullptr) {
        m_pcMap->EventHandle(record);
        const int32_t current = m_pcMap->eGetCurrentCity();
        // The figures and the portrait are rebuilt only when the current city changes, not on
        // every event.
        if (current != m_nCurrentCity) {
            m_nCurrentCity = current;
            if (m_pcView != nullptr) {
                m_pcView->UpdateParam(current);
            }
        }
    }
    CStartupBaseDialog::EventHandle(record);
    if (push) {
        CheckPushedCity();
    }
}

// The map moves first, then the base dialog handles the same key and supplies the result. The
// other three direction handlers work alike.
int32_t CDavrOpeningMiddleMapSelectDialog::on_lu_rdown(EVENT_DATA* event)
{
    if (m_pcMap != nullptr) {
        m_pcMap->on_lu_rdown(event);
    }
    return CStartupBaseDialog::on_lu_rdown(event);
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_ld_rdown(EVENT_DATA* event)
{
    if (m_pcMap != nullptr) {
        m_pcMap->on_ld_rdown(event);
    }
    return CStartupBaseDialog::on_ld_rdown(event);
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_ll_rdown(EVENT_DATA* event)
{
    if (m_pcMap != nullptr) {
        m_pcMap->on_ll_rdown(event);
    }
    return CStartupBaseDialog::on_ll_rdown(event);
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_lr_rdown(EVENT_DATA* event)
{
    if (m_pcMap != nullptr) {
        m_pcMap->on_lr_rdown(event);
    }
    return CStartupBaseDialog::on_lr_rdown(event);
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_ls_down(EVENT_DATA* event)
{
    CMouseCursorManager* cursor = pGetMouseCursorManager();
    if (cursor == nullptr || cursor->IsFocusCheck() == 0 || event == nullptr) {
        return CStartupBaseDialog::on_ls_down(event);
    }
    // The cast cuts off the fraction, so a slight tilt gives 0 and does not move the pointer. With
    // a step of 8, for example, a tilt of 0.1 gives 0.8 and so 0, while 0.5 gives 4.
    const int32_t dx = static_cast<int32_t>(kStickStep * event->fLStickX);
    const int32_t dy = static_cast<int32_t>(kStickStep * event->fLStickY);
    if (dx != 0 || dy != 0) {
        // The vertical step is negated because the stick counts upwards and the screen downwards.
        cursor->OffsetCursorPos(dx, -dy, 1);
        // The event takes the pointer's position as it stands after the move, and is then replayed
        // as a mouse movement here and in the view that has captured the mouse, so both react as
        // if a mouse had moved.
        event->ptPos = cursor->ptGetCursorPos();
        OnMouseMove(event);
        CView* captured = g_WindowSystem.pcGetCaptureView();
        if (captured != nullptr && captured != this) {
            captured->OnMouseMove(event);
        }
    }
    return 0;
}

void CDavrOpeningMiddleMapSelectDialog::ShuffleCity()
{
    m_Shuffle.Shuffle();
}

void CDavrOpeningMiddleMapSelectDialog::InitializeShuffleCity()
{
    m_Shuffle.Initialize();
}

// Redraws the map from the present shuffle. Callers set m_bShuffleShown and change m_Shuffle
// first, as both are read here.
void CDavrOpeningMiddleMapSelectDialog::UpdateShuffleMiddleMap()
{
    if (m_pcMap == nullptr) {
        return;
    }
    int32_t owners[city_shuffle::kCityNum];
    m_Shuffle.GetShownOwners(owners);
    m_pcMap->SetShuffle(m_bShuffleShown, owners);
    m_pcMap->UpdateShuffleMap(255);
    if (m_pcView != nullptr) {
        // The current city may now belong to another force although the pointer did not move, and
        // EventHandle would not notice that.
        m_pcView->UpdateParam(m_nCurrentCity);
    }
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_rl_up(EVENT_DATA* /*event*/)
{
    if (m_pcMap != nullptr) {
        PlayDialogSE(kShuffleSound);
        m_bShuffleShown = 1;
        ShuffleCity();
        UpdateShuffleMiddleMap();
    }
    return 0;
}

int32_t CDavrOpeningMiddleMapSelectDialog::on_st_up(EVENT_DATA* /*event*/)
{
    // Number 0 means the cities are unshuffled, so there is nothing to undo and only the refusal
    // sound is played.
    if (m_Shuffle.nGetNumber() == 0) {
        PlayDialogSE(kRefuseSound);
    } else if (m_pcMap != nullptr) {
        PlayDialogSE(kShuffleSound);
        m_bShuffleShown = 0;
        InitializeShuffleCity();
        UpdateShuffleMiddleMap();
    }
    return 0;
}

// Stores the shuffle in the game: the city table, its number and whether it is shown.
// RestoreShuffle reads the number and mode back when the screen opens again. Without a shuffle
// only the mode is cleared, which is enough for the number to be ignored.
void CDavrOpeningMiddleMapSelectDialog::KeepShuffle()
{
    CGame* game = pGetGame();
    if (game == nullptr) {
        return;
    }
    if (m_Shuffle.nGetNumber() > 0 && m_pcMap != nullptr) {
        int32_t* table = game->pGetCityOrderTable();
        for (int32_t c = 0; c < city_shuffle::kCityNum; ++c) {
            // Copies kCityNum entries, so the game's table must have room for that many.
            table[c] = m_Shuffle.pcGetTable()[c];
        }
        game->SetShuffleWord(m_Shuffle.nGetNumber());
        game->SetMapShuffleMode(m_bShuffleShown);
    } else {
        game->SetMapShuffleMode(0);
    }
}

// Goes back to the list form of the selection. The shuffle is kept in the game and in the list
// control, so returning to the map can show the same arrangement.
int32_t CDavrOpeningMiddleMapSelectDialog::on_l2_up(EVENT_DATA* /*event*/)
{
    if (m_Shuffle.nGetNumber() > 0) {
        KeepShuffle();
        if (CListCtrl* list = CListManager::pGetActiveListCtrl()) {
            list->SetShuffleNo(m_Shuffle.nGetNumber());
        }
    } else if (CGame* game = pGetGame()) {
        game->SetMapShuffleMode(0);
    }
    PlayDialogSE(kListSound);
    // To the caller this counts as no decision, with value -1 and the cancel mark set; the command
    // that follows tells the list control to show the list instead of ending the selection.
    m_nResult = 0;
    CInpEvent::s_dwValue = -1;
    CInpEvent::s_bCancel = 1;
    CListManager::bSetListCtrlCmd(LISTCMD_SHOW_LIST);
    return 0;
}

void CDavrOpeningMiddleMapSelectDialog::EnterDecideButton()
{
    CListManager::bSetListCtrlCmd(LISTCMD_DECIDE);
    CStartupBaseDialog::EnterDecideButton();
    // The arrangement on the map is part of what was chosen, so it is handed to the game along
    // with the decision.
    KeepShuffle();
}

void CDavrOpeningMiddleMapSelectDialog::EnterCancelButton()
{
    CStartupBaseDialog::EnterCancelButton();
    if (CGame* game = pGetGame()) {
        // A cancelled selection must not leave a shuffled map behind. Clearing the mode does it,
        // while the number kept in the list control is not touched.
        game->SetMapShuffleMode(0);
    }
}
