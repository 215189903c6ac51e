// The walker kinds' creation values: sprite numbers (some drawn per object) and animation divisors.
#include "strategy/mapfx/citizen_kinds.h"

#include "rules/quorfunc.h"
#include "strategy/mapfx/citizen_manager.h"

namespace {

// Gives 0 for a null path, so a walker created without one can still take part in the draw.
int32_t nPathKey(const CCitizenBasePath* path) { return path != nullptr ? path->nGetIdentity() : 0; }

}  // namespace

bool CCitizenShouninObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                 ECitizenObjState state)
{
    // A nonzero draw selects sprite 2, zero selects 1. The path's identity and the placement go
    // into the draw as its arguments.
    const int32_t sprite = quorfunc::RandI(1, nPathKey(path), placement, 0, 0) != 0 ? 2 : 1;
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 50, sprite, state);
}

bool CCitizenShokuninObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                  ECitizenObjState state)
{
    // The sprite is fixed at 3, so no draw is needed; 50 is the animation divisor, which comes
    // before the sprite number in the argument list.
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 50, 3, state);
}

bool CCitizenNouminObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                ECitizenObjState state)
{
    // The one walking kind with divisor 80 instead of 50.
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 80, 4, state);
}

bool CCitizenTabibitoObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                  ECitizenObjState state)
{
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 50, 5, state);
}

bool CCitizenHeishiObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                ECitizenObjState state)
{
    // Without a manager the city counts as not the player's. Path and placement stay out of this
    // draw, so soldiers of one city all pass the same arguments.
    const int32_t player = g_pCitizenManager != nullptr && g_pCitizenManager->bIsPlayerCity() ? 1 : 0;
    const int32_t sprite = quorfunc::RandI(1, player, 0, 0, 0) != 0 ? 7 : 6;
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 50, sprite, state);
}

bool CCitizenBunkanObj::bCreate(CCitizenBasePath* path, int32_t placement, const CNPOINT& point, int32_t pace,
                                ECitizenObjState state)
{
    const int32_t sprite = quorfunc::RandI(1, nPathKey(path), placement, 0, 0) != 0 ? 9 : 8;
    return bInternCreate(path, placement, point, kCitizenRadius, pace, 50, sprite, state);
}

// The second argument, a placement for the other kinds, carries the radius here, and the placement
// passed on is 0. The caller's pace and state are ignored: a pillar is always created as fixed.
// Its divisor is 0, so code that divides by the divisor must not run for it.
bool CCitizenPillerObj::bCreate(CCitizenBasePath* path, int32_t radius, const CNPOINT& pos, int32_t /*pace*/,
                                ECitizenObjState /*state*/)
{
    return bInternCreate(path, 0, pos, radius, 0, 0, 16, CITIZEN_STATE_FIXED);
}
