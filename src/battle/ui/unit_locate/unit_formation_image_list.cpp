// The deployment scene's unit list and its buttons: each button draws the officer's face, his
// leadership on its plate, the lower plate with his name (coloured when the unit suits the fort the
// list is open for), the unit's arms and its troops.
#include "battle/ui/unit_locate/unit_formation_image_list.h"

#include <cstdio>

#include "battle/field/unit_formation.h"
#include "battle/field/unit_src.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_locate/locate_person_view.h"
#include "battle/ui/unit_locate/unit_locate_scene_manager.h"
#include "gamedata/person.h"
#include "rules/realm_lookup.h"
#include "shell/game_system.h"
#include "ui/framework/quor_frame_buffer.h"
#include "ui/framework/quor_surface.h"
#include "ui/framework/text_area.h"
#include "ui/lists/list_manager.h"
#include "ui/widgets/layout_helper.h"
#include "ui/widgets/sprite_number_manager.h"

namespace unit_formation_image_list_cpp {

// Turns rows of the deployment scene's unit list into picture buttons. The list control makes the
// buttons through CreateImageListBtn and hands them the scene manager, which a button later asks
// for the place the list is open for and that place's fort kind. A button stores no unit of its
// own: its getters and draw steps read the unit from the row through pcGetUnit and look the
// officer up by the unit's bushou ID, so new row data shows at the next drawing. Both lookups can
// give null. The face comes from GetSurface, and DrawSurfaceOther lays the remaining parts over
// the base class's drawing.
constexpr enDiffSize kFaceSize = static_cast<enDiffSize>(1);
constexpr uint32_t kNeutral = 0x40404040u;
constexpr int32_t kLeadershipPlate = 2359;
constexpr CREGION kLeadershipRegion{41, 3, 52, 20};
constexpr int32_t kDigitY = 3;
constexpr ESPRITE_NUMBER_TYPE kDigitKind = static_cast<ESPRITE_NUMBER_TYPE>(9);
constexpr CREGION kLowerPlate{0, 69, 96, 49};
constexpr CREGION kNameLine{8, 70, 80, 20};
constexpr CREGION kArms{12, 91, 20, 20};
constexpr CREGION kTroopLine{34, 91, 50, 20};
constexpr int32_t kBalloonUnit = 17;

// A fort kind suits an arms class: kind 6 class 0, kind 7 class 2, kind 8 class 1.
bool isSuited(int32_t fortKind, int32_t armsClass)
{
    // Other pairings are unsuited, for instance kind 7 with class 0, and a fort kind outside 6 to
    // 8 suits no class.
    return (fortKind == 6 && armsClass == 0) || (fortKind == 7 && armsClass == 2) || (fortKind == 8 && armsClass == 1);
}

}  // namespace unit_formation_image_list_cpp

using namespace unit_formation_image_list_cpp;

CImageListUnitFormationBtn::CImageListUnitFormationBtn(CUnitLocateSceneManager* owner, ovra::IMemoryAllocator* allocator,
                                                       const int32_t* columnsA, const int32_t* columnsB,
                                                       enDiffSize normalSize, enDiffSize fastSize, CNPOINT size,
                                                       CNPOINT pictureSize, CNPOINT fastPictureSize)
    : CImageListFaceBtn(allocator, columnsA, columnsB, normalSize, fastSize, size, pictureSize, fastPictureSize),
      m_pOwner(owner)
{
}

const CUnitFormation* CImageListUnitFormationBtn::pcGetUnit() const
{
    const CSelData* row = pcGetRow();
    // The cast is unchecked, so the rows given to this list must hold CUnitFormation pointers, as
    // bOpenPersonImageList fills them. A missing row and a row with null data both give null.
    return row != nullptr ? static_cast<const CUnitFormation*>(row->pGetData()) : nullptr;
}

// Tries the officer's face first, then the face number in the unit's source record, and gives -1
// when neither is there. GetSurface has no such fallback and yields no picture without an officer.
int32_t CImageListUnitFormationBtn::nGetFace() const
{
    const CUnitFormation* unit = pcGetUnit();
    const CPerson* officer = unit != nullptr ? realm_lookup::pcPerson(unit->eGetBushouID()) : nullptr;
    if (officer != nullptr) {
        return officer->nGetFace();
    }
    const CUnitSrc* source = unit != nullptr ? unit->pcGetSource() : nullptr;
    return source != nullptr ? source->nFace : -1;
}

void CImageListUnitFormationBtn::GetSurface(CQuorSurface*& picture)
{
    // Cleared first so that the early return below hands back no picture instead of whatever the
    // caller's pointer held.
    picture = nullptr;
    const CUnitFormation* unit = pcGetUnit();
    const CPerson* officer = unit != nullptr ? realm_lookup::pcPerson(unit->eGetBushouID()) : nullptr;
    quorframebuffer* faces = GetQuorFrameBuffer();
    if (officer == nullptr || faces == nullptr) {
        return;
    }
    const CGame* game = pGetGame();
    if (CListManager::IsListCtrlJisseki() != 0 && game != nullptr && !game->IsFlagBushou(officer->eGetNumber())) {
        picture = faces->pcGetInvalidFace(eGetSizeClass());
        return;
    }
    picture = pcFacePicture(officer->nGetFace());
}

int32_t CImageListUnitFormationBtn::nNameColour() const
{
    const CUnitFormation* unit = pcGetUnit();
    if (m_pOwner == nullptr || unit == nullptr) {
        return 0;
    }
    const int32_t place = m_pOwner->nGetListPlace();
    const int32_t kind = m_pOwner->nGetFortKindOfPlace(place);
    // The place is tested as well as the kind, so a place below kPlaceFortFirst keeps colour 0
    // whatever its kind. At a fort place of kind 7, a unit of category 2 gets colour 2 and one of
    // category 0 gets colour 0.
    return place >= CUnitLocateSceneManager::kPlaceFortFirst && isSuited(kind, unit->nGetHeikaCategory()) ? 2 : 0;
}

int32_t CImageListUnitFormationBtn::nTroopColour() const
{
    const CSelData* row = pcGetRow();
    const CUnitFormation* unit = pcGetUnit();
    const CPerson* officer = unit != nullptr ? realm_lookup::pcPerson(unit->eGetBushouID()) : nullptr;
    // Tested before the health, so a row that cannot be selected gets colour 4 even when its
    // officer's health value is not zero.
    if (row != nullptr && !row->isSelectable()) {
        return 4;
    }
    return officer != nullptr && officer->nGetHealth() != 0 ? 3 : 0;
}

void CImageListUnitFormationBtn::DrawSurfaceOther(CQuorSurface*& state)
{
    // The base class draws first, so the plates and text land on top of its picture.
    CImageListFaceBtn::DrawSurfaceOther(state);
    DrawText(state);
}

void CImageListUnitFormationBtn::DrawText(CQuorSurface* state)
{
    const CUnitFormation* unit = pcGetUnit();
    const CPerson* officer = unit != nullptr ? realm_lookup::pcPerson(unit->eGetBushouID()) : nullptr;
    // A unit without an officer gets none of the overlay, not even its arms and troops.
    if (state == nullptr || officer == nullptr) {
        return;
    }
    CREGION from;
    if (CQuorSurface* plate = btl_bar::pUIPart(kLeadershipPlate, from)) {
        state->DrawSurface(plate, from, kLeadershipRegion, 255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                           static_cast<DRAW_TYPE>(2), 0);
    }
    // Without a number manager the surface is null, which makes the digit loop below draw nothing
    // while the rest of the button is still drawn.
    const CSpriteNumberManager::SSurfaceInfo digits =
        g_pSpriteNumberManager != nullptr ? g_pSpriteNumberManager->sGetSurfaceInfo(kDigitKind)
                                          : CSpriteNumberManager::SSurfaceInfo{nullptr, 0, 0};
    // The last three digits of the leadership, right-aligned without leading zeros, as the places'
    // badges show their numbers.
    int32_t place[3] = {};
    CUnitLocateSceneManager::BadgeDigits(officer->nGetTousotsu() % 1000, place);
    const int32_t width = static_cast<int32_t>(digits.uiWidth);
    const int32_t height = static_cast<int32_t>(digits.uiHeight);
    for (int32_t slot = 0; slot < 3 && digits.pSurface != nullptr; ++slot) {
        // A negative entry marks a slot without a digit: a leadership of 87 leaves slot 0 empty
        // and draws 8 and 7 in slots 1 and 2.
        if (place[slot] < 0) {
            continue;
        }
        // The digits lie side by side in the sheet, so digit 8 starts at 8 times the width. On the
        // button the slots advance by the width less 4, so digits 16 wide would start at x 63, 75
        // and 87 and overlap slightly.
        state->DrawSurface(digits.pSurface, CREGION(width * place[slot], 0, width, height),
                           CREGION(nDigitX(slot, width), kDigitY, width, height), 255, kNeutral, 0, 0, 0, 0,
                           static_cast<DRAW_ACCESS_MODE>(0), static_cast<DRAW_TYPE>(2), 0);
    }
    // Has to come before the name, arms and troops, because their regions lie inside this plate
    // and would be covered by it.
    DrawCaptionPlate(state, kLowerPlate);
    locate_person_view::DrawCentredLine(state, kNameLine, nNameColour(), locate_person_view::pszName(officer));
    if (g_pBtlSceneManager != nullptr) {
        CREGION arms;
        // The call fills arms with the source region and returns the sheet to cut it from. The
        // integer division makes nGetGunzei values 30 to 39 ask for the same colour. A null sheet
        // drops the arms picture but not the troop line.
        CQuorSurface* sheet = CBtlSceneManager::eGetHeikaPartsIndexAndRegion(
            &arms, g_pBtlSceneManager->eGetBattleColor(unit->nGetGunzei() / 10, 0), unit->eGetHeika(), 0);
        if (sheet != nullptr) {
            state->DrawSurface(sheet, arms, kArms, 255, kNeutral, 0, 0, 0, 0, static_cast<DRAW_ACCESS_MODE>(1),
                               static_cast<DRAW_TYPE>(2), 0);
        }
    }
    char troops[16];
    // Numbers are padded to five characters, so 850 is centred together with two leading blanks.
    // The buffer of 16 holds any 32-bit value with its sign and terminator.
    std::snprintf(troops, sizeof(troops), "%5d", static_cast<int>(unit->nGetHeiryoku()));
    locate_person_view::DrawCentredLine(state, kTroopLine, nTroopColour(), troops);
}

void CImageListUnitFormationBtn::UpdateBalloon()
{
    const CUnitFormation* unit = pcGetUnit();
    // CreatePersonImageList gives the list the same type from a constant of its own, so the two
    // values have to be changed together.
    if (nGetBalloonType() != kBalloonUnit || unit == nullptr) {
        ShowBalloon(nullptr, true);
        return;
    }
    // Without a battle scene manager combos counts as false, and the balloon falls back to the
    // source record.
    ShowUnitBalloon(*unit, g_pBtlSceneManager != nullptr && g_pBtlSceneManager->isDoCombo());
}

void CImageListUnitFormationBtn::ShowUnitBalloon(const CUnitFormation& unit, bool combos)
{
    // With relationship combos the balloon shows the unit itself (slot 0); without, the unit's source
    // record alone (slot 1, slot 0 empty), as CBalloonInfo::SetData_UnitSrc keeps it.
    if (combos) {
        ShowBalloon(&unit, true);
    } else {
        ShowBalloon(nullptr, true, unit.pcGetSource());
    }
}

CUnitFormationImageListCtrl::CUnitFormationImageListCtrl(CUnitLocateSceneManager* owner, uint32_t priority,
                                                         const CREGION& region, uint32_t count, uint32_t capacity,
                                                         CSelData* rows, uint32_t selectMax, const int32_t* columnsA,
                                                         const int32_t* columnsB, int32_t visible, CField* parent,
                                                         ovra::IMemoryAllocator* allocator, uint32_t timerBase)
    : CImageListCtrl(priority, region, count, capacity, rows, selectMax, columnsA, columnsB,
                     CImageListUnitFormationBtn::kButtonSize, visible, parent, allocator, timerBase),
      m_pOwner(owner)
{
    // Called here because m_pOwner is set by now and virtual calls reach this class's
    // CreateImageListBtn; neither holds while the base constructor runs.
    Create();
}

// Destroy runs while the object is still of this class; in the base destructor virtual calls would
// no longer reach the overrides here.
CUnitFormationImageListCtrl::~CUnitFormationImageListCtrl() { Destroy(); }

void CUnitFormationImageListCtrl::CreateImageListBtn(uint32_t index)
{
    // The normal and fast variants get the same size class and the same picture size, and the
    // button takes its size from the list's centre image.
    MakeButton<CImageListUnitFormationBtn>(index, m_pOwner, pcGetListAllocator(), pnGetColumnsA(), pnGetColumnsB(),
                                           kFaceSize, kFaceSize, ptCentreImageSize(),
                                           CImageListUnitFormationBtn::kPictureSize,
                                           CImageListUnitFormationBtn::kPictureSize);
}
