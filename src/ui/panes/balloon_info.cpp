// The information balloon's object and manager: its surface and sprite, the size table, the redraw
// rule, the placement beside the target inside the safe area, and the drawing primitives the kinds use.
#include "ui/panes/balloon_info.h"

#include <cstring>
#include <new>

#include "core/lowlib/sjis_string.h"
#include "gamedata/game_data.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/stand_in_journal.h"
#include "params/list_param.h"
#include "shell/zero_nin_mode.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_sprite_manager.h"
#include "ui/framework/text_area.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace balloon_info_cpp {

// Width and height of each kind.
constexpr CNPOINT kaSize[CBalloonInfo::kKindNum] = {
    {376, 128}, {376, 152}, {324, 200}, {336, 90},  {336, 94},  {376, 128}, {336, 90},  {306, 96},
    {249, 44},  {172, 44},  {172, 44},  {216, 84},  {438, 120}, {236, 92},  {348, 120}, {344, 64},
    {226, 44},  {324, 266}, {244, 340}, {244, 340}, {244, 340}, {244, 174}, {266, 65},  {508, 132},
    {360, 80},  {348, 96},  {376, 116}, {316, 180}, {316, 140}, {306, 138}, {316, 180}, {224, 44}};

// The part groups the balloon holds while it exists, in load order (unloaded in reverse).
constexpr int32_t kaGroups[] = {78, 85, 95, 59, 34, 38, 42, 97, 52};

constexpr uint32_t kPriority = 0x10000000u;
// Kinds 8, 16 and 22 are named here because GetBalloonSize treats them specially: 22 can borrow
// the size of 8, and 16 can grow in height.
constexpr int32_t kKindCityMapLM = 8;
constexpr int32_t kKindCityType = 16;
constexpr int32_t kKindCityMapL = 22;
constexpr int32_t kCityTypeTwoLines = 5;
// Exclusive upper bound for a plan number: 0 to 59 count as an active plan in GetBalloonSize.
constexpr int32_t kHisakuNum = 60;

// The one balloon, shared by the whole program. The object itself exists at all times; s_bCreated
// tells whether the manager's Create has been called since the last Destroy.
CBalloonInfo s_BalloonInfo;
bool s_bCreated = false;
ovra::IMemoryAllocator* s_pAllocator = nullptr;

void Compose(int32_t first, int32_t last, CQuorSurface* surface, const CREGION& region, int32_t type,
             ovra::IMemoryAllocator* allocator)
{
    // The drawing primitives below pass m_pSurface unchecked and rely on this test to draw nothing
    // when there is no surface.
    if (surface == nullptr) {
        return;
    }
    CQuorSurface* target = surface;
    LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), target, region, 1,
                                   allocator, static_cast<DRAW_TYPE>(type), 0);
}

}  // namespace balloon_info_cpp

CBalloonInfo::CBalloonInfo() = default;

// Releases only the surface. The part groups are given back by DestroyBalloonInfo, which has to
// run earlier for that.
CBalloonInfo::~CBalloonInfo()
{
    if (m_pSurface != nullptr) {
        ReleaseShownSurface(this, m_pSurface);
    }
}

bool CBalloonInfo::bCreateBalloonInfo(ovra::IMemoryAllocator* allocator)
{
    using namespace balloon_info_cpp;
    // Tears down what an earlier call left, so that the groups loaded below are not held twice.
    DestroyBalloonInfo();
    m_pAllocator = pWidgetAllocator(allocator);
    for (const int32_t group : kaGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    // Set before the surface is attempted, so that the failure path's DestroyBalloonInfo gives the
    // groups back.
    m_bGroupsLoaded = true;
    m_pSurface = pNewWidgetSurface(m_pAllocator);
    if (m_pSurface == nullptr || !m_pSurface->bCreateEmptyImage(kSurfaceWidth, kSurfaceHeight, m_pAllocator,
                                                                static_cast<ovra::OVRA_PIXEL_FORMAT>(9), 1)) {
        DestroyBalloonInfo();
        return false;
    }
    bCreate(m_pSurface, kPriority, nullptr, static_cast<DRAW_TYPE>(2));
    SetSrcRegion(CREGION(0, 0, kSurfaceWidth, kSurfaceHeight));
    SetArea(CREGION(0, 0, kSurfaceWidth, kSurfaceHeight));
    // Calls the base class directly: the balloon's own SetVisible(0) would add a Hide entry to the
    // journal.
    CQuorSprite::SetVisible(0);
    bAddToManager();
    // No real kind equals kKindNone, so the first UpdateData with contents does a full redraw on
    // the new, empty surface.
    m_eLastKind = kKindNone;
    return true;
}

// May be called with nothing created: the surface and the groups are each released only if held.
// bCreateBalloonInfo uses it both as its first step and to undo a partial creation.
void CBalloonInfo::DestroyBalloonInfo()
{
    using namespace balloon_info_cpp;
    if (m_pSurface != nullptr) {
        ReleaseShownSurface(this, m_pSurface);
    }
    CQuorSprite::Destroy();
    if (m_bGroupsLoaded) {
        // With nobody watching the groups keep their pictures for the next balloon (the strategy
        // screens' parts go and come back around each battle nobody watches).
        if (CPartsMgr* parts = pGetPartsMgr()) {
            const bool unseen = isZeroNinUnseen();
            // The index is signed because the loop ends at -1; with nine groups it runs from 8
            // down to 0.
            for (int32_t i = static_cast<int32_t>(std::size(kaGroups)) - 1; i >= 0; --i) {
                parts->GiveBack(static_cast<EG1T>(kaGroups[i]), unseen);
            }
        }
        m_bGroupsLoaded = false;
    }
    m_eLastKind = kKindNone;
    for (void*& slot : m_apLastData) {
        slot = nullptr;
    }
}

void CBalloonInfo::SetData(E_BALLOON_DATA slot, void* data)
{
    // The unsigned cast makes a negative slot fail the same test as one that is too large; either
    // is ignored.
    if (static_cast<uint32_t>(slot) < BALLOON_DATA_NUM) {
        m_apData[slot] = data;
    }
}

// Only stores the request; nothing is drawn until UpdateData. The other two slots are cleared so
// that records of the previous kind do not reach the new one.
void CBalloonInfo::SetData(int32_t kind, const void* record)
{
    m_eKind = kind;
    m_apData[BALLOON_DATA_0] = const_cast<void*>(record);
    m_apData[BALLOON_DATA_1] = nullptr;
    m_apData[BALLOON_DATA_2] = nullptr;
}

// Unlike SetData, this redraws at once, and BALLOON_DATA_2 keeps its earlier value.
void CBalloonInfo::SetKind(E_BALLOON_TYPE kind, void* slot0, void* slot1)
{
    m_eKind = kind;
    m_apData[BALLOON_DATA_0] = slot0;
    m_apData[BALLOON_DATA_1] = slot1;
    UpdateData();
}

CNPOINT CBalloonInfo::ptGetTableSize(int32_t kind)
{
    return static_cast<uint32_t>(kind) < static_cast<uint32_t>(kKindNum) ? balloon_info_cpp::kaSize[kind] : CNPOINT(0, 0);
}

// Goes from the city to its force and asks that for its active plan. The answer is -1 when either
// the city or the force is not valid.
EHisaku CBalloonInfo::GetActiveHisaku(const CCity* city)
{
    city = pcValid(city);
    if (city == nullptr) {
        return static_cast<EHisaku>(-1);
    }
    const CForce* force = pcValid(g_GameData.cGetForceElement()->pcGetForce(city->eGetForce()));
    return force != nullptr ? force->eGetHisakuActive() : static_cast<EHisaku>(-1);
}

// Depends on the current kind, slots and text, so these must be set before the size is used for an
// anchor, as balloon_beside::Show does.
void CBalloonInfo::GetBalloonSize(CNPOINT& size) const
{
    using namespace balloon_info_cpp;
    size = ptGetTableSize(m_eKind);
    if (m_eKind == kKindString) {
        // The table width fits a length of 20; each unit more or less changes it by 10. A length
        // of 24 adds 240 - 200 = 40.
        size.x = size.x + 10 * static_cast<int32_t>(uiStrLen_2(m_szKindText)) - 200;
        size.y = 44;
    } else if (m_eKind == kKindCityMapL) {
        const uint32_t plan = static_cast<uint32_t>(GetActiveHisaku(static_cast<const CCity*>(m_apData[0])));
        // The cast turns -1 into 4294967295, so "no plan" also lands here, and the balloon shrinks
        // from 266 by 65 to 249 by 44.
        if (plan >= static_cast<uint32_t>(kHisakuNum)) {
            size = ptGetTableSize(kKindCityMapLM);
        }
    } else if (m_eKind == kKindCityType) {
        const CCity* city = pcValid(static_cast<const CCity*>(m_apData[0]));
        // Makes the 226 by 44 balloon 226 by 68.
        if (city != nullptr && city->eGetCityType() == kCityTypeTwoLines) {
            size.y += 24;
        }
    }
}

void CBalloonInfo::UpdatePosition()
{
    CNPOINT size;
    GetBalloonSize(size);
    const int32_t w = size.x;
    const int32_t h = size.y;
    const CREGION& t = m_rgTarget;
    int32_t x = 0;
    int32_t y = 0;
    switch (m_ePos) {
    case BALLOON_POS_DOWN:
        x = t.x + (t.width - w) / 2 + m_nOffsetX;
        y = t.y + t.height + m_nOffsetY + 2;
        break;
    // With a target at x = 500, 100 wide, and a balloon 376 wide, the offset is 276 and x = 500 -
    // 378 = 122, so the balloon ends at 498, 2 pixels before the target.
    case BALLOON_POS_LEFT:
        // The target's width, not the balloon's: callers on the left pass offset x = w - tw.
        x = t.x - (t.width + m_nOffsetX + 2);
        y = t.y + (t.height - h) / 2 + m_nOffsetY;
        break;
    case BALLOON_POS_RIGHT:
        x = t.x + t.width + m_nOffsetX + 2;
        y = t.y + (t.height - h) / 2 + m_nOffsetY;
        break;
    default:
        x = t.x + (t.width - w) / 2 + m_nOffsetX;
        y = t.y - (h + m_nOffsetY + 2);
        break;
    }
    const CNPOINT screen = g_WindowSystem.ptGetScreenSize();
    // The margin is 5 percent of the screen on each side, truncated: 64 and 36 on a 1280 by 720
    // screen.
    const int32_t mx = static_cast<int32_t>(static_cast<double>(screen.x) * 0.1 * 0.5);
    const int32_t my = static_cast<int32_t>(static_cast<double>(screen.y) * 0.1 * 0.5);
    x = x < mx ? mx : x;
    y = y < my ? my : y;
    // Runs after the left and top limits and therefore wins over them: a balloon too large for the
    // area keeps its right and bottom edges inside. At 1280 wide, x = 900 with a width of 376
    // would end at 1276, past 1216, so x becomes 840.
    if (x + w > screen.x - mx) {
        x = screen.x - mx - w;
    }
    if (y + h > screen.y - my) {
        y = screen.y - my - h;
    }
    SetAreaPos(x, y);
}

void CBalloonInfo::UpdateData()
{
    if (m_eKind == kKindNone) {
        if (m_pSurface != nullptr) {
            m_pSurface->DrawFillClear(0);
        }
        m_eLastKind = kKindNone;
        return;
    }
    // Slots are compared by address, not by content: a record changed in place counts as unchanged
    // and is not redrawn.
    if (m_eKind == m_eLastKind && std::memcmp(m_apData, m_apLastData, sizeof(m_apData)) == 0 &&
        (m_eKind != kKindString || nStrCmp(m_szKindText, m_szLastKindText) == 0)) {
        // The anchor may have moved although the contents are the same.
        UpdatePosition();
        return;
    }
    CNPOINT size;
    GetBalloonSize(size);
    if (m_pSurface != nullptr) {
        // All kinds share one surface, so the remains of a larger balloon must be wiped before the
        // new frame is composed.
        m_pSurface->DrawFillClear(0);
        balloon_info_cpp::Compose(715, 723, m_pSurface, CREGION(0, 0, size.x, size.y), 0, m_pAllocator);
    }
    // The surface has a fixed size; the sprite shows only the top left part that this balloon
    // fills.
    const CREGION source(0, 0, size.x, size.y);
    if (rcGetSrcRegion() != source) {
        SetSrcRegion(source);
    }
    SetAreaSize(size.x, size.y);
    UpdatePosition();
    if (m_pSurface != nullptr) {
        RenderKind();
    }
    // Counts full redraws only; the early returns above do not reach it.
    ++m_uiDrawCount;
    m_eLastKind = m_eKind;
    std::memcpy(m_apLastData, m_apData, sizeof(m_apData));
    std::memcpy(m_szLastKindText, m_szKindText, sizeof(m_szKindText));
}

void CBalloonInfo::SetVisible(int32_t visible)
{
    // Only hiding is journalled; showing passes straight to the sprite.
    if (visible == 0) {
        g_StandInJournal.Record("CBalloonInfo::Hide");
    }
    CQuorSprite::SetVisible(visible);
}

void CBalloonInfo::Hide() { SetVisible(0); }

void CBalloonInfo::BringToTop()
{
    g_StandInJournal.Record("CBalloonInfo::BringToTop");
    if (isInManager()) {
        // Read before the removal, so that the balloon is added back to the same manager. Outside
        // a manager nothing moves.
        CQuorSpriteManager* manager = pcGetManager();
        bRemoveFromManager();
        bAddToManager(manager);
    }
}

// ---- drawing primitives ----

void CBalloonInfo::RenderLineX(const CREGION& region)
{
    balloon_info_cpp::Compose(616, 618, m_pSurface, region, 3, m_pAllocator);
}

void CBalloonInfo::RenderFontBase(const CREGION& region)
{
    balloon_info_cpp::Compose(1195, 1197, m_pSurface, region, 3, m_pAllocator);
}

void CBalloonInfo::RenderDlgStlFontBase(const CREGION& region)
{
    balloon_info_cpp::Compose(583, 591, m_pSurface, region, 3, m_pAllocator);
}

void CBalloonInfo::RenderFont(EFontColor colour, const CREGION& region, const char* text, ETextLocate placement)
{
    // Null text is accepted and draws nothing, which the heading overload for columns relies on
    // when it has no column.
    if (m_pSurface == nullptr || text == nullptr) {
        return;
    }
    CTextArea area(m_pSurface);
    area.SetFontColor(colour);
    area.SetDefaultFontColor(colour);
    area.SetFontType(static_cast<EFontType>(0));
    area.SetArea(region);
    area.SetPos(CNPOINT(region.x, region.y));
    // The anchor is where the text is aligned within the region: for a width of 101 it is 101 for
    // right, 50 for centre and 0 otherwise.
    const int32_t anchor = placement == TEXT_LOCATE_RIGHT ? region.width
                           : placement == TEXT_LOCATE_CENTER ? region.width / 2
                                                              : 0;
    LayoutHelper::DrawTextAsFormat(area, placement, anchor, 0, text);
}

void CBalloonInfo::RenderMidashi(const CREGION& region, const char* text, ETextLocate placement)
{
    RenderFont(static_cast<EFontColor>(6), region, text, placement);
}

void CBalloonInfo::RenderMidashi(const CREGION& region, const LIST_PARAM* column, ETextLocate placement)
{
    RenderMidashi(region, column != nullptr ? column->strTitle : nullptr, placement);
}

void CBalloonInfo::RenderParam(const CREGION& region, const char* text, ETextLocate placement, EFontColor colour)
{
    RenderFont(colour, region, text, placement);
}

// ---- the manager ----

bool CBalloonInfoManager::Create(ovra::IMemoryAllocator* allocator)
{
    using namespace balloon_info_cpp;
    g_StandInJournal.Record("CBalloonInfoManager::Create");
    if (s_bCreated) {
        // A balloon made again without Destroy starts anew, as a new one would: what the old one held
        // (its surface, its place in a sprite manager) belongs to a scene that may be gone, and is
        // forgotten rather than released through pointers that may no longer hold.
        new (&s_BalloonInfo) CBalloonInfo();
    }
    s_pAllocator = allocator;
    // Set before the result is known, so isCreated stays true even if the creation fails. Callers
    // learn of a failure from the return value, and Destroy still clears up.
    s_bCreated = true;
    return s_BalloonInfo.bCreateBalloonInfo(allocator);
}

void CBalloonInfoManager::Destroy()
{
    using namespace balloon_info_cpp;
    g_StandInJournal.Record("CBalloonInfoManager::Destroy");
    if (!s_bCreated) {
        return;
    }
    // Hides first, while the sprite still exists. A second Destroy adds its journal entry and
    // stops at the test above.
    s_BalloonInfo.Hide();
    s_BalloonInfo.DestroyBalloonInfo();
    s_bCreated = false;
    s_pAllocator = nullptr;
}

bool CBalloonInfoManager::isCreated() { return balloon_info_cpp::s_bCreated; }

CBalloonInfo* CBalloonInfoManager::pGetBalloon()
{
    return balloon_info_cpp::s_bCreated ? &balloon_info_cpp::s_BalloonInfo : nullptr;
}

// The allocator exactly as given to Create, possibly null; the balloon itself uses the one chosen
// by pWidgetAllocator.
ovra::IMemoryAllocator* CBalloonInfoManager::pGetAllocator() { return balloon_info_cpp::s_pAllocator; }

// Never null, unlike pGetBalloon, so the pointer says nothing about whether the balloon was
// created.
CBalloonInfo* pGetBalloonInfo() { return &balloon_info_cpp::s_BalloonInfo; }
