// The data lists with panels: the panels and gauge sprites they make, the result list, the building
// list within the corps' gold and the online card list within a cost.
#include <cstdio>
#include <functional>

#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/net_user_card.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/adjust_param.h"
#include "params/param_force.h"
#include "params/param_hisaku.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/lists/list_base_run.h"
#include "ui/lists/list_base_variants.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/widgets/inp_event.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace list_base_panels_cpp {

constexpr int32_t kGaugeGroups[] = {82, 150};
// First and last part of the range that bCreateFromParts draws a frame sprite from; the bar sprite
// instead uses the one part in kBarPart.
constexpr int32_t kFramePartFirst = 736;
constexpr int32_t kFramePartLast = 738;
constexpr int32_t kBarPart = 997;
constexpr uint32_t kResultKeyGuide = 7129;
// The result row's words of gold, food, troops and fame.
constexpr int32_t kResultWords[4] = {1, 2, 3, 6};

void LoadGroup(int32_t group, int32_t load) { LayoutHelper::LoadParts(static_cast<EG1T>(group), load); }

}  // namespace list_base_panels_cpp

// ======== panels ========

CParamView2* CPanelListBase::pMakePanel(int32_t i, const CREGION& region, int32_t captionWidth, bool split)
{
    // The layout is 10 pixels of margin, the caption, the value and another 10 pixels of margin. A
    // region 210 wide with a caption of 110 leaves 80: the caption covers 10 to 120 and the value
    // 120 to 200. A caption that fills the region, such as 240 in 260, leaves 0, and a negative
    // width is raised to 0.
    const int32_t valueWidth = region.width - captionWidth - 20;
    const CParamView2::SLayoutParam layout{10, captionWidth, TEXT_LOCATE_LEFT, captionWidth + 10,
                                           valueWidth > 0 ? valueWidth : 0, TEXT_LOCATE_RIGHT,
                                           split ? CParamView2::kStyleSplit : 0};
    return pMakePanel(i, region, layout);
}

// Makes the panel and keeps it in slot i, where pGetPanel and DeleteParam find it. The allocator
// (set by bPrepare) and m_uiPriority must be in place before the call. The slot is overwritten
// without a look at its old content, so use each index once per window. Null comes back for an
// index out of range, a missing allocator or a failed allocation, and callers then skip that
// panel's texts.
CParamView2* CPanelListBase::pMakePanel(int32_t i, const CREGION& region, const CParamView2::SLayoutParam& layout)
{
    if (i < 0 || i >= kPanelMax || pGetAllocator() == nullptr) {
        return nullptr;
    }
    CParamView2* panel = pNewWidgetObject<CParamView2>(pGetAllocator());
    if (panel == nullptr) {
        return nullptr;
    }
    const CParamView2::SLayoutParamBase base{region.x, region.y, region.width, region.height};
    panel->Create(0, m_uiPriority + kPanelPriority, &base, &layout, this, pGetAllocator(), 20);
    m_apPanel[i] = panel;
    return panel;
}

// Makes a sprite with a surface of the region's size and draws either the bar part or the frame
// parts on it, then keeps it in slot i. The same preconditions hold as for pMakePanel: allocator
// and priority first, and one use per index. The slot is written only after success, so a failed
// sprite never shows up there.
CImageSprite* CPanelListBase::pMakeSprite(int32_t i, const CREGION& region, bool bar)
{
    using namespace list_base_panels_cpp;
    if (i < 0 || i >= kSpriteMax || pGetAllocator() == nullptr) {
        return nullptr;
    }
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(pGetAllocator());
    if (sprite == nullptr) {
        return nullptr;
    }
    const uint32_t priority = m_uiPriority + kPanelPriority;
    bool made = false;
    if (bar) {
        made = sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), this,
                                   nullptr, nullptr, nullptr, 0, 0, pGetAllocator(), 1);
        // The drawing goes to the sprite's own surface in its local coordinates, hence the origin
        // 0, 0, and only once bInitialize has succeeded.
        if (made) {
            LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(kBarPart), sprite->pGetOwnSurface(),
                                                CREGION(0, 0, region.width, region.height),
                                                static_cast<DRAW_TYPE>(3), static_cast<DRAW_ACCESS_MODE>(0));
        }
    } else {
        made = sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), this,
                                   nullptr, nullptr, nullptr, 0, 0, pGetAllocator(), 1);
        if (made) {
            CQuorSurface* surface = sprite->pGetOwnSurface();
            LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(kFramePartFirst),
                                           static_cast<ESurfaceParts>(kFramePartLast), surface,
                                           CREGION(0, 0, region.width, region.height), 1, pGetAllocator(),
                                           static_cast<DRAW_TYPE>(3), 0);
        }
    }
    // A failed sprite is not yet in m_apSprite, where DeleteParam would find it, so it has to be
    // terminated and freed on the spot.
    if (!made) {
        sprite->Terminate();
        DeleteWidgetObject(sprite, pGetAllocator());
        return nullptr;
    }
    m_apSprite[i] = sprite;
    return sprite;
}

// The Create methods call this after bCreateBox. Opening the list box shows only the views the
// window holds at that moment, so a panel added afterwards needs its own SetVisible. Empty slots
// are skipped, which lets a list use any subset of the indexes.
void CPanelListBase::ShowPanels()
{
    for (CParamView2* panel : m_apPanel) {
        if (panel != nullptr) {
            AddView(panel);
            panel->SetVisible(1);
        }
    }
}

// Last step for a list that may have a carousel. The carousel is adjusted to the finished list
// box, so bCreateBox must have succeeded before this. Lists prepared with IMAGE_LIST_NONE call
// ShowPanels directly instead.
void CPanelListBase::CompleteCreate()
{
    AdjustImageList();
    ShowPanels();
}

// Frees whatever pMakeSprite and pMakePanel stored, including after a Create that stopped halfway,
// since empty slots are skipped.
void CPanelListBase::DeleteParam()
{
    for (CImageSprite*& sprite : m_apSprite) {
        if (sprite != nullptr) {
            sprite->Terminate();
            DeleteWidgetObject(sprite, pGetAllocator());
        }
    }
    for (CParamView2*& panel : m_apPanel) {
        if (panel != nullptr) {
            // The order matters: the panel is destroyed and taken out of the window's views before
            // its memory goes back, so the window is not left with a pointer to a freed view.
            panel->Destroy();
            DelView(panel);
            DeleteWidgetObject(panel, pGetAllocator());
        }
    }
}

void CPanelListBase::Destroy()
{
    // Panels and sprites go first because freeing them uses this window's view list and allocator,
    // which belong to the part that the base class takes down.
    DeleteParam();
    CListBase::Destroy();
}

// ======== result list ========

void CResultListBase::Totals(const CSelData* rows, uint32_t count, int32_t (&sums)[4])
{
    for (int32_t& sum : sums) {
        sum = 0;
    }
    // Adds up all rows, chosen or not. A null table leaves the four sums at 0, and a row without a
    // record adds nothing.
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        // The record is read as a plain array of 32-bit words, so each one must hold at least
        // seven. A record of 9, 100, 200, 300, 0, 0, 5 adds 100, 200, 300 and 5 to the four sums.
        const int32_t* words = static_cast<const int32_t*>(rows[i].pGetData());
        for (int32_t k = 0; words != nullptr && k < 4; ++k) {
            sums[k] += words[list_base_panels_cpp::kResultWords[k]];
        }
    }
}

// Builds the window in a fixed order: line source, region, tab buttons, panels, totals, list box,
// and the panels shown last. The parent, image type and background arguments are ignored; this
// list never has a carousel and uses the plain line source.
bool CResultListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                             CView* /*parent*/, eIMAGE_LIST_TYPE /*imageType*/, uint32_t priority, ECancel cancel,
                             uint32_t lineHeight, uint32_t currentLine, int32_t /*background*/)
{
    if (!bPrepare(allocator, IMAGE_LIST_NONE, nullptr)) {
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // One line height is taken off the list to make room for the panels above it, with 0 counted
    // as 1. On a 1280 x 720 screen with lines of 32, h is 354 and the region starts at x = 128 +
    // 42 = 170 and y = (754 - 354) / 2 = 200, with a width of 982 that ends at the page's right
    // edge.
    const int32_t h = 386 - static_cast<int32_t>(lineHeight != 0 ? lineHeight : 1);
    m_rgList = CREGION((screen.x - kPageWidth) / 2 + kMargin, (screen.y + 34 - h) / 2, kPageWidth - kMargin, h);
    // Must be set before CreateParam, because pMakePanel derives the panels' priority from it.
    m_uiPriority = priority;
    CreateIndexButton(priority + 11, CNPOINT(m_rgList.x, m_rgList.y - 76));
    // The panels first, placed by the list region, then the list box.
    CreateParam();
    // Fills the totals panel that CreateParam has just put in slot 2, so it cannot run earlier;
    // without that panel it does nothing.
    SetAppend();
    // On failure the panels already made stay in their slots for DeleteParam to free.
    if (!bCreateBox(m_rgList, minimum, maximum, mode, priority, cancel, lineHeight, currentLine, 1)) {
        return false;
    }
    ShowPanels();
    return true;
}

// Places three panels relative to m_rgList, which Create must have computed: the caption and the
// active plan side by side at 110 pixels above the list, and the totals 76 above it. The corps is
// the one set in the list control; without it the name stays blank.
void CResultListBase::CreateParam()
{
    const int32_t x = m_rgList.x;
    const int32_t y = m_rgList.y;
    if (CParamView2* caption = pMakePanel(0, CREGION(x + 22, y - 110, 260, 36), 240)) {
        char text[128] = {};
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(CListManager::eGetListCtrlDistrict());
        std::snprintf(text, sizeof(text), "%s\x8c\x52\x92\x63\x82\xcc\x90\xe6\x8c\x8e\x82\xcc\x90\xac\x89\xca",  // "%s軍団の先月の成果"
                      district != nullptr ? district->strGetName() : "");
        caption->set_left(text);
    }
    if (CParamView2* plan = pMakePanel(1, CREGION(x + 282, y - 110, 270, 36), 100)) {
        plan->set_left("\x94\xad\x93\xae\x92\x86\x94\xe9\x8d\xf4");  // "発動中秘策"
        const CDistrict* district = cGetDistrictElement()->pcGetDistrict(CListManager::eGetListCtrlDistrict());
        // Each step from corps to force to plan may be missing, and any gap ends in an empty value
        // next to the caption.
        const CForce* force = district != nullptr ? district->pGetForce() : nullptr;
        const CHisaku* active =
            force != nullptr ? cGetHisakuElement()->pcGetHisaku(force->eGetHisakuActive()) : nullptr;
        plan->set_right(active != nullptr ? active->strGetName() : "");
    }
    // The caption ends where the gap of the first cell's divider begins (that cell at 70, its divider
    // the 20 columns before it): "合計" takes its 40 pixels whole and nothing of it lies under the stroke.
    if (CParamView2* totals = pMakePanel(2, CREGION(x + 54, y - 76, 570, 36), 40)) {
        totals->set_left("\x8d\x87\x8c\x76");  // "合計"
    }
}

void CResultListBase::SetAppend()
{
    CParamView2* totals = pGetPanel(2);
    if (totals == nullptr) {
        return;
    }
    // Four pairs of a label and a value cell. Each value starts where its label ends, and the next
    // label follows after a gap of 20: label 70 to 110, value 110 to 180, next label at 200. The
    // last value ends at 550, inside the panel's width of 570.
    static constexpr CParamView2::SAppendLayoutParam kCells[8] = {
        {70, 40, TEXT_LOCATE_RIGHT, 1},  {110, 70, TEXT_LOCATE_CENTER, 0}, {200, 40, TEXT_LOCATE_RIGHT, 1},
        {240, 70, TEXT_LOCATE_CENTER, 0}, {330, 40, TEXT_LOCATE_RIGHT, 1}, {370, 60, TEXT_LOCATE_CENTER, 0},
        {450, 40, TEXT_LOCATE_RIGHT, 1}, {490, 60, TEXT_LOCATE_CENTER, 0},
    };
    totals->CreateAppend(kCells, 8, 0);
    totals->DrawKugiri();
    // The labels stand in the same order as kResultWords, since one index k picks both the label
    // and the sum. Change the two tables together.
    static constexpr const char* kLabels[4] = {"\x8b\xe0", "\x95\xba\x97\xc6", "\x95\xba\x97\xcd", "\x96\xbc\x90\xba"};
    int32_t sums[4] = {};
    Totals(m_pData != nullptr ? m_pData->m_pRows : nullptr, m_pData != nullptr ? m_pData->m_uiCount : 0, sums);
    // Cell 2k takes the label and cell 2k + 1 the sum, so k = 3 fills cells 6 and 7. Each slot's
    // colour is set before its text is written.
    for (int32_t k = 0; k < 4; ++k) {
        totals->SetSlotColour(CParamView2::SPRITE_APPEND + 2 * k, static_cast<EFontColor>(5));
        totals->set_append(2 * k, kLabels[k]);
        totals->SetSlotColour(CParamView2::SPRITE_APPEND + 2 * k + 1, static_cast<EFontColor>(0));
        totals->set_append(2 * k + 1, sums[k]);
    }
}

void CResultListBase::UpdateKeyGuide()
{
    const CMsgArgs args(list_base_panels_cpp::kResultKeyGuide);
    DrawKeyGuide(CreateMessage(args));
}

// ======== building list ========

int32_t CListHouseDL::nChosenCost(const CSelData* rows, uint32_t count)
{
    int32_t sum = 0;
    // Only chosen rows that have a building count. A null table gives 0. IsSelectable and
    // CHouseListBase::CalcCost both rely on this sum, so the selection rule and the gold shown
    // agree.
    for (uint32_t i = 0; rows != nullptr && i < count; ++i) {
        const CHouse* house = static_cast<const CHouse*>(rows[i].pGetData());
        if (rows[i].isSelected() && house != nullptr) {
            sum += house->nGetToushiCost();
        }
    }
    return sum;
}

// A row must pass the base rules first, then its cost must fit into what the chosen buildings
// leave of the maximum. With a maximum of 1000 and 700 chosen, a building of 300 can still be
// taken and one of 301 cannot. The sum is counted anew at each call, so it follows every change of
// the selection.
bool CListHouseDL::IsSelectable(uint32_t row) const
{
    if (!CListBaseDL::IsSelectable(row)) {
        return false;
    }
    const CHouse* house = static_cast<const CHouse*>(pRecord(row));
    if (house == nullptr) {
        return false;
    }
    // The scan is bounded by the smaller of the source's own count and the data's, so no row
    // beyond either is read.
    const uint32_t count = m_uiCount < m_pData->m_uiCount ? m_uiCount : m_pData->m_uiCount;
    const int32_t sum = nChosenCost(m_pData->m_pRows, count);
    return house->nGetToushiCost() <= CListManager::nGetListCtrlMaxCost() - sum;
}

// Like the result list's Create, but with its own line source, which enforces the gold limit, and
// without tab buttons.
bool CHouseListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                            CView* /*parent*/, eIMAGE_LIST_TYPE /*imageType*/, uint32_t priority, ECancel cancel,
                            uint32_t lineHeight, uint32_t currentLine, int32_t /*background*/)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    const uint32_t count = m_pData != nullptr ? m_pData->m_uiCount : 0;
    CListHouseDL* source = a != nullptr ? pNewWidgetObject<CListHouseDL>(a, m_pData, count) : nullptr;
    // The source is freed here only while it has not been taken over; once bPrepare succeeds, the
    // list keeps it and later failures must not delete it.
    if (source == nullptr || !bPrepare(a, IMAGE_LIST_NONE, source)) {
        DeleteWidgetObject(source, a);
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // Three line heights are taken off here. With lines of 32 on a screen 720 high, h is 290 and
    // the list starts at y = (754 - 290) / 2 = 232, which puts the two panel rows at 126 and 156.
    const int32_t h = 386 - 3 * static_cast<int32_t>(lineHeight != 0 ? lineHeight : 1);
    m_rgList = CREGION((screen.x - kPageWidth) / 2 + kMargin, (screen.y + 34 - h) / 2, kPageWidth - kMargin, h);
    m_uiPriority = priority;
    CreateParam();
    if (!bCreateBox(m_rgList, minimum, maximum, mode, priority, cancel, lineHeight, currentLine, 1)) {
        return false;
    }
    ShowPanels();
    return true;
}

// The first row whose building has a force decides for the whole list, whether that row is chosen
// or not. Null means that no row has one, and the two level panels then keep only their captions.
const CForce* CHouseListBase::pRowForce() const
{
    for (uint32_t i = 0; m_pData != nullptr && m_pData->m_pRows != nullptr && i < m_pData->m_uiCount; ++i) {
        const CHouse* house = static_cast<const CHouse*>(m_pData->m_pRows[i].pGetData());
        const CForce* force = house != nullptr ? house->pGetForce() : nullptr;
        if (force != nullptr) {
            return force;
        }
    }
    return nullptr;
}

void CHouseListBase::GihoujyoText(int32_t sum, char* out, uint32_t size)
{
    // The level is capped at 99 before the lookups, so a sum of 120 is shown and evaluated as 99.
    const int32_t level = sum < 99 ? sum : 99;
    const int32_t shortening = CForce::GetKenkyuuShortenTurn(level);
    const int32_t next = CForce::GetNextKenkyuuShortenNeedLv(level);
    // Below the limit the text ends with the value for the next step. From the limit on, escape
    // sequences set off the numbers and a dash replaces that value.
    if (level < nAdjustParam(502)) {
        std::snprintf(out, size, "%2d(\x8c\xa4\x8b\x86\x92\x5a\x8f\x6b%d)  \x92\x5a\x8f\x6b\x91\x9d\x89\xc1\x82\xdc\x82\xc5%2d", level, shortening, next);
    } else {
        std::snprintf(out, size, "\x1b[41x%2d\x1b[0x(\x8c\xa4\x8b\x86\x92\x5a\x8f\x6b\x1b[41x%d\x1b[0x)  \x92\x5a\x8f\x6b\x91\x9d\x89\xc1\x82\xdc\x82\xc5 -", level, shortening);
    }
}

void CHouseListBase::KeiryakufuText(int32_t sum, char* out, uint32_t size)
{
    // The recovery comes from the full sum and only the level shown is capped at 99, unlike
    // GihoujyoText, which caps first.
    const int32_t recovery = CForce::nGetRecoveryHisakuPoint(sum);
    const int32_t shown = sum < 99 ? sum : 99;
    // The two parameters together form the limit. If they added up to 60, a recovery of 59 would
    // take the plain form and 60 the one with escape sequences.
    if (recovery < nAdjustParam(705) + nAdjustParam(703)) {
        std::snprintf(out, size, "%2d (\x94\xe9\x8d\xf4\x82\x6f\x89\xf1\x95\x9c%4d)", shown, recovery);  // "%2d (秘策Ｐ回復%4d)"
    } else {
        std::snprintf(out, size, "\x1b[41x%2d\x1b[0x (\x94\xe9\x8d\xf4\x82\x6f\x89\xf1\x95\x9c\x1b[41x%4d\x1b[0x)", shown, recovery);
    }
}

// Makes the four panels above the list region. The gold panel is the split kind because it carries
// two values, which UpdateCost writes. The level texts are set once, as they do not depend on the
// selection.
void CHouseListBase::CreateParam()
{
    const int32_t x = m_rgList.x;
    const int32_t y = m_rgList.y;
    if (CParamView2* panel = pMakePanel(0, CREGION(x - 41, y - 106, 210, 36), 110)) {
        panel->set_left("\x91\x49\x91\xf0\x8e\x7b\x90\xdd\x90\x94");  // "選択施設数"
    }
    // The corps' gold: the maximum, an arrow and what is left after the chosen buildings.
    if (CParamView2* panel = pMakePanel(1, CREGION(x + 169, y - 106, 300, 36), 80, true)) {
        panel->set_left("\x8c\x52\x92\x63\x8b\xe0");  // "軍団金"
    }
    const CForce* force = pRowForce();
    char text[160] = {};
    if (CParamView2* panel = pMakePanel(2, CREGION(x - 41, y - 76, 470, 36), 130)) {
        panel->set_left("\x8b\x5a\x96\x40\x8f\x8aLv\x8d\x87\x8c\x76");  // "技法所Lv合計"
        if (force != nullptr) {
            GihoujyoText(force->GetGihoujoLvSum(), text, sizeof(text));
            panel->set_right(text);
        }
    }
    if (CParamView2* panel = pMakePanel(3, CREGION(x + 419, y - 76, 370, 36), 130)) {
        panel->set_left("\x8c\x76\x97\xaa\x95\x7bLv\x8d\x87\x8c\x76");  // "計略府Lv合計"
        if (force != nullptr) {
            KeiryakufuText(force->GetKeiryakufuLvSum(), text, sizeof(text));
            panel->set_right(text);
        }
    }
    // The first two panels get their values here, after they exist, so rows that are already
    // chosen when the list opens are counted as well.
    CalcCost();
    UpdateSelectedNum();
}

// Recounts the chosen cost from the rows and stores it in the active list control; UpdateCost then
// reads it back from there. That makes the order binding: drawing first would show the previous
// cost.
void CHouseListBase::CalcCost()
{
    if (CListCtrl* ctrl = CListManager::pGetActiveListCtrl()) {
        const bool rows = m_pData != nullptr && m_pData->m_pRows != nullptr;
        ctrl->SetNowCost(rows ? CListHouseDL::nChosenCost(m_pData->m_pRows, m_pData->m_uiCount) : 0);
    }
    UpdateCost();
}

void CHouseListBase::UpdateCost()
{
    CParamView2* gold = pGetPanel(1);
    if (gold == nullptr) {
        return;
    }
    const int32_t maximum = CListManager::nGetListCtrlMaxCost();
    const int32_t remaining = maximum - CListManager::nGetListCtrlNowCost();
    gold->SetSlotColour(CParamView2::SPRITE_RIGHT, static_cast<EFontColor>(0));
    // The remainder changes colour as soon as nothing is left: with a maximum of 1000 and 1000
    // chosen it is 0 and already takes colour 1.
    gold->SetSlotColour(CParamView2::SPRITE_RIGHT2, static_cast<EFontColor>(remaining <= 0 ? 1 : 0));
    gold->set_right(maximum, remaining);
}

void CHouseListBase::UpdateSelectedNum()
{
    if (CParamView2* panel = pGetPanel(0)) {
        char text[32] = {};
        // The count of chosen rows comes from the data's running number, not from a scan; 2 of 15
        // gives "  2/ 15".
        std::snprintf(text, sizeof(text), "%3d/%3d", m_pData != nullptr ? m_pData->m_uiSelectNum : 0u,
                      m_pData != nullptr ? m_pData->m_uiCount : 0u);
        panel->set_right(text);
    }
}

// Refreshes the gold and the count before the base class does its part. m_uiSelectNum must
// therefore already hold the new count when this is called.
void CHouseListBase::UpdateSelect()
{
    CalcCost();
    UpdateSelectedNum();
    CListBox::UpdateSelect();
}

// Closes the list as if cancelled, with -1 as line and value, and leaves the real request as a
// command in the list control. A caller that gets -1 has to look at that command to tell this from
// a plain cancel. The cursor line is stored too, since the chosen line no longer says where the
// user was.
int32_t CHouseListBase::on_l2_up(EVENT_DATA* event)
{
    SetChosenLine(-1);
    CInpEvent::s_dwValue = -1;
    CInpEvent::s_bCancel = 1;
    CListManager::bSetListCtrlCmd(LISTCMD_CITY_TECH);
    CListManager::SetListCtrlNowCursorPos(static_cast<int32_t>(uiGetCursorLineIndex()));
    // The list is marked finished only after the value, the command and the cursor position are
    // all in place.
    SetFinished(1);
    return CListBox::on_l2_up(event);
}

// ======== online card list ========

bool CNetUserCardListBase::Create(ovra::IMemoryAllocator* allocator, int32_t minimum, int32_t maximum, ELBMode mode,
                                  CView* /*parent*/, eIMAGE_LIST_TYPE imageType, uint32_t priority, ECancel cancel,
                                  uint32_t lineHeight, uint32_t currentLine, int32_t /*background*/)
{
    ovra::IMemoryAllocator* a = pWidgetAllocator(allocator);
    CListNetUserCardDL* source = a != nullptr ? pNewWidgetObject<CListNetUserCardDL>(a, m_pData) : nullptr;
    // As in the building list, the source is freed here only if bPrepare did not take it.
    if (source == nullptr || !bPrepare(a, imageType, source)) {
        DeleteWidgetObject(source, a);
        return false;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // IsImgList reads the image type that bPrepare stored, so this must come after it. With a
    // carousel, its width replaces the margin: an area 300 wide would start the list 300 from the
    // page's left edge and leave it 724. The height stays 386 whatever the line height.
    const int32_t margin = IsImgList() ? ptImageArea(imageType).x : kMargin;
    m_rgList = CREGION((screen.x - kPageWidth) / 2 + margin, (screen.y - 352) / 2, kPageWidth - margin, 386);
    m_uiPriority = priority;
    // Tab buttons and carousel have to exist before bCreateBox, because opening the box shows the
    // views held by then.
    if (!bCreateChildren(priority, m_rgList, maximum)) {
        return false;
    }
    CreateParam();
    if (!bCreateBox(m_rgList, minimum, maximum, mode, priority, cancel, lineHeight, currentLine, 1)) {
        return false;
    }
    CompleteCreate();
    return true;
}

void CNetUserCardListBase::CreateParam()
{
    // With card type -1 there is no cost panel, and later UpdateCost calls find an empty slot and
    // do nothing.
    if (CListManager::eGetListCtrlNetCardType() == -1) {
        return;
    }
    // Placed against the right edge of the list region: the panel is 180 wide and starts 180
    // before that edge.
    CParamView2* panel =
        pMakePanel(0, CREGION(m_rgList.x + m_rgList.width - 180, m_rgList.y - 76, 180, 36), 80);
    if (panel == nullptr) {
        return;
    }
    panel->set_left("\x91\x8d\x83\x52\x83\x58\x83\x67");  // "総コスト"
    // Type 0 counts the chosen cards and follows the selection. The other types show the cost
    // already held by the list control, which stays fixed while the list is open.
    if (CListManager::eGetListCtrlNetCardType() == 0) {
        CalcCost();
    } else {
        UpdateCost(CListManager::nGetListCtrlNowCost(), CListManager::nGetListCtrlMaxCost());
    }
}

// Sums the cost of the chosen cards. Unlike the building list, the result goes straight to the
// panel and is not written to the list control.
void CNetUserCardListBase::CalcCost()
{
    int32_t used = 0;
    for (uint32_t i = 0; m_pData != nullptr && m_pData->m_pRows != nullptr && i < m_pData->m_uiCount; ++i) {
        const CNetUserCard* card = static_cast<const CNetUserCard*>(m_pData->m_pRows[i].pGetData());
        if (m_pData->m_pRows[i].isSelected() && card != nullptr) {
            used += card->nGetCardCost();
        }
    }
    UpdateCost(used, CListManager::nGetListCtrlMaxCost());
}

void CNetUserCardListBase::UpdateCost(int32_t used, int32_t maximum)
{
    if (CParamView2* panel = pGetPanel(0)) {
        char text[32] = {};
        std::snprintf(text, sizeof(text), "%d/%d", used, maximum);
        // The colour depends on both the cost used and the maximum, so it is chosen anew with each
        // text, for example for "12/30".
        panel->SetSlotColour(CParamView2::SPRITE_RIGHT, eCostColour(used, maximum));
        panel->set_right(text);
    }
}

void CNetUserCardListBase::UpdateSelect()
{
    // The base class updates first, then type 0 recounts; for other types a recount would
    // overwrite the list control's figure.
    CListBox::UpdateSelect();
    if (CListManager::eGetListCtrlNetCardType() == 0) {
        CalcCost();
    }
}

// ======== modal functions ========

namespace {

// A specialised list: no face-cache clearing and no disabled text, the background drawn and a second
// screen generated when fewer than two exist; dimmed when dim is set; beforeWait runs before the wait.
SListRunPolicy SpecialPolicy(bool dim, std::function<void(CListBase&)> beforeWait = {})
{
    SListRunPolicy policy;
    policy.bDim = dim;
    policy.bGenerateScreen = true;
    policy.beforeWait = std::move(beforeWait);
    return policy;
}

}  // namespace

// The thirteen arguments passed on.
#define QUOR_SPECIAL_LIST_PASS \
    rows, count, minimum, maximum, mode, parent, provider, tabs, imageType, priority, cancel, allocator, lineHeight

int32_t nSelectResultListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CResultListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(true));
}

int32_t nSelectHouseListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CHouseListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(false));
}

int32_t nSelectNetUserCardListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CNetUserCardListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(false));
}

// The edit record lists share one class, and the kind passed as the last argument tells them
// apart. This function and the ones after it differ only in that kind, the dimming and, for one, a
// step before the wait.
int32_t nSelectCityEditCityTechListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(false),
                                             CEditRecordListBase::KIND_CITY_EDIT_CITY_TECH);
}

int32_t nSelectPersonEditHisakuListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(false),
                                             CEditRecordListBase::KIND_PERSON_EDIT_HISAKU);
}

int32_t nSelectHisakuJissekiListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(true),
                                             CEditRecordListBase::KIND_HISAKU_JISSEKI);
}

int32_t nSelectHisakuHatsudouListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(true),
                                             CEditRecordListBase::KIND_HISAKU_HATSUDOU);
}

int32_t nSelectPersonJissekiListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    // The dictionary's first opening shows its narration once before the list takes input.
    auto narration = [](CListBase& list) {
        CGame* game = pGetGame();
        // Without a game there is no flag to consult, and a set flag means the narration has been
        // shown, so the list opens directly.
        if (game == nullptr || game->IsBushouMeikanFlag() != 0) {
            return;
        }
        // The list is disabled while the narration runs, so it does not react to input meant for
        // the text, and must be enabled again on the way out or it would stay unusable. The flag
        // is set once Narration has returned, which keeps later openings from repeating it.
        list.SetEnable(0);
        const CMsgArgs args(5322);
        Narration(CreateMessage(args), nullptr, 1, 0);
        game->SetBushouMeikanFlag(1);
        list.SetEnable(1);
    };
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(true, narration),
                                             CEditRecordListBase::KIND_PERSON_JISSEKI);
}

int32_t nSelectPersonCampaignListBaseMain(QUOR_SPECIAL_LIST_ARGS)
{
    return nRunDataList<CEditRecordListBase>(QUOR_SPECIAL_LIST_PASS, 1, SpecialPolicy(true),
                                             CEditRecordListBase::KIND_PERSON_CAMPAIGN);
}

#undef QUOR_SPECIAL_LIST_PASS
