// What the shadow tests build their scenes from: boxes along the world axes and a camera above and
// behind the origin.
#pragma once

#include "gfx/shadow/shadow_scene_info.h"

namespace shadow_test_scene {

// An oriented box with half-sizes along the world axes.
inline ovra::S_FLOAT_MATRIX44 Box(const ovra::S_FLOAT_VECTOR4& centre, float hx, float hy, float hz)
{
    return {{{hx, 0, 0, 0}, {0, hy, 0, 0}, {0, 0, hz, 0}, {centre.x, centre.y, centre.z, 1}}};
}

// A camera above and behind the origin looking at it.
inline void SetCamera(ovra::S_SHADOWMAP_SCENE_INFO& scene)
{
    scene.vEye = {0, 10, -20, 1};
    scene.vTarget = {0, 0, 0, 1};
    scene.vUp = {0, 1, 0, 0};
    scene.fNear = 1.0f;
    scene.fFar = 100.0f;
    scene.fFov = 1.0f;
    scene.fAspect = 1.5f;
}

}  // namespace shadow_test_scene
