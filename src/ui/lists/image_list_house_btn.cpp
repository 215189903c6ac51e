// The building-slot button of the house selection window and the collaboration picture card.
#include "ui/lists/image_list_house_btn.h"

#include <iterator>

#include "gamedata/person.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/skill.h"
#include "gamedata/game_data.h"
#include "params/list_param.h"
#include "params/param_person.h"
#include "rules/cmd_ctrl_util.h"
#include "rules/design_util.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/frame_buffer.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"

namespace image_list_house_btn_cpp {

// The groups held while the picture is drawn.
constexpr int32_t kGroups[] = {95, 282};
// The pictures: empty slot, under way, the working unit's of kinds 3 and 5, the designs' first.
constexpr int32_t kEmptyPart = 1514;
constexpr int32_t kUnderWayPart = 1515;
constexpr int32_t kWorkingKind3Part = 1516;
constexpr int32_t kWorkingKind5Part = 1517;
constexpr int32_t kDesignPartFirst = 1506;
// Kinds 0 to 7 use parts 1506 to 1513, which end just before the empty slot's part 1514. A further
// kind would run into that one.
constexpr int32_t kKindCount = 8;
const CREGION kPictureRegion(3, 3, 120, 112);
// The state icons, the levels, the skills, the face.
constexpr int32_t kIconUnderWay = 149;
constexpr int32_t kIconWorkingKind3 = 144;
constexpr int32_t kIconWorkingKind5 = 146;
const CREGION kIconRegion(10, 6, 20, 20);
// Levels count from 1, so this base is one below the first picture: levels 1 to 5 are parts 1524
// to 1528. The unselectable base, 1528, is therefore also the selectable picture of level 5, and
// its own pictures are 1529 to 1533.
constexpr int32_t kLevelFirst = 1523;
constexpr int32_t kLevelOffFirst = 1528;
const CREGION kLevelRegion(93, 6, 28, 20);
constexpr int32_t kSkillOwnedFirst = 1427;
constexpr int32_t kSkillLackingFirst = 1447;
constexpr int32_t kSkillSpecialPart = 4925;
constexpr int32_t kSkillSpecial = 18;
// Sets the length of both skill ranges: owned parts are 1427 to 1446 and lacking parts 1447 to
// 1466, directly after them.
constexpr int32_t kSkillCount = 20;
const CREGION kSkillCells[2] = {CREGION(45, 93, 36, 20), CREGION(81, 93, 36, 20)};
constexpr int32_t kNoWorkerPart = 1518;
constexpr int32_t kFaceBackPart = 166;
// Shares its centre (24, 94) with the smaller face region, so the marker for a missing worker and
// a worker's face sit in the same spot.
const CREGION kNoWorkerRegion(6, 76, 36, 36);
const CREGION kFaceRegion(8, 78, 32, 32);
constexpr enDiffSize kFaceSize = static_cast<enDiffSize>(3);

// Holds the picture groups for one drawing.
class CGroupsHeld {
public:
    CGroupsHeld()
    {
        CPartsMgr* parts = pGetPartsMgr();
        for (uint32_t i = 0; i < std::size(kGroups) && parts != nullptr; ++i) {
            // Each result is stored by itself, so the destructor unloads just the groups whose
            // load succeeded.
            m_abHeld[i] = parts->Load(static_cast<EG1T>(kGroups[i]), -1, nullptr);
        }
    }
    // Runs at the end of the drawing function's scope, so an early return also gives the groups
    // back.
    ~CGroupsHeld()
    {
        CPartsMgr* parts = pGetPartsMgr();
        for (uint32_t i = 0; i < std::size(kGroups) && parts != nullptr; ++i) {
            if (m_abHeld[i]) {
                parts->UnLoad(static_cast<EG1T>(kGroups[i]), -1, nullptr);
            }
        }
    }
    // A copy would unload the same groups a second time, so copying is ruled out.
    CGroupsHeld(const CGroupsHeld&) = delete;
    CGroupsHeld& operator=(const CGroupsHeld&) = delete;

private:
    bool m_abHeld[std::size(kGroups)] = {};
};

// Either sign is enough: the building flag, or a construction counter of at least 1. The extension
// picture does not use this test but looks at the counter alone.
bool bUnderWay(const CHouse& house) { return house.IsBuilding() || house.nGetConstructCounter() >= 1; }

}  // namespace image_list_house_btn_cpp

// ======== the building slot ========

CImageListHouseSelectBtn::CImageListHouseSelectBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                                   const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize)
{
    SetNoColumn(-1);
}

// Returns null for a slot without a row or without data. The cast is unchecked, so this button's
// rows must hold CHouse objects.
const CHouse* CImageListHouseSelectBtn::pcGetHouse() const
{
    return pcGetRow() != nullptr ? static_cast<const CHouse*>(pcGetRow()->pGetData()) : nullptr;
}

bool CImageListHouseSelectBtn::bSelectable() const { return pcGetRow() != nullptr && pcGetRow()->isSelectable(); }

// Chooses the picture by priority: an empty lot first, then what the window's type puts before the
// design. The result is -1 when the kind is outside 0 to 7 and nothing else applies;
// DrawPartElement then draws nothing.
int32_t CImageListHouseSelectBtn::nPicturePart(const CHouse& house, E_HOUSE_SELECT_TYPE type)
{
    namespace c = image_list_house_btn_cpp;
    if (house.IsAkichi()) {
        return c::kEmptyPart;
    }
    const int32_t kind = static_cast<int32_t>(house.eGetKind());
    const bool working = house.eGetWorkActionUnit() != -1;
    // A working unit has a picture for kinds 3 and 5 only. Kind 2 with a unit at work gives -1
    // here and falls back to its design, 1506 + 2 = 1508.
    const int32_t workingPart =
        !working ? -1 : (kind == 5 ? c::kWorkingKind5Part : (kind == 3 ? c::kWorkingKind3Part : -1));
    const int32_t design = kind >= 0 && kind < c::kKindCount ? c::kDesignPartFirst + kind : -1;
    switch (type) {
    case SELECT_ASSIGN:
        return workingPart >= 0 ? workingPart : design;
    case SELECT_CONSTRUCT:
        // A working unit takes precedence over construction, so a kind 3 building with both shows
        // part 1516, not 1515.
        return workingPart >= 0 ? workingPart : (c::bUnderWay(house) ? c::kUnderWayPart : design);
    case SELECT_EXTEND:
        return house.nGetConstructCounter() >= 1 ? c::kUnderWayPart : design;
    default:
        return design;
    }
}

// Construction comes first here, the reverse of the picture's order for SELECT_CONSTRUCT. The
// result is -1, meaning no icon, without a design or working unit, or for kinds other than 3 and
// 5.
int32_t CImageListHouseSelectBtn::nIconPart(const CHouse& house)
{
    namespace c = image_list_house_btn_cpp;
    if (c::bUnderWay(house)) {
        return c::kIconUnderWay;
    }
    if (house.pGetDesign() == nullptr || house.eGetWorkActionUnit() == -1) {
        return -1;
    }
    const int32_t kind = static_cast<int32_t>(house.eGetKind());
    return kind == 3 ? c::kIconWorkingKind3 : (kind == 5 ? c::kIconWorkingKind5 : -1);
}

// Level 3 gives 1523 + 3 = 1526 when the slot is selectable and 1528 + 3 = 1531 when it is not. A
// building in progress or a level outside 1 to 5 gives -1.
int32_t CImageListHouseSelectBtn::nLevelPart(const CHouse& house, bool selectable)
{
    namespace c = image_list_house_btn_cpp;
    const int32_t level = house.nGetDesignLevel();
    if (house.IsBuilding() || level < 1 || level > 5) {
        return -1;
    }
    return (selectable ? c::kLevelFirst : c::kLevelOffFirst) + level;
}

// The one place where parts and faces get their darkened look, so what is drawn through it follows
// the slot's selectable state. Either surface may be null, which lets callers pass on a failed
// lookup without testing it.
void CImageListHouseSelectBtn::DrawElement(CQuorSurface* to, CQuorSurface* from, const CREGION& source,
                                           const CREGION& destination) const
{
    if (to == nullptr || from == nullptr) {
        return;
    }
    if (bSelectable()) {
        to->DrawSurfaceBlend(from, source, destination, 255);
    } else {
        LayoutHelper::DrawSurface(to, from, source, destination, kColourDisabled, 255,
                                  static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(3));
    }
}

void CImageListHouseSelectBtn::DrawPartElement(CQuorSurface* to, int32_t part, const CREGION& destination) const
{
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    // A negative part leaves the source null and nothing is drawn. The functions that choose a
    // part rely on this when they return -1.
    CQuorSurface* from = part >= 0 && parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(part), &source)
                                                       : nullptr;
    DrawElement(to, from, source, destination);
}

void CImageListHouseSelectBtn::GetSurface(CQuorSurface*& picture)
{
    picture = pcNewSurface(kPictureSize.x, kPictureSize.y);
    const CHouse* house = pcGetHouse();
    // A slot without a house still gets its picture surface, but no part is drawn on it and no
    // groups are loaded.
    if (picture == nullptr || house == nullptr) {
        return;
    }
    const image_list_house_btn_cpp::CGroupsHeld held;
    DrawPartElement(picture, nPicturePart(*house, m_eSelectType), image_list_house_btn_cpp::kPictureRegion);
}

// Draws everything that lies over the building's picture. The check for a house here is what
// allows the five functions below to use pcGetHouse without testing it, so they must not be called
// by another route without the same check. One holder keeps the groups loaded for all of them.
void CImageListHouseSelectBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    if (state == nullptr || pcGetHouse() == nullptr) {
        return;
    }
    const image_list_house_btn_cpp::CGroupsHeld held;
    DrawText(state);
    DrawIcon(state);
    DrawSkill(state);
    DrawLv(state);
    DrawFace(state);
}

void CImageListHouseSelectBtn::DrawText(CQuorSurface* state)
{
    const CHouse* house = pcGetHouse();
    const bool empty = house->IsAkichi();
    // An empty lot has its name in the middle of the picture, at height 48; with a building it
    // moves up to 6, level with the icon and the level mark.
    LayoutHelper::DrawTextInRegion(state, empty ? CREGION(33, 48, 60, 20) : CREGION(33, 6, 60, 20),
                                   design_util::pGetDesignName(house->eGetDesign()), TEXT_LOCATE_CENTER,
                                   static_cast<EFontColor>(bSelectable() ? 101 : 102), FONT_TYPE_20);
    const CHouseDesign* design = house->pGetDesign();
    // The design names its ability as an index into kAbilityColumns. Without a design it becomes
    // -1, and the range test ends the function with just the name drawn.
    const int32_t ability = design != nullptr ? design->nGetKanrenParam() : -1;
    if (ability < 0 || ability >= static_cast<int32_t>(std::size(kAbilityColumns))) {
        return;
    }
    const LIST_PARAM* column = SParamPerson::GetListParamChecked(kAbilityColumns[ability]);
    if (column == nullptr) {
        return;
    }
    const auto colour = static_cast<EFontColor>(bSelectable() ? 82 : 83);
    LayoutHelper::DrawTextInRegion(state, CREGION(46, 74, 40, 20), column->strTitle, TEXT_LOCATE_CENTER, colour,
                                   FONT_TYPE_20);
    // The ability's title stays even without a worker; only the value needs one. The value starts
    // at x = 86, where the title's region ends (46 + 40).
    if (CPerson* worker = house->pGetWorker(); worker != nullptr && column->pfnText != nullptr) {
        LayoutHelper::DrawTextInRegion(state, CREGION(86, 74, 30, 20), column->pfnText(worker), TEXT_LOCATE_CENTER,
                                       colour, FONT_TYPE_20);
    }
}

void CImageListHouseSelectBtn::DrawIcon(CQuorSurface* state)
{
    DrawPartElement(state, nIconPart(*pcGetHouse()), image_list_house_btn_cpp::kIconRegion);
}

void CImageListHouseSelectBtn::DrawSkill(CQuorSurface* state)
{
    namespace c = image_list_house_btn_cpp;
    const CHouse* house = pcGetHouse();
    const CHouseDesign* design = house->pGetDesign();
    CSkillElement* skills = cGetSkillElement();
    if (design == nullptr || skills == nullptr) {
        return;
    }
    const CPerson* worker = house->pGetWorker();
    for (uint32_t n = 0; n < 2; ++n) {
        const ESkill skill = design->eGetSkill(n);
        const int32_t number = static_cast<int32_t>(skill);
        // The range is tested before the lookup, so an invalid number never reaches pcGetSkill.
        // Skipping with continue keeps the second skill in its own cell when the first is absent.
        if (number < 0 || number >= c::kSkillCount || skills->pcGetSkill(skill) == nullptr) {
            continue;
        }
        // Starts from the lacking picture, which also serves when there is no worker. Skill 5 is
        // part 1452 if lacking and 1432 if the worker has it; skill 18 is 1445 when owned, or 4925
        // if IsGetShinsan also holds.
        int32_t part = c::kSkillLackingFirst + number;
        if (worker != nullptr && worker->IsGetSkills(skill)) {
            const bool special = number == c::kSkillSpecial && worker->IsGetShinsan();
            part = special ? c::kSkillSpecialPart : c::kSkillOwnedFirst + number;
        }
        DrawPartElement(state, part, c::kSkillCells[n]);
    }
}

// Bypasses DrawElement because nLevelPart has already picked a separate picture for an
// unselectable slot; darkening that as well would apply the effect twice.
void CImageListHouseSelectBtn::DrawLv(CQuorSurface* state)
{
    const int32_t part = nLevelPart(*pcGetHouse(), bSelectable());
    if (part >= 0) {
        LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), state,
                                            image_list_house_btn_cpp::kLevelRegion, static_cast<DRAW_TYPE>(3),
                                            static_cast<DRAW_ACCESS_MODE>(1));
    }
}

// Draws nothing without a design or while the status is building, and a marker when no worker is
// assigned. Otherwise backing and face are first joined on a surface of their own, so that
// DrawElement treats them as one picture.
void CImageListHouseSelectBtn::DrawFace(CQuorSurface* state)
{
    namespace c = image_list_house_btn_cpp;
    const CHouse* house = pcGetHouse();
    if (house->pGetDesign() == nullptr || house->nGetStatus() == HOUSE_STATUS_BUILDING) {
        return;
    }
    const CPerson* worker = house->pGetWorker();
    if (worker == nullptr) {
        DrawPartElement(state, c::kNoWorkerPart, c::kNoWorkerRegion);
        return;
    }
    CQuorSurface* face = nullptr;
    // Both the return value and the surface are tested; if either shows a failure, the face's
    // place stays as it was.
    if (cmdctrl_util::GetKaoSurface(worker, c::kFaceSize, &face) != 0 || face == nullptr) {
        return;
    }
    CQuorSurface* framed = pcNewSurface(c::kFaceRegion.width, c::kFaceRegion.height);
    if (framed == nullptr) {
        return;
    }
    const CREGION whole(0, 0, c::kFaceRegion.width, c::kFaceRegion.height);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION back;
    if (CQuorSurface* part = parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(c::kFaceBackPart), &back)
                                              : nullptr) {
        // The backing must go down before the face. If its part cannot be had, the face is still
        // drawn, without a backing.
        framed->DrawSurfaceCopy(part, back, CNPOINT(0, 0), 0);
    }
    LayoutHelper::DrawSurface(framed, face, whole, whole, 0x00404040u, 255, static_cast<DRAW_ACCESS_MODE>(0),
                              static_cast<DRAW_TYPE>(6));
    DrawElement(state, framed, whole, c::kFaceRegion);
    // Comes after DrawElement, which reads from this surface.
    framed->Clear();
}

void CImageListHouseSelectBtn::UpdateBalloon()
{
    const CHouse* house = pcGetHouse();
    const int32_t type = nGetBalloonType();
    // The test lets types 18 to 21 through. The rest get a balloon call without any data.
    if (type != 18 && (type < 19 || type > 21)) {
        ShowBalloon(nullptr, true);
        return;
    }
    // The design and the reference city; kinds 19 to 21 also the building, kind 18 keeps the
    // building its owner put in data slot 2.
    const CBalloonInfo* balloon = pGetBalloonInfo();
    // For type 18 the stored building is read before ShowBalloon and handed back to it, rather
    // than replaced by this row's house. Without balloon information it is null, as it is for
    // types 19 to 21 when the slot has no house.
    const void* building = type != 18 ? static_cast<const void*>(house)
                           : balloon != nullptr ? balloon->pGetData(CBalloonInfo::BALLOON_DATA_2)
                                                : nullptr;
    ShowBalloon(house != nullptr ? static_cast<const void*>(house->pGetDesign()) : nullptr, true, pcGetCity(), building);
}

// ======== the collaboration card ========

CImageListCollaboBtn::CImageListCollaboBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                           const int32_t* columnsB, CNPOINT imageSize, CNPOINT surfaceSize,
                                           int32_t basePart)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize), m_nBasePart(basePart)
{
    SetNoColumn(-1);
}

// Gives the two pushed states their own nine-part frames, 351 to 359 and 360 to 368, each from its
// own group, and sets them before the base creates the button.
void CImageListCollaboBtn::Create(uint32_t id, uint32_t priority, const CREGION& region, CField* parent)
{
    SetCursorFrame(BTN_STATE_PUSH, static_cast<EG1T>(22), static_cast<ESurfaceParts>(351),
                   static_cast<ESurfaceParts>(359));
    SetCursorFrame(BTN_STATE_PUSH_FOCUS, static_cast<EG1T>(23), static_cast<ESurfaceParts>(360),
                   static_cast<ESurfaceParts>(368));
    CImageListBtn::Create(id, priority, region, parent);
}

// Being unselectable outranks being chosen: a row with both shows the disabled mark. The value -1
// means no mark.
int32_t CImageListCollaboBtn::nCornerMark(const CSelData& row)
{
    if (!row.isSelectable()) {
        return kMarkDisabled;
    }
    return row.isSelected() ? kMarkChosen : -1;
}

// Builds the card from its record's picture and puts the corner mark over it. As the mark becomes
// part of the picture, a change in the row's state shows once this has run again.
void CImageListCollaboBtn::GetSurface(CQuorSurface*& picture)
{
    picture = pcNewSurface(kPictureSize.x, kPictureSize.y);
    const CSelData* row = pcGetRow();
    if (picture == nullptr || row == nullptr || row->pGetData() == nullptr) {
        return;
    }
    // The record's index is its first 32-bit word.
    const int32_t index = *static_cast<const int32_t*>(row->pGetData());
    // The record's index counts on from the base part given to the constructor: with a base of
    // 5000, index 3 is part 5003.
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(m_nBasePart + index), picture,
                                        CREGION(0, 0, kPictureSize.x, kPictureSize.y), static_cast<DRAW_TYPE>(3),
                                        static_cast<DRAW_ACCESS_MODE>(1));
    const int32_t mark = nCornerMark(*row);
    CPartsMgr* parts = pGetPartsMgr();
    CREGION source;
    CQuorSurface* part = mark >= 0 && parts != nullptr ? parts->pGetParts(static_cast<ESurfaceParts>(mark), &source)
                                                       : nullptr;
    if (part != nullptr) {
        // The mark keeps its own size, taken from the source region that pGetParts fills in, so
        // this can be built only after that lookup succeeded.
        LayoutHelper::DrawSurface(picture, part, source, CREGION(113, 6, source.width, source.height), 255,
                                  static_cast<DRAW_ACCESS_MODE>(1), static_cast<DRAW_TYPE>(3));
    }
}

void CImageListCollaboBtn::DrawSurfaceFrame(CQuorSurface*& work, int32_t pushed)
{
    // Never darkened: a card that cannot be chosen shows its corner mark instead.
    DrawFramedState(work, pushed, kColourNormal);
}
