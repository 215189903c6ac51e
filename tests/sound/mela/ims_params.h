// Play records of the in-memory stream player for its tests: a 2-D play at full volume with a pan and
// flags, a 3-D play at full volume with an emitter 1 to 100 away at the position given.
#pragma once
#include "sound/mela/mela_ims_types.h"

namespace melatest {

inline MELAIMS2DPLAYPARAMEX ImsPlay2D(float pan, uint32_t flags = 0)
{
    MELAIMS2DPLAYPARAMEX p{};
    p.common.flags = flags;
    p.common.volume = 1.0f;
    p.pan = pan;
    return p;
}

inline MELAIMS3DPLAYPARAMEX ImsPlay3D(MELAVECTOR position = MELAVECTOR{0.0f, 0.0f, 1000.0f, 0.0f})
{
    MELAIMS3DPLAYPARAMEX p{};
    p.common.volume = 1.0f;
    p.emitter.position = position;
    p.emitter.minDistance = 1.0f;
    p.emitter.maxDistance = 100.0f;
    return p;
}

}  // namespace melatest
