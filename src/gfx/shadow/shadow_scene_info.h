// The scene a shadow mapper fits its light to: the camera, its frustum, the light kind and the
// light's record, filled by the mapper's owner before each receiver pass.
#pragma once

#include <cstdint>

#include "gfx/math/cafe_math.h"
#include "gfx/shaderlib/shader_lib_scene.h"

namespace ovra {

struct S_SHADOWMAP_SCENE_INFO {
    S_FLOAT_VECTOR4 vEye;     // camera position, w 1
    S_FLOAT_VECTOR4 vTarget;  // the point the camera looks at
    S_FLOAT_VECTOR4 vUp;
    S_FLOAT_MATRIX44 mCameraW2P;
    float fNear;
    float fFar;
    float fFov;  // vertical, radians
    float fAspect;  // width / height
    OVRA_SHLIB_LIGHT_TYPE eLightType;
    uint32_t uiReceiverCount;
    // The record of the light by its type, in one place.
    union {
        S_PARALLEL_LIGHT Parallel;
        S_POINT_LIGHT Point;
        S_SPOT_LIGHT Spot;
    } Light;
};

}  // namespace ovra
