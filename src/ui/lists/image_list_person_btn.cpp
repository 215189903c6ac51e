// The officer's picture button: the face from the portrait cache, the column caption on its plate,
// the skill plates and the markers of workplace, treatment, relation and foreign tribe.
#include "ui/lists/image_list_person_btn.h"

#include "gamedata/action_unit.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/skill.h"
#include "params/param_person.h"
#include "rules/foreigner_util.h"
#include "shell/game_system.h"
#include "ui/framework/font_color.h"
#include "ui/framework/font_mgr.h"
#include "ui/framework/parts_mgr.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area_base.h"
#include "ui/lists/list_manager.h"
#include "ui/lists/sel_data.h"
#include "ui/panes/balloon_info.h"
#include "ui/widgets/layout_helper.h"

namespace image_list_person_btn_cpp {

// The caption plate's two heights; the caption's cells.
const CREGION kPlateShort(0, 69, 96, 27);
// Both plates start at y 69 and end at the button's lower edge: 69 + 27 = 96 for the plain button,
// 69 + 49 = 118 for the tall one.
const CREGION kPlateTall(0, 69, 96, 49);
const CREGION kValueOnly(8, 70, 80, 20);
const CREGION kTitleCell(8, 70, 40, 20);
const CREGION kValueCell(58, 70, 30, 20);
// The skill plates: owned and selectable, the special plate, and lacking.
constexpr int32_t kSkillOwnedFirst = 483;
constexpr int32_t kSkillSpecialFirst = 456;
constexpr int32_t kSkillLackingFirst = 519;
constexpr int32_t kSkillSpecial = 18;
constexpr uint32_t kSkillOwnedColour = 49;
const CREGION kSkillWhole(8, 89, 80, 24);
const CREGION kSkillLeft(8, 89, 40, 24);
// The halves meet at x 48 and together cover kSkillWhole. Rows 89 to 113 fit on the tall plate
// only, so skills depend on column B0 being set.
const CREGION kSkillRight(48, 89, 40, 24);
// "神算" in Shift-JIS.
constexpr char kShinsan[] = "\x90\x5F\x8E\x5A";
// The markers: their cell, the workplace's first part, the treatment's parts, the foreign tribe's.
const CREGION kMarkerCell(40, 6, 50, 18);
const CREGION kForeignerCell(24, 6, 66, 18);
constexpr int32_t kWorkplaceFirst = 1473;
constexpr int32_t kTreatmentMore = 1481;
constexpr int32_t kTreatmentLess = 1482;
constexpr int32_t kForeignerPart = 4923;
constexpr int32_t kMarkerGroup = 95;
constexpr int32_t kWorkplaceGroup = 282;

EFontColor Colour(uint32_t c) { return static_cast<EFontColor>(c); }

// A part drawn into a cell of surface with its groups held around the drawing.
void DrawMarkerPart(CQuorSurface* surface, int32_t part, const CREGION& cell, int32_t group, int32_t second)
{
    CPartsMgr* parts = pGetPartsMgr();
    if (parts == nullptr || surface == nullptr) {
        return;
    }
    // Each result is kept so that only a group for which Load returned true here is unloaded after
    // the drawing. A negative second means that one group is enough.
    const bool first = parts->Load(static_cast<EG1T>(group), -1, nullptr);
    const bool other = second >= 0 && parts->Load(static_cast<EG1T>(second), -1, nullptr);
    LayoutHelper::CreateFromSingleParts(static_cast<ESurfaceParts>(part), surface, cell, static_cast<DRAW_TYPE>(3),
                                        static_cast<DRAW_ACCESS_MODE>(1));
    if (other) {
        parts->UnLoad(static_cast<EG1T>(second), -1, nullptr);
    }
    if (first) {
        parts->UnLoad(static_cast<EG1T>(group), -1, nullptr);
    }
}

// The face of an officer (-1 for none).
int32_t nFaceOf(EPerson officer)
{
    CPersonElement* people = cGetPersonElement();
    const CPerson* person = people != nullptr ? people->pcGetPerson(officer) : nullptr;
    return person != nullptr ? person->nGetFace() : -1;
}

const CForce* pcForceOf(EForce force)
{
    CForceElement* forces = cGetForceElement();
    return forces != nullptr ? forces->pcGetForce(force) : nullptr;
}

}  // namespace image_list_person_btn_cpp

CImageListFaceBtn::CImageListFaceBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                     const int32_t* columnsB, enDiffSize normalSize, enDiffSize fastSize,
                                     CNPOINT imageSize, CNPOINT surfaceSize, CNPOINT fastSurfaceSize)
    : CImageListBtn(allocator, columnsA, columnsB, imageSize, surfaceSize),
      m_eNormalSize(normalSize),
      m_eFastSize(fastSize),
      m_ptFastSurfaceSize(fastSurfaceSize)
{
    // Marks -1 as the unset column. Zero cannot serve, since column 0 of the officer table is a
    // real one, the name.
    SetNoColumn(-1);
}

// Reads the same bSpeedSize() as GetSurfaceSize, so the class asked of the cache and the size
// reported for it change together. Keep the two tests alike.
enDiffSize CImageListFaceBtn::eGetSizeClass() const { return bSpeedSize() ? m_eFastSize : m_eNormalSize; }

void CImageListFaceBtn::GetSurfaceSize(CNPOINT& size)
{
    if (bSpeedSize()) {
        size = m_ptFastSurfaceSize;
    } else {
        CImageListBtn::GetSurfaceSize(size);
    }
}

// Uses the size class of the moment, so the result can differ between calls as the list speeds up.
// A negative face, the mark for none, is stopped before it reaches the cache.
CQuorSurface* CImageListFaceBtn::pcFacePicture(int32_t face) const
{
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (faces == nullptr || face < 0) {
        return nullptr;
    }
    CQuorSurface* picture = nullptr;
    int32_t texture = 0;
    tagRECT rect{};
    // create reports success with 0. Only the picture is used, and a failed call yields null
    // whatever it left in the pointer.
    return faces->create(face, eGetSizeClass(), picture, texture, rect) == 0 ? picture : nullptr;
}

void CImageListFaceBtn::GetSurface(CQuorSurface*& picture) { picture = pcFacePicture(nGetFace()); }

// The row's data is cast without a check, so the owning list must hold CButai rows. No row, no
// unit or no commander record gives -1 and thus no picture.
int32_t CImageListUnitBtn::nGetFace() const
{
    const CSelData* row = pcGetRow();
    const auto* unit = row != nullptr ? static_cast<const CButai*>(row->pGetData()) : nullptr;
    return unit != nullptr ? image_list_person_btn_cpp::nFaceOf(unit->eGetCommander()) : -1;
}

int32_t CImageListForceBtn::nGetFace() const
{
    const CSelData* row = pcGetRow();
    const auto* force = row != nullptr ? static_cast<const CForce*>(row->pGetData()) : nullptr;
    return force != nullptr ? image_list_person_btn_cpp::nFaceOf(force->eGetSovereign()) : -1;
}

CImageListPersonBtn::CImageListPersonBtn(ovra::IMemoryAllocator* allocator, const int32_t* columnsA,
                                         const int32_t* columnsB, enDiffSize normalSize, enDiffSize fastSize,
                                         CNPOINT imageSize, CNPOINT surfaceSize, CNPOINT fastSurfaceSize,
                                         ePersonMarkerType marker)
    : CImageListFaceBtn(allocator, columnsA, columnsB, normalSize, fastSize, imageSize, surfaceSize, fastSurfaceSize),
      m_eMarker(marker)
{
}

// The one place where the row's data becomes an officer; the drawing methods and the balloon go
// through it, so the rows must hold CPerson records. Null means no row or an empty one.
const CPerson* CImageListPersonBtn::pcGetPerson() const
{
    return pcGetRow() != nullptr ? static_cast<const CPerson*>(pcGetRow()->pGetData()) : nullptr;
}

int32_t CImageListPersonBtn::nGetFace() const
{
    const CPerson* person = pcGetPerson();
    if (person == nullptr) {
        return -1;
    }
    return m_nFaceOverride != -1 ? m_nFaceOverride : person->nGetFace();
}

void CImageListPersonBtn::GetSurface(CQuorSurface*& picture)
{
    picture = nullptr;
    const CPerson* person = pcGetPerson();
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (person == nullptr || faces == nullptr) {
        return;
    }
    const CGame* game = pGetGame();
    // This test comes before nGetFace, so in an achievements list the placeholder also wins over a
    // face override. It is fetched in the current size class, like a real face.
    if (CListManager::IsListCtrlJisseki() != 0 && game != nullptr && !game->IsFlagBushou(person->eGetNumber())) {
        picture = faces->pcGetInvalidFace(eGetSizeClass());
        return;
    }
    picture = pcFacePicture(nGetFace());
}

// DrawText must run before DrawSkill: it paints the tall plate from y 69 to 118, and in the other
// order that would cover the skill plates at y 89 to 113. The marker sits above both.
void CImageListPersonBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    DrawText(state);
    DrawMarker(state);
    DrawSkill(state);
}

void CImageListPersonBtn::DrawText(CQuorSurface* state)
{
    namespace c = image_list_person_btn_cpp;
    const CPerson* person = pcGetPerson();
    const int32_t columnA = nGetColumnA(0);
    if (state == nullptr || person == nullptr || columnA == nGetNoColumn()) {
        return;
    }
    // The plate is drawn before the column is looked up, so a column without an entry still leaves
    // an empty plate, which the skills may need as their ground.
    const bool tall = nGetColumnB(0) != nGetNoColumn();
    DrawCaptionPlate(state, tall ? c::kPlateTall : c::kPlateShort);
    const LIST_PARAM* column = SParamPerson::GetListParamChecked(columnA);
    if (column == nullptr) {
        return;
    }
    void* object = const_cast<CPerson*>(person);
    const char* value = column->pfnText != nullptr ? column->pfnText(object) : nullptr;
    const bool selectable = pcGetRow()->isSelectable();
    const bool weakened = person->nGetHealth() != 0;
    const auto number = static_cast<uint32_t>(columnA);
    const bool ability = number >= kColumnAbilityFirst && number <= kColumnAbilityLast;
    // Being unselectable outranks health: such a row gets colour 4 either way. Otherwise a nonzero
    // health value gives 3 and zero gives 0. The name and the four abilities use this colour, the
    // other columns plainValue.
    const uint32_t weakenedValue = selectable ? (weakened ? 3u : 0u) : 4u;
    const uint32_t plainValue = selectable ? 0u : 4u;
    const EFontType font = FONT_TYPE_20;
    // These four show the value across the whole cell with no title. For the rest the line is
    // shared: column 16 of a selectable officer with nonzero health has its title in colour 6 and
    // its value in 3.
    if (number == kColumnName || number == kColumnSovereign || number == kColumnForeigner ||
        number == kColumnProspect) {
        const uint32_t colour = number == kColumnName ? weakenedValue : plainValue;
        LayoutHelper::DrawTextInRegion(state, c::kValueOnly, value, TEXT_LOCATE_CENTER, c::Colour(colour), font);
        return;
    }
    LayoutHelper::DrawTextInRegion(state, c::kTitleCell, column->strTitle, TEXT_LOCATE_CENTER,
                                   c::Colour(selectable ? 6u : 4u), font);
    LayoutHelper::DrawTextInRegion(state, c::kValueCell, value, TEXT_LOCATE_CENTER,
                                   c::Colour(ability ? weakenedValue : plainValue), font);
}

void CImageListPersonBtn::DrawSkill(CQuorSurface* state)
{
    namespace c = image_list_person_btn_cpp;
    const CPerson* person = pcGetPerson();
    // B0 decides alone, as it does for the tall plate: with B0 unset and a skill in B1 nothing is
    // drawn, since the plate beneath would be missing.
    if (state == nullptr || person == nullptr || nGetColumnA(0) == nGetNoColumn() ||
        nGetColumnB(0) == nGetNoColumn()) {
        return;
    }
    int32_t skills[2] = {-1, -1};
    int32_t count = 0;
    for (int32_t i = 0; i < 2; ++i) {
        // An unset -1 becomes a huge unsigned value and falls outside 116 to 239. Skills are
        // packed to the front: with B0 = 20 and B1 = 120, slot 0 gets skill 4 and count is 1.
        const auto column = static_cast<uint32_t>(nGetColumnB(i));
        if (column >= kColumnSkillFirst && column < kColumnEnd) {
            skills[count++] = static_cast<int32_t>(column - kColumnSkillFirst);
        }
    }
    CSkillElement* table = cGetSkillElement();
    for (int32_t slot = 0; slot < 2; ++slot) {
        if (skills[slot] < 0 || table == nullptr) {
            continue;
        }
        const auto skill = static_cast<ESkill>(skills[slot]);
        const CSkill* record = table->pcGetSkill(skill);
        if (record == nullptr) {
            continue;
        }
        // The width follows count, the columns that named a skill, not the records found. Of two
        // skills with one record missing, the other keeps its half and the gap stays blank.
        const CREGION cell = count == 1 ? c::kSkillWhole : (slot == 0 ? c::kSkillLeft : c::kSkillRight);
        // Skill 18, column 134, changes plate and text for an officer with IsGetShinsan(). The
        // text changes even when the plate below is the lacking one.
        const bool special = skills[slot] == c::kSkillSpecial && person->IsGetShinsan();
        const bool owned = person->IsGetSkills(skill) && pcGetRow()->isSelectable();
        // A skill the officer has still gets the lacking plate in a row that cannot be chosen. The
        // parts run from first to first + 8, so 483 to 491 for an ordinary owned skill.
        const int32_t first = owned ? (special ? c::kSkillSpecialFirst : c::kSkillOwnedFirst) : c::kSkillLackingFirst;
        CQuorSurface* plate = pcNewSurface(cell.width, cell.height);
        // A failure ends the method, not just this slot; a surface that was obtained is cleared
        // first.
        if (plate == nullptr ||
            !LayoutHelper::bCreateFromParts(static_cast<ESurfaceParts>(first), static_cast<ESurfaceParts>(first + 8),
                                            plate, CREGION(0, 0, cell.width, cell.height), 1, pcGetButtonAllocator(),
                                            static_cast<DRAW_TYPE>(3), 0)) {
            if (plate != nullptr) {
                plate->Clear();
            }
            return;
        }
        LayoutHelper::DrawSurface(state, plate, CREGION(0, 0, cell.width, cell.height), cell, 255,
                                  static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(0));
        plate->Clear();
        const CREGION text(cell.x, cell.y + 2, cell.width, cell.height - 4);
        LayoutHelper::DrawTextInRegion(state, text, special ? c::kShinsan : record->strGetName(), TEXT_LOCATE_CENTER,
                                       c::Colour(owned ? c::kSkillOwnedColour : 4u), FONT_TYPE_20);
    }
}

int32_t CImageListPersonBtn::nTreatmentMarker(const CPerson* officer)
{
    if (officer == nullptr) {
        return -1;
    }
    // The steps are handed over but not read; only the result counts. 0 picks part 1481, 2 picks
    // 1482, and any other result means no marker.
    int32_t steps = 0;
    const int32_t result = officer->CalcTaiguu(steps);
    return result == 0 ? image_list_person_btn_cpp::kTreatmentMore
                       : (result == 2 ? image_list_person_btn_cpp::kTreatmentLess : -1);
}

int32_t CImageListPersonBtn::nRelationMarker(const CPerson* officer, const CForce* reference)
{
    if (officer == nullptr || reference == nullptr) {
        return -1;
    }
    const CForce* own = image_list_person_btn_cpp::pcForceOf(officer->eGetForce());
    if (own == nullptr) {
        return -1;
    }
    const int32_t target = g_GameData.pGetGameBlock()->nGet<SGameBlock::kUnionField>();
    const int32_t ownNumber = own->eGetNumber();
    const int32_t referenceNumber = reference->eGetNumber();
    // The order matters where several rules hold: two union members that also have an alliance get
    // 1467 from the ally rule, not 1470, and a truce shows only when nothing above it applies.
    if (reference->IsUnionMember() && target == ownNumber) {
        return kMarkerUnionTargetIsOfficer;
    }
    if (own->IsUnionMember() && target == referenceNumber) {
        return kMarkerUnionTargetIsReference;
    }
    CCityElement* cities = cGetCityElement();
    const CCity* mission = cities != nullptr ? cities->pcGetCity(reference->eGetMissionCity()) : nullptr;
    if (mission != nullptr && mission->eGetForce() == own->eGetNumber()) {
        return kMarkerMissionCity;
    }
    // This counter and the truce counter below are read from the officer's force toward the
    // reference force; the reverse entries are not consulted.
    if (own->nGetAliance(referenceNumber) > 0) {
        return kMarkerAlly;
    }
    if (reference->IsUnionMember() && own->IsUnionMember()) {
        return kMarkerBothInUnion;
    }
    if (own->nGetNoWarfare(referenceNumber) > 0) {
        return kMarkerTruce;
    }
    return -1;
}

void CImageListPersonBtn::DrawMarker(CQuorSurface* state)
{
    namespace c = image_list_person_btn_cpp;
    const CPerson* person = pcGetPerson();
    if (state == nullptr || person == nullptr) {
        return;
    }
    switch (m_eMarker) {
    case MARKER_WORKPLACE:
        if (const int32_t kind = person->nGetWorkplaceKind(); kind >= 0) {
            // The kind is added to the first part, so kind 2 draws part 1475. This is the one
            // marker that holds two groups.
            c::DrawMarkerPart(state, c::kWorkplaceFirst + kind, c::kMarkerCell, c::kMarkerGroup, c::kWorkplaceGroup);
        }
        return;
    case MARKER_TREATMENT:
        if (const int32_t part = nTreatmentMarker(person); part >= 0) {
            c::DrawMarkerPart(state, part, c::kMarkerCell, c::kMarkerGroup, -1);
        }
        return;
    case MARKER_RELATION:
        if (const int32_t part = nRelationMarker(person, pcGetForce()); part >= 0) {
            c::DrawMarkerPart(state, part, c::kMarkerCell, c::kMarkerGroup, -1);
        }
        return;
    case MARKER_FOREIGNER: {
        const CForce* reference = pcGetForce();
        CForeignerForceElement* tribes = cGetForeignerForceElement();
        const EForeignerForce tribe = person->eGetForeignerForce();
        const CForeignerForce* foreign = tribes != nullptr ? tribes->pcGetForeignerForce(tribe) : nullptr;
        if (foreign == nullptr || reference == nullptr) {
            return;
        }
        ECity attackable[40] = {};
        // The marker means that no attack can be asked of the tribe: it takes no request, or no
        // attackable city is found for the reference force. The search runs only if the first test
        // passes, and just its count is used.
        if (!foreign->IsEnableAttackRequest() ||
            foreigner_util::nCalcAttackableCity(tribe, reference->eGetNumber(), attackable) == 0) {
            c::DrawMarkerPart(state, c::kForeignerPart, c::kForeignerCell, c::kWorkplaceGroup, -1);
        }
        return;
    }
    default:
        return;
    }
}

void CImageListPersonBtn::UpdateBalloon()
{
    const int32_t type = nGetBalloonType();
    const CPerson* person = pcGetPerson();
    if (type == kBalloonSummon) {
        // The officer and the city he would be called to.
        ShowBalloon(person, true, pcGetCity());
    } else if (type == kBalloonForces) {
        // The officer's force beside the reference force, for a row that holds an officer.
        const CForce* own = person != nullptr ? image_list_person_btn_cpp::pcForceOf(person->eGetForce()) : nullptr;
        ShowBalloon(own, true, person != nullptr ? pcGetForce() : nullptr);
    } else {
        // Types 1 and 12 have been taken above, so this serves 0 and 2 to 6 with the officer
        // alone. Other types, negative ones included, pass null.
        ShowBalloon(type >= 0 && type <= 6 ? static_cast<const void*>(person) : nullptr, true);
    }
}
