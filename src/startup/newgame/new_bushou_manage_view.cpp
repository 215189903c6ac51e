// What the new-officer management screen shows: its six summary rows, the summary panel and its
// caption band, a plate under each command, the sovereigns' faces of the new forces, the scenario's
// date line and the country map coloured by the forces, laid out by the screen's height.
#include "gamedata/game_data.h"
#include "startup/newgame/new_bushou.h"
#include "startup/newgame/new_bushou_manage.h"
#include "startup/newgame/new_force.h"
#include "startup/newgame/newgame_view_parts.h"
#include "startup/newgame/startup_map.h"
#include "startup/startup_util.h"
#include "ui/dialogs/dialog_util.h"
#include "ui/dialogs/param_view2.h"
#include "ui/framework/window_system.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace new_bushou_manage_view_cpp {

using newgame_parts::Drop;
using newgame_parts::SItem;

// Each item in the three layouts: 1,200 high or more, 1,000 to 1,199, below.
using STable = SItem[3];
// Rows 1 and 2 share a line, as do rows 3 and 4: the total on the left, the placed officers on the
// right. In the low layout the left one is widened to 250 and ends at 650 + 250 = 900, just where
// the right one begins.
constexpr STable kRows[CNewBushouManageDlg::kRowNum] = {
    {{960, 456, 270, 36}, {800, 356, 270, 36}, {630, 261, 270, 36}},
    {{1010, 486, 220, 36}, {850, 386, 220, 36}, {650, 291, 250, 36}},
    {{1220, 486, 180, 36}, {1060, 386, 180, 36}, {900, 291, 180, 36}},
    {{1010, 516, 220, 36}, {850, 416, 220, 36}, {650, 321, 250, 36}},
    {{1220, 516, 180, 36}, {1060, 416, 180, 36}, {900, 321, 180, 36}},
    {{960, 546, 270, 36}, {800, 446, 270, 36}, {630, 351, 270, 36}},
};
// The summary panel, then the caption band above it. A gap of 12 is kept in each layout, for
// example 383 + 48 = 431 against 443, so move the two together.
constexpr STable kPanels[2] = {
    {{899, 443, 542, 252}, {739, 343, 542, 252}, {579, 248, 542, 252}},
    {{892, 383, 556, 48}, {732, 283, 556, 48}, {572, 188, 556, 48}},
};
// Plate 0 only; CreateSprite steps the rest. In the low layout the width of 140 equals the step,
// so the plates meet edge to edge, while 128 at a step of 150 leaves 22 between them.
constexpr STable kPlate0 = {{603, 926, 128, 72}, {443, 773, 128, 72}, {301, 613, 140, 72}};
constexpr STable kFace0 = {{1010, 583, 96, 96}, {850, 483, 96, 96}, {690, 388, 96, 96}};
// Lies inside the caption band, 9 below its top in all three layouts.
constexpr STable kDate = {{1020, 392, 252, 24}, {860, 292, 252, 24}, {700, 197, 252, 24}};
// On a screen below 1,000 high the map's 400 rows, from the caption band's height, would run 78 rows
// into the command buttons at 506: the map stands higher, its foot 4 above them, and a little to the
// left, clear of the title's ribbon.
constexpr STable kMap = {{514, 379, 308, 400}, {354, 279, 308, 400}, {170, 102, 308, 400}};
// Two more than the face's width, which leaves a gap of 2 between neighbours.
constexpr int32_t kFaceStep = 98;
constexpr int32_t kFaceInset = 3;
constexpr int32_t kFaceSize = 96;
// Rows 0 and 5, 1 and 3, 2 and 4 share a layout.
constexpr CParamView2::SLayoutParam kRowLayouts[3] = {
    {10, 160, 0, 190, 70, 1, 0}, {10, 140, 2, 170, 70, 1, 0}, {10, 60, 2, 90, 70, 1, 0}};
// Index into kRowLayouts for each row; it must keep the same order as kRows and kRowLabels.
constexpr int32_t kRowLayoutOf[CNewBushouManageDlg::kRowNum] = {0, 1, 2, 1, 2, 0};
// "登場する新武将", "開始時から登場", "配置済", "開始後に登場", "配置済", "作成した新勢力"
constexpr const char* kRowLabels[CNewBushouManageDlg::kRowNum] = {
    "\x93o\x8F\xEA\x82\xB7\x82\xE9\x90V\x95\x90\x8F\xAB",
    "\x8AJ\x8En\x8E\x9E\x82\xA9\x82\xE7\x93o\x8F\xEA",
    "\x94z\x92u\x8D\xCF",
    "\x8AJ\x8En\x8C\xE3\x82\xC9\x93o\x8F\xEA",
    "\x94z\x92u\x8D\xCF",
    "\x8D\xEC\x90\xAC\x82\xB5\x82\xBD\x90V\x90\xA8\x97\xCD",
};
constexpr int32_t kSpriteGroups[2] = {44, 86};
constexpr int32_t kPanelParts[2] = {537, 545};
constexpr int32_t kBandPart = 1254;
constexpr int32_t kPlatePart = 1262;

// The item of the screen's layout on the screen.
CREGION rgOf(const STable& table)
{
    CREGION out;
    // All three layouts are handed over and the base class's helper fills in the region, so the
    // callers work with finished positions and add no origin of their own.
    CStartupBaseDialog::GetDrawStandardRegionAndCenterAtOpening(&out, nullptr, &table[0], &table[1], &table[2],
                                                                nullptr);
    return out;
}

}  // namespace new_bushou_manage_view_cpp

using namespace new_bushou_manage_view_cpp;

void CNewBushouManageDlg::CreateParam()
{
    // The dialog itself serves as parent when there is no base view; the other Create methods do
    // the same.
    CView* base = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    for (int32_t k = 0; k < kRowNum; ++k) {
        // Only the label is set here. The value on the right comes later from DrawSummary.
        // Priority + 2 puts the rows one step from the panels, which use + 1.
        m_apcRow[k] = newgame_parts::pMakeRow(base, pGetAllocator(), uiGetChildIdBase() + static_cast<uint32_t>(k),
                                              uiGetPriority() + 2, rgOf(kRows[k]), kRowLayouts[kRowLayoutOf[k]],
                                              kRowLabels[k]);
    }
}

void CNewBushouManageDlg::DeleteParam()
{
    for (CParamView2*& row : m_apcRow) {
        newgame_parts::DropRow(row, pGetAllocator());
    }
}

void CNewBushouManageDlg::CreateSprite()
{
    // The sprites take their parts from these groups, so the groups are loaded before the first
    // sprite is made and handed back after the last.
    newgame_parts::LoadGroups(kSpriteGroups, 1);
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    ovra::IMemoryAllocator* allocator = pGetAllocator();
    const uint32_t q = uiGetPriority() + 1;
    m_apcPanel[0] = newgame_parts::pMakePartSprite(base, allocator, rgOf(kPanels[0]), q, kPanelParts[0], kPanelParts[1]);
    m_apcPanel[1] = newgame_parts::pMakePartSprite(base, allocator, rgOf(kPanels[1]), q, kBandPart, 0);
    const int32_t height = g_WindowSystem.ptGetScreenSize().y;
    // rgOf is applied to plate 0 alone and the others are offset from its final position. Plate 3
    // lies 420 to the right on a 900-high screen and 450 on a 1,080-high one, matching the steps
    // of rgButtonRegion.
    const CREGION plate0 = rgOf(kPlate0);
    for (int32_t k = 0; k < kButtonNum; ++k) {
        const CREGION plate(plate0.x + (height < 1000 ? 140 : 150) * k, plate0.y, plate0.width, plate0.height);
        m_apcPlate[k] = newgame_parts::pMakePartSprite(base, allocator, plate, q, kPlatePart, 0);
    }
    newgame_parts::LoadGroups(kSpriteGroups, 0);
}

void CNewBushouManageDlg::DeleteSprite()
{
    for (CImageSprite*& sprite : m_apcPanel) {
        Drop(sprite, pGetAllocator());
    }
    for (CImageSprite*& sprite : m_apcPlate) {
        Drop(sprite, pGetAllocator());
    }
}

void CNewBushouManageDlg::CreateFace()
{
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    const CREGION face0 = rgOf(kFace0);
    // Makes the sprites without a picture; DrawSummary fills them once UpdateUI knows the
    // sovereigns. Slot 3 begins 3 * 98 = 294 to the right of slot 0.
    for (int32_t k = 0; k < kFaceNum; ++k) {
        m_apcFace[k] = STARTUP_UTIL::pMakeSprite(base, pGetAllocator(), CNPOINT(face0.x + kFaceStep * k, face0.y),
                                                 CNPOINT(face0.width, face0.height), uiGetPriority() + 1);
    }
}

void CNewBushouManageDlg::DeleteFace()
{
    for (CImageSprite*& sprite : m_apcFace) {
        Drop(sprite, pGetAllocator());
    }
}

void CNewBushouManageDlg::CreateFontSprite()
{
    CField* base = pcGetBaseView() != nullptr ? static_cast<CField*>(pcGetBaseView()) : this;
    m_pcDate = newgame_parts::pMakeText(base, pGetAllocator(), rgOf(kDate), uiGetPriority() + 2);
    // Drawn this once and not refreshed by UpdateUI, so m_szDate has to be complete by now.
    newgame_parts::DrawText(m_pcDate, m_szDate, TEXT_LOCATE_LEFT, static_cast<EFontColor>(0));
}

void CNewBushouManageDlg::DeleteFontSprite() { Drop(m_pcDate, pGetAllocator()); }

// Colours the map from the forces as they are at this moment. UpdateUI does not recolour it; a
// city taken by a new force shows its colour because the next Open builds the map again.
void CNewBushouManageDlg::CreateMap()
{
    m_pcMap = pNewWidgetObject<CStartupMap>(pGetAllocator());
    if (m_pcMap == nullptr) {
        return;
    }
    const CREGION at = rgOf(kMap);
    SStartupMapParam param;
    param.pcOwner = pcGetBaseView() != nullptr ? static_cast<CView*>(pcGetBaseView()) : this;
    param.uiPriority = uiGetPriority() + 1;
    param.x = at.x;
    param.y = at.y;
    // A map that could not be set up is deleted before it was added to any parent. The screen then
    // works without it.
    if (!m_pcMap->Create(param, pGetAllocator(), 1)) {
        DeleteWidgetObject(m_pcMap, pGetAllocator());
        return;
    }
    param.pcOwner->AddView(m_pcMap);
    m_pcMap->ClearCountryColor();
    EForceColor colours[CStartupMap::kCityNum];
    for (int32_t c = 0; c < CStartupMap::kCityNum; ++c) {
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        // A city without a record, or whose force is missing or not valid, gets -1, the value for
        // no force colour.
        const CForce* force = city != nullptr && city->pGetRecord() != nullptr
                                  ? g_GameData.cGetForceElement()->pcGetForce(city->eGetForce())
                                  : nullptr;
        const bool valid = force != nullptr && force->pGetRecord() != nullptr && force->IsDataValid();
        // The cast to int8_t keeps the sign of a colour held in one byte: 255 becomes -1 and is
        // treated like no force, while 5 stays 5.
        colours[c] = static_cast<EForceColor>(valid ? static_cast<int32_t>(static_cast<int8_t>(force->nGetColor())) : -1);
    }
    m_pcMap->UpdateCountryColor(colours);
    m_pcMap->SetEnable(0);
}

void CNewBushouManageDlg::DeleteMap() { newgame_parts::DropView(m_pcMap, pGetAllocator()); }

// Puts m_aszRow and m_anFace on the views without reading game data. A row or face that could not
// be made is passed over.
void CNewBushouManageDlg::DrawSummary()
{
    for (int32_t k = 0; k < kRowNum; ++k) {
        if (m_apcRow[k] != nullptr) {
            m_apcRow[k]->set_right(m_aszRow[k]);
        }
    }
    for (int32_t k = 0; k < kFaceNum; ++k) {
        CImageSprite* sprite = m_apcFace[k];
        if (sprite == nullptr || sprite->pGetOwnSurface() == nullptr) {
            continue;
        }
        CQuorSurface* surface = sprite->pGetOwnSurface();
        // Wiped before each drawing, since the surface keeps its picture between calls and a
        // former sovereign would otherwise remain under the new one.
        surface->DrawFillClear(0);
        const int32_t size = kFaceSize;
        if (m_anFace[k] >= 0) {
            // The picture starts 3 in from the left and top and is 93 wide and high, so it ends
            // exactly at the surface's edge, 3 + 93 = 96.
            LayoutHelper::CopyKaoSurface(surface, m_anFace[k], static_cast<enDiffSize>(1),
                                         CREGION(kFaceInset, kFaceInset, size - kFaceInset, size - kFaceInset));
            LayoutHelper::AddCursorAndAlphaTest(surface, CREGION(0, 0, size, size), pGetAllocator(), 0, 1);
        }
        // An empty slot is hidden rather than shown blank. This also undoes the dialog's
        // SetVisible, which has just switched on every slot.
        sprite->SetVisible(m_anFace[k] >= 0 && isVisible() ? 1 : 0);
    }
}
