// The deployment scene's screen: the map, the frames and legend sprites with the place cursor, the
// place panels, the legend texts, the officer views (or, in a campaign preview, the mission's officers
// and the adviser), the lines between panels and places, and their release.
#include <cstdio>

#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_formation_image_list.h"
#include "battle/ui/unit_locate/unit_locate_map.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "core/file/err_log_file.h"
#include "text/msg_args.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_kinds.h"
#include "ui/widgets/widget_alloc.h"

namespace unit_locate_scene_screen_cpp {

// No group: the part comes from the groups the scene holds.
constexpr int32_t kNoGroup = 342;

// Builds and releases what the scene shows, mostly from constant tables of positions, parts and
// messages. The Create methods hang their objects on the dialog's base view and give up quietly
// when it is missing. The map must come before the legend texts, which look up its fort kinds, and
// the person entries must be filled before the officer views. The placing mode gets panels, ten
// officer views and lines, while a campaign preview gets officers at fixed map points and an
// adviser. Objects that could not be allocated stay null, so later code tests each pointer, and
// the Delete methods undo both objects and picture groups.
struct SSceneSprite {
    CREGION rcRegion;
    int32_t nGroup;
    int32_t nFirst;
    int32_t nLast;
    int32_t nAttackerPart;  // the part with the attacker flag; -1: the same
    uint32_t uiPriority;
};
// The row number is the sprite's index in m_apScene, so rows 7 and 8 must stay where kCursorSprite
// and kKanpaSprite expect them. A row with a group is composed from its range of parts; a row with
// kNoGroup shows one part, nFirst or its attacker form.
constexpr SSceneSprite kSceneSprites[CUnitLocateSceneManager::kSceneSpriteNum] = {
    {{252, 13, 520, 362}, 259, 4620, 4628, -1, 1},
    {{777, 27, 240, 344}, 68, 667, 675, -1, 1},
    {{811, 49, 32, 32}, kNoGroup, 4584, 4584, 4585, 1},
    {{787, 196, 220, 10}, 50, 577, 579, -1, 1},
    {{801, 249, 32, 32}, kNoGroup, 5957, 5957, 5958, 1},
    {{801, 283, 32, 32}, kNoGroup, 5961, 5961, 5962, 1},
    {{801, 317, 32, 32}, kNoGroup, 5965, 5965, 5966, 1},
    {{0, 0, 72, 64}, kNoGroup, 4591, 4591, -1, 5},
    {{782, 83, 160, 32}, kNoGroup, 6005, 6005, -1, 1},
};
// Replaces the 1 in the sprite's table row, which puts it above the map and the legend texts at
// offset 2.
constexpr uint32_t kKanpaPriority = 3;

struct SText {
    CREGION rcRegion;
    int32_t nColour;
    uint32_t uiMessage;
    bool bCentred;
};
// Row 1 is the exception: its message here is replaced at run time by one that fits the map's
// forts. Moving the rows would also move that special case.
constexpr SText kLegendMessages[CUnitLocateSceneManager::kTextSpriteNum] = {
    {{847, 55, 100, 20}, 6, 6325, true},   {{787, 89, 220, 92}, 0, 6326, false},
    {{847, 221, 100, 20}, 6, 6332, true},  {{837, 255, 140, 20}, 0, 6333, false},
    {{837, 289, 140, 20}, 0, 6335, false}, {{837, 323, 140, 20}, 0, 6334, false},
};
// Base for fort kinds 0 to 5, giving messages 6326 to 6331. The kinds must stay consecutive for
// the addition to work.
constexpr uint32_t kFirstFortKindMessage = 6326;
constexpr uint32_t kNoFortKindMessage = 6325;
constexpr int32_t kHeihouJinKinds = 6;

constexpr int32_t kPanelGroups[2] = {331, 332};
// The height of 360 is ten rows of 36, so a panel is composed large enough for the maximum of ten
// officers.
constexpr CREGION kPanelRegion{13, 14, 220, 360};
constexpr int32_t kPanelFirst = 6006;
constexpr int32_t kPanelLast = 6014;
constexpr uint32_t kPanelPriority = 8;
constexpr uint32_t kViewPriority = 12;
// Added to the dialog's id: with 1024 the officer views get 1280 and up. The twelve campaign slots
// end at 1291, so the adviser's offset of 268 gives 1292, the first free id.
constexpr uint32_t kViewIdOffset = 256;
constexpr uint32_t kAdviserIdOffset = 268;
constexpr uint32_t kLinePriority = 5;
constexpr int32_t kCampaignGroup = 0;
constexpr CNPOINT kCampaignViewSize{43, 44};
constexpr CREGION kAdviserRegion{-24, 0, 270, 429};

// Group 0 with the campaign views, and the group that holds their frame, marker and badge pictures
// when that is another.
void LoadCampaignPictures(int32_t load)
{
    LayoutHelper::LoadParts(static_cast<EG1T>(kCampaignGroup), load);
    if (const CPartsMgr* parts = pGetPartsMgr()) {
        const EG1T group = parts->GetG1TID(static_cast<ESurfaceParts>(CCampaignLocatePersonView::kFramePart));
        // Skips a part that belongs to no group, and skips group 0, which was loaded just above
        // and would otherwise be counted twice. The same tests run on release, so loads and
        // releases match.
        if (group != EG1T_COUNT && group != kCampaignGroup) {
            LayoutHelper::LoadParts(group, load);
        }
    }
}

// Per campaign map, the 12 officer slots' points on the map; (-1, -1) none.
constexpr int16_t kCampaignPoints[CUnitLocateSceneManager::kCampaignMapNum][12][2] = {
    {{200, 200}, {60, 164}, {148, 296}, {160, 248}, {108, 192}, {208, 304}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{48, 288}, {94, 304}, {4, 264}, {94, 256}, {140, 272}, {48, 240}, {188, 300}, {4, 216}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{464, 292}, {418, 304}, {236, 264}, {374, 192}, {464, 248}, {370, 304}, {282, 240}, {328, 212}, {370, 258}, {420, 248}, {-1, -1}, {-1, -1}},
    {{240, 8}, {316, 18}, {192, 8}, {460, 128}, {460, 176}, {320, 272}, {224, 288}, {176, 276}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{440, 288}, {24, 112}, {40, 170}, {170, 200}, {122, 210}, {52, 280}, {392, 264}, {348, 240}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{56, 8}, {240, 136}, {84, 82}, {120, 210}, {72, 210}, {32, 292}, {444, 54}, {8, 32}, {240, 88}, {288, 106}, {-1, -1}, {-1, -1}},
    {{336, 226}, {154, 16}, {204, 26}, {266, 114}, {352, 112}, {422, 52}, {344, 168}, {438, 272}, {392, 288}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{416, 304}, {416, 258}, {460, 258}, {314, 250}, {408, 160}, {362, 204}, {362, 250}, {408, 204}, {460, 114}, {368, 304}, {-1, -1}, {-1, -1}},
    {{60, 304}, {116, 248}, {60, 260}, {116, 204}, {14, 260}, {66, 204}, {164, 248}, {106, 304}, {66, 156}, {14, 212}, {-1, -1}, {-1, -1}},
    {{50, 280}, {96, 304}, {8, 246}, {146, 284}, {96, 256}, {50, 224}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {50, 222}, {-1, -1}},
    {{128, 298}, {368, 304}, {320, 280}, {368, 248}, {434, 280}, {412, 232}, {384, 168}, {432, 160}, {210, 300}, {260, 300}, {-1, -1}, {-1, -1}},
    {{396, 74}, {352, 48}, {352, 120}, {304, 92}, {416, 178}, {462, 178}, {416, 226}, {304, 48}, {462, 226}, {396, 120}, {-1, -1}, {-1, -1}},
    {{8, 176}, {424, 48}, {48, 48}, {56, 176}, {56, 224}, {8, 224}, {370, 106}, {202, 68}, {216, 20}, {-1, -1}, {-1, -1}, {-1, -1}},
    {{416, 258}, {460, 258}, {416, 304}, {362, 204}, {362, 250}, {408, 204}, {460, 210}, {368, 304}, {408, 160}, {314, 250}, {-1, -1}, {-1, -1}},
    {{100, 252}, {54, 232}, {8, 208}, {100, 302}, {54, 280}, {8, 256}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}, {-1, -1}},
};

// Makes a sprite with a blank surface of the region's size, for ComposeInto to fill. Returns null
// when memory runs out; otherwise the caller owns the sprite and releases it with
// TerminateAndFree.
CImageSprite* pEmptySprite(ovra::IMemoryAllocator* allocator, const CREGION& region, uint32_t priority, CField* parent)
{
    CImageSprite* sprite = pNewWidgetObject<CImageSprite>(allocator);
    if (sprite != nullptr) {
        sprite->bInitialize(CNPOINT(region.x, region.y), priority, CNPOINT(region.width, region.height), parent, nullptr,
                            nullptr, nullptr, 0, 0, allocator, 1);
    }
    return sprite;
}

// Fills the sprite's whole surface from the range of parts. A null sprite or one without a surface
// is passed over, so callers can hand on an allocation result unchecked.
void ComposeInto(CImageSprite* sprite, int32_t first, int32_t last, ovra::IMemoryAllocator* allocator, int32_t type)
{
    CQuorSurface* surface = sprite != nullptr ? sprite->pGetOwnSurface() : nullptr;
    if (surface != nullptr) {
        LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(last), surface,
                                       CREGION(0, 0, surface->nGetWidth(), surface->nGetHeight()), 1, allocator,
                                       static_cast<DRAW_TYPE>(type), 0);
    }
}

// Lets the object give up its own resources before its memory goes back, and accepts null. The
// allocator has to be the one the object came from.
template <class T>
void TerminateAndFree(T*& object, ovra::IMemoryAllocator* allocator)
{
    if (object != nullptr) {
        object->Terminate();
        DeleteWidgetObject(object, allocator);
    }
}

}  // namespace unit_locate_scene_screen_cpp

using namespace unit_locate_scene_screen_cpp;

void CUnitLocateSceneManager::CreateUnitLocateMap()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    m_pMap = pNewWidgetObject<CUnitLocateMap>(pAlloc());
    if (m_pMap == nullptr) {
        return;
    }
    if (m_bCampaign) {
        // The campaign number has to be known before bCreate, which builds the map.
        m_pMap->SetCampaign(m_nCampaignMap);
    }
    m_pMap->bCreate(rGetParam().uiPriority + 2, base, pAlloc(), kMapOrigin, static_cast<uint32_t>(m_nStage),
                    m_bAttacker ? 1 : 0);
    m_pMap->Update();
}

void CUnitLocateSceneManager::CreateSprite()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    ovra::IMemoryAllocator* allocator = pAlloc();
    const uint32_t p = rGetParam().uiPriority;
    for (int32_t i = 0; i < kSceneSpriteNum; ++i) {
        const SSceneSprite& s = kSceneSprites[i];
        m_apScene[i] = pNewWidgetObject<CImageSprite>(allocator);
        // In a preview the cursor object is allocated but never initialised, which is why
        // SetVisible leaves index 7 out there.
        if (m_apScene[i] == nullptr || (i == kCursorSprite && m_nMode != kModeLocate)) {
            continue;
        }
        const CNPOINT at(s.rcRegion.x, s.rcRegion.y);
        if (s.nGroup == kNoGroup) {
            // Row 2, for example, shows part 4585 to an attacker and 4584 otherwise, while the
            // rows marked -1 look the same for both.
            const int32_t part = m_bAttacker && s.nAttackerPart != -1 ? s.nAttackerPart : s.nFirst;
            m_apScene[i]->bInitialize(at, p + s.uiPriority, static_cast<ESurfaceParts>(part), base, 1, allocator);
        } else {
            m_apScene[i]->bInitialize(at, p + s.uiPriority, CNPOINT(s.rcRegion.width, s.rcRegion.height), base,
                                      nullptr, nullptr, nullptr, 0, 0, allocator, 1);
            // The group is needed only while the parts are drawn into the sprite's own surface, so
            // it is loaded and released around that one step instead of staying in memory with the
            // scene.
            LayoutHelper::LoadParts(static_cast<EG1T>(s.nGroup), 1);
            ComposeInto(m_apScene[i], s.nFirst, s.nLast, allocator, 0);
            LayoutHelper::LoadParts(static_cast<EG1T>(s.nGroup), 0);
        }
    }
    if (CImageSprite* kanpa = m_apScene[kKanpaSprite]) {
        kanpa->ChangePriority(p + kKanpaPriority);
        // With the flag off the sprite is kept but shrunk to nothing. SetVisible can then treat it
        // like the others without making it appear.
        if (!m_bKanpa) {
            kanpa->SetAreaSize(0, 0);
        }
    }
    if (m_nMode != kModeLocate) {
        return;
    }
    // Unlike the groups of the frames, these two stay loaded for the life of the panels;
    // DeleteSprite releases them and tests the same mode.
    for (const int32_t group : kPanelGroups) {
        LayoutHelper::LoadParts(static_cast<EG1T>(group), 1);
    }
    // The nine panels all start at the same place and at full height.
    for (CImageSprite*& panel : m_apPanel) {
        panel = pEmptySprite(allocator, kPanelRegion, p + kPanelPriority, base);
        ComposeInto(panel, kPanelFirst, kPanelLast, allocator, 2);
    }
}

int32_t CUnitLocateSceneManager::nGetFortKindOfPlace(int32_t place) const
{
    // Places 2 to 7 stand for forts 0 to 5, so place 4 asks for fort 2. Both headquarters, the
    // value 255 and a missing map give -1, which callers read as no fort.
    return m_pMap != nullptr && place >= kPlaceFortFirst && place < kPlaceNum ? m_pMap->nGetFortKind(place - 2) : -1;
}

void CUnitLocateSceneManager::CreateFontSprite()
{
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    // One text area serves all rows. Its surface, font, colour and area are therefore set again
    // for each row, or a row would inherit those of the one before.
    CTextArea area;
    for (int32_t row = 0; row < kTextSpriteNum; ++row) {
        const SText& t = kLegendMessages[row];
        m_apText[row] = pNewWidgetObject<CFontSprite>(pAlloc());
        if (m_apText[row] == nullptr) {
            continue;
        }
        m_apText[row]->bInitialize(CNPOINT(t.rcRegion.x, t.rcRegion.y), rGetParam().uiPriority + 2,
                                   CNPOINT(t.rcRegion.width, t.rcRegion.height), base, pGetAllocator());
        CQuorSurface* surface = m_apText[row]->pGetOwnSurface();
        if (surface == nullptr) {
            continue;
        }
        // Clears the surface so that the pixels around the letters do not show leftover contents.
        surface->DrawFillClear(0);
        area.SetTextSurface(surface);
        area.SetFontType(static_cast<EFontType>(0));
        area.SetFontColor(static_cast<EFontColor>(t.nColour));
        area.SetArea(CREGION(0, 0, t.rcRegion.width, t.rcRegion.height));
        uint32_t message = t.uiMessage;
        // The description follows the first fort with a kind from 0 to 5, in place order: if place
        // 2 has none and place 3 has kind 3, the message is 6326 + 3 = 6329. Later forts are not
        // looked at. Without a map or such a fort it stays at 6325.
        if (row == 1) {
            message = kNoFortKindMessage;
            for (int32_t place = kPlaceFortFirst; m_pMap != nullptr && place < kPlaceNum; ++place) {
                const int32_t kind = nGetFortKindOfPlace(place);
                if (kind >= 0 && kind < kHeihouJinKinds) {
                    message = kFirstFortKindMessage + static_cast<uint32_t>(kind);
                    break;
                }
            }
        }
        const char* text = CreateMessage(CMsgArgs(message));
        if (t.bCentred) {
            area.strDrawHCenter(text);
        } else {
            // The message is shown as it stands: its text is never taken as a format.
            area.DrawFormatTextXY(0, 0, "%s", text);
        }
    }
}

void CUnitLocateSceneManager::CreatePersonView()
{
    // Previews have no placeable officers: a campaign preview gets its own views, and a plain
    // field preview gets none.
    if (m_nMode != kModeLocate) {
        if (m_bCampaign && m_nCampaignMap != -1) {
            CreateCampaignPersonView();
        }
        return;
    }
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const uint32_t id = rGetParam().uiDialogId;
    // Ten views are made whatever the number of entries, so view i belongs to m_aPerson[i] and to
    // panel row i at first. Unused entries were reset by SetBtlParam, so reading their bFurther
    // flag is harmless.
    for (int32_t i = 0; i < kPersonMax; ++i) {
        m_apPersonView[i] = pNewWidgetObject<CLocatePersonView>(pAlloc());
        if (m_apPersonView[i] == nullptr) {
            continue;
        }
        m_apPersonView[i]->Create(id + kViewIdOffset + static_cast<uint32_t>(i), rGetParam().uiPriority + kViewPriority,
                                  rgPanelRow(i), pAlloc(), base, m_aPerson[i].bFurther ? 1 : 0);
        base->AddView(m_apPersonView[i]);
    }
    for (int32_t i = 0; i < kPersonMax; ++i) {
        if (CLocatePersonView* view = m_apPersonView[i]) {
            // With four entries, views 0 to 3 get their units, and views 4 to 9 get null and are
            // switched off and hidden.
            const bool used = i < m_nPersonCount;
            view->SetData(used ? m_aPerson[i].pUnit : nullptr);
            view->SetEnable(used ? 1 : 0);
            view->SetVisible(used ? 1 : 0);
        }
    }
}

void CUnitLocateSceneManager::CreateCampaignPersonView()
{
    if (!m_bCampaign || m_nCampaignMap == -1) {
        return;
    }
    // The position table has 15 maps: another number makes no views rather than reading past it.
    if (m_nCampaignMap < 0 || m_nCampaignMap >= kCampaignMapNum) {
        char line[96];
        std::snprintf(line, sizeof(line), "deployment preview: campaign map %d has no officer places\n",
                      static_cast<int>(m_nCampaignMap));
        g_ErrLogFile.Write(line);
        return;
    }
    // Loaded before the views because their frame pictures come from these groups. The release
    // does not depend on the base view: DeletePersonView tests the same flag and map range, so it
    // also matches when the next check returns early.
    LoadCampaignPictures(1);
    CView* base = pcGetDialogView();
    if (base == nullptr) {
        return;
    }
    const uint32_t id = rGetParam().uiDialogId;
    const uint32_t priority = rGetParam().uiPriority + kViewPriority;
    for (int32_t i = 0; i < kCampaignSlotNum; ++i) {
        const int16_t* point = kCampaignPoints[m_nCampaignMap][i];
        // An unused slot is skipped without ending the loop, because gaps can lie between used
        // ones: map 9 leaves slots 6 to 9 empty and still has a point in slot 10.
        if (point[0] == -1 && point[1] == -1) {
            continue;
        }
        m_apCampaignView[i] = pNewWidgetObject<CCampaignLocatePersonView>(pAlloc());
        if (m_apCampaignView[i] == nullptr) {
            continue;
        }
        // The officer is set before Create. The second argument tells the first six slots from the
        // last six.
        m_apCampaignView[i]->SetOfficer(m_aeCampaignPerson[i], i < 6);
        // The table's points are relative to the map, so its origin is added: on map 0, slot 1 at
        // (60, 164) lands at (316, 181). The view's id follows the slot number, gaps included.
        m_apCampaignView[i]->Create(id + kViewIdOffset + static_cast<uint32_t>(i), priority,
                                    CREGION(CNPOINT(point[0] + kMapOrigin.x, point[1] + kMapOrigin.y), kCampaignViewSize),
                                    pAlloc(), base, m_anCampaignFlag[i]);
        base->AddView(m_apCampaignView[i]);
        m_apCampaignView[i]->SetVisible(1);
    }
    // The adviser view depends on no slot: it is made once for every campaign map in range.
    m_pAdviserView = pNewWidgetObject<CCampaignGunshiPersonView>(pAlloc());
    if (m_pAdviserView != nullptr) {
        m_pAdviserView->Create(id + kAdviserIdOffset, priority, kAdviserRegion, pAlloc(), base);
        base->AddView(m_pAdviserView);
        m_pAdviserView->SetVisible(1);
    }
}

void CUnitLocateSceneManager::CreateLineSprite()
{
    if (m_nMode != kModeLocate) {
        return;
    }
    for (CQuorSprite*& line : m_apLine) {
        line = pNewWidgetObject<CQuorSprite>(pAlloc());
        if (line == nullptr) {
            continue;
        }
        line->bCreateAsLine(rGetParam().uiPriority + kLinePriority, nullptr, static_cast<DRAW_TYPE>(2));
        // Start and end coincide, so a line has no length until a layout gives it real end points,
        // although it is already visible.
        line->SetLine(CNPOINT(0, 0), CNPOINT(0, 0));
        line->SetColour(0xFFFFFFFFu);
        // The lines are registered here because the scene's bAddToManager does not cover them;
        // DeleteLineSprite has to take them out again.
        line->bAddToManager();
        line->SetVisible(1);
    }
}

void CUnitLocateSceneManager::DeletePersonImageList()
{
    if (m_pImageList == nullptr) {
        return;
    }
    // The list is detached from this view before its memory is released, or the scene would keep a
    // pointer to a dead child.
    DelView(m_pImageList);
    DeleteWidgetObject(m_pImageList, pGetAllocator());
}

void CUnitLocateSceneManager::DeleteLineSprite()
{
    for (CQuorSprite*& line : m_apLine) {
        if (line != nullptr) {
            // Leaves the manager first, so that nothing can draw the line while it is being
            // destroyed.
            line->bRemoveFromManager();
            line->Destroy();
            DeleteWidgetObject(line, pAlloc());
        }
    }
}

void CUnitLocateSceneManager::DeletePersonView()
{
    CView* base = pcGetDialogView();
    for (CLocatePersonView*& view : m_apPersonView) {
        if (view != nullptr) {
            // Views are taken off the base before they are destroyed. If the base is already gone
            // there is nothing to detach from, but the memory must still be released.
            if (base != nullptr) {
                base->DelView(view);
            }
            view->Destroy();
            DeleteWidgetObject(view, pAlloc());
        }
    }
    // The same range as in CreateCampaignPersonView: for a map outside it no pictures were loaded,
    // and releasing them here would unbalance the groups.
    if (m_bCampaign && m_nCampaignMap >= 0 && m_nCampaignMap < kCampaignMapNum) {
        DeleteCampaignPersonView();
    }
}

void CUnitLocateSceneManager::DeleteCampaignPersonView()
{
    CView* base = pcGetDialogView();
    // Written for any view type, since officers and adviser have different classes but the same
    // order of release: detach, destroy, free.
    const auto release = [this, base](auto*& view) {
        if (view != nullptr) {
            if (base != nullptr) {
                base->DelView(view);
            }
            view->Destroy();
            DeleteWidgetObject(view, pAlloc());
        }
    };
    for (CCampaignLocatePersonView*& view : m_apCampaignView) {
        release(view);
    }
    release(m_pAdviserView);
    // Comes after the views are gone, because they may still refer to these pictures until then.
    LoadCampaignPictures(0);
}

void CUnitLocateSceneManager::DeleteFontSprite()
{
    for (CFontSprite*& text : m_apText) {
        TerminateAndFree(text, pAlloc());
    }
}

void CUnitLocateSceneManager::DeleteSprite()
{
    // CreateSprite loads the panel groups in this mode alone, so the release is tied to it as
    // well. The panels go before the groups they were composed from.
    if (m_nMode == kModeLocate) {
        for (CImageSprite*& panel : m_apPanel) {
            TerminateAndFree(panel, pAlloc());
        }
        for (int32_t k = 1; k >= 0; --k) {
            LayoutHelper::LoadParts(static_cast<EG1T>(kPanelGroups[k]), 0);
        }
    }
    // Made in both modes, so released in both. The groups behind the composed frames need no
    // release here, as CreateSprite gave them back at once.
    for (CImageSprite*& sprite : m_apScene) {
        TerminateAndFree(sprite, pAlloc());
    }
}

void CUnitLocateSceneManager::DeleteUnitLocateMap()
{
    if (m_pMap != nullptr) {
        // Destroy has to run while the object still exists, because the map gives up its own
        // contents there.
        m_pMap->Destroy();
        DeleteWidgetObject(m_pMap, pAlloc());
    }
}
