// The status sign of a battle unit's current action, shown on a sprite of the caller's (the face
// buttons' and the unit-information window's).
#include "battle/field/btl_focusable_obj.h"
#include "battle/field/focusable_obj_list.h"
#include "battle/field/unit_formation.h"
#include "battle/field/unit_manager.h"
#include "battle/field/unit_state_stack.h"
#include "battle/scene/btl_scene_manager.h"
#include "battle/ui/btl_command_window_util.h"
#include "battle/ui/unit_icon.h"

// Picks the sign for what a unit is doing as a pair: a code, which is returned, and the number of
// a UI part, which is drawn on the sprite. Without a unit the pair stays 0 and -1, which hides the
// sprite. A null sprite skips the drawing, so a caller can ask for the code alone.
int32_t UpdateUnitStatusIcon(CQuorSprite* sprite, const CUnitFormation* unit)
{
    int32_t code = 0;
    int32_t part = -1;
    if (unit != nullptr) {
        const CUnitManager* units = g_pUnitManager;
        const bool seen = units == nullptr || units->bIsVisibleFromViewSide(unit->nGetUnitID());
        // The sign shows what the state is about: the object it attacks, else the one it approaches.
        const IBtlFocusableObj* target = unit->rGetStateStack().pcGetAimTarget();
        const uint32_t state = unit->dwGetState();
        const int32_t top = unit->eGetState();
        if (seen) {
            // The first test that holds wins, so a target hides every later case: a moving unit
            // with a target shows the target's sign. After it come routed, at headquarters, moving
            // and at fort.
            if (target != nullptr) {
                const int32_t side = unit->eGetBattleSide();
                const uint8_t mask = g_pBtlSceneManager != nullptr ? g_pBtlSceneManager->byGetPlayerSideMask() : 0;
                // The range test keeps the shift within the 8-bit mask. Side 2 with mask 4 gives 1
                // << 2 = 4, so the unit counts as the player's; with no scene manager the mask is
                // 0 and no side does.
                const bool players = side >= 0 && side < 8 && (mask & (1u << side)) != 0;
                const EBtlObjType type = target->eGetObjType();
                if (type == BTL_OBJ_HEADQUARTERS || type == BTL_OBJ_FORT) {
                    code = 9;
                    part = players ? 2536 : 2540;
                } else if (type == BTL_OBJ_DOOR) {
                    code = 8;
                    part = players ? 2537 : 2541;
                } else {
                    code = 2;
                    part = 2550;
                }
            } else if ((state & CUnitFormation::kUnitRouted) != 0) {
                code = 6;
                part = 2546;
            } else if (top == UNIT_STATE_AT_HEADQUARTERS) {
                code = 5;
                part = 2538;
            } else if ((state & CUnitFormation::kUnitMoving) != 0) {
                code = 1;
                part = 2544;
            } else if (top == UNIT_STATE_AT_FORT) {
                code = 4;
                part = 2552;
            }
        }
        // Waiting in contact with the enemy shows whatever else holds, except an engaged headquarters,
        // fort or gate.
        const CFocusableObjList* contact = unit->pcGetUnitList(CUnitFormation::UNIT_LIST_CONTACT);
        // Runs after the choice above because it overrides it, and it does not look at seen.
        if (code != 9 && code != 8 && top == UNIT_STATE_WAIT && contact != nullptr && contact->nGetCount() > 0) {
            code = 7;
            part = 2539;
        }
    }
    if (sprite == nullptr) {
        return code;
    }
    CREGION source;
    // Part -1 skips the lookup and takes the same hiding path as a part without a surface.
    CQuorSurface* surface = part >= 0 ? btl_bar::pUIPart(part, source) : nullptr;
    if (surface == nullptr) {
        sprite->SetSurface(nullptr);
        sprite->SetVisible(0);
        return code;
    }
    if (sprite->pGetSurface() != surface) {
        sprite->SetSurface(surface);
    }
    // Compared apart from the surface, since two parts can lie on one surface and differ only in
    // region.
    if (!(sprite->rcGetSrcRegion() == source)) {
        sprite->SetSrcRegion(source);
    }
    sprite->SetVisible(1);
    return code;
}
