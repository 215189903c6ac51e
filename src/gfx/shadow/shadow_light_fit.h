// What the light kinds' fits share: their constants, the camera's hexahedron, the light view from
// a direction and the frustum projection of a slope frustum.
#pragma once

#include "gfx/shadow/shadow_geometry.h"
#include "gfx/shadow/shadow_hex.h"
#include "gfx/shadow/shadow_scene_info.h"

namespace ovra {

// Lower bound of the near distance of a point or spot light.
inline constexpr float kShadowMinimumNear = 9.99999975e-6f;

class CShadowLightFit {
public:
    // The camera's view frustum, all planes active.
    static void GetCameraHex(CShadowHex& out, const S_SHADOWMAP_SCENE_INFO& scene);
    // Whether a unit direction's y lies so near +-1 that (0, 1, 0) cannot serve as up.
    static bool IsNearPole(float fY);
    // The light view looking along d from origin (d enters unnormalised), and its inverse: the
    // light's axes as rows 0 to 2 and the origin in row 3.
    static void GetLightView(S_FLOAT_MATRIX44& outView, S_FLOAT_MATRIX44& outAxes, const S_FLOAT_VECTOR4& d,
                             const S_FLOAT_VECTOR4& origin);
    // The frustum projection of slopes sx, sy between n and f (x mirrored, depth to [0, 1]).
    static void GetFrustumV2C(S_FLOAT_MATRIX44& out, float sx, float sy, float n, float f);
    // The sphere around the oriented box M: centre row 3, radius |row 0 + row 1 + row 2|.
    static CShadowSphere GetBoxSphere(const S_FLOAT_MATRIX44& M);
    // The diagonal (0, 0, 0, 1): everything projects onto one point.
    static void GetNullProjection(S_FLOAT_MATRIX44& out);
};

}  // namespace ovra
