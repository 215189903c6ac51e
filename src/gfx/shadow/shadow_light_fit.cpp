// The camera hexahedron, light views and projections shared by the light kinds.
#include "gfx/shadow/shadow_light_fit.h"

#include <cmath>

namespace ovra {

void CShadowLightFit::GetCameraHex(CShadowHex& out, const S_SHADOWMAP_SCENE_INFO& scene)
{
    S_FLOAT_VECTOR4 fwd;
    CCafeMath::VectorSubtract(fwd, scene.vTarget, scene.vEye);
    CCafeMath::Vector3Normalize(fwd, fwd);
    S_FLOAT_VECTOR4 right;
    // Up cross forward gives a left-handed frame: up (0, 1, 0) and forward (0, 0, 1) give right
    // (1, 0, 0). A vUp parallel to the view direction would give a zero vector here.
    CCafeMath::VectorCross(right, scene.vUp, fwd);
    CCafeMath::Vector3Normalize(right, right);
    S_FLOAT_VECTOR4 up;
    // Rebuilding up from the other two axes keeps the frame perpendicular when scene.vUp is
    // tilted.
    CCafeMath::VectorCross(up, fwd, right);
    CCafeMath::Vector3Normalize(up, up);
    // fFov is the full vertical angle: 90 degrees gives t = 1, so with an aspect of 1.5 the
    // half-width at depth 10 is 15 and the half-height 10.
    const float t = std::tan(0.5f * scene.fFov);
    const S_FLOAT_MATRIX44 camera = {{{right.x, right.y, right.z, 0.0f},
                                      {up.x, up.y, up.z, 0.0f},
                                      {fwd.x, fwd.y, fwd.z, 0.0f},
                                      {scene.vEye.x, scene.vEye.y, scene.vEye.z, 1.0f}}};
    out.Set(camera, scene.fNear, scene.fFar, scene.fAspect * t, t);
    out.SetPlaneMask(kShadowAllPlanes);
}

bool CShadowLightFit::IsNearPole(float fY)
{
    // The lower bound lies about 2.8 degrees from the pole. A longer vector such as y = 2 fails
    // the upper bound, so the test only holds for unit directions.
    const float a = std::fabs(fY);
    return a >= 0.998807907f && a <= 1.00119209f;
}

void CShadowLightFit::GetLightView(S_FLOAT_MATRIX44& outView, S_FLOAT_MATRIX44& outAxes, const S_FLOAT_VECTOR4& d,
                                   const S_FLOAT_VECTOR4& origin)
{
    // Straight down, d = (0, -1, 0), takes z as up and gives x = (1, 0, 0) and y = (0, 0, 1); with
    // y as up the cross product would vanish.
    const S_FLOAT_VECTOR4 up = IsNearPole(d.y) ? S_FLOAT_VECTOR4{0.0f, 0.0f, 1.0f, 0.0f}
                                               : S_FLOAT_VECTOR4{0.0f, 1.0f, 0.0f, 0.0f};
    S_FLOAT_VECTOR4 x;
    CCafeMath::VectorCross(x, up, d);
    CCafeMath::Vector3Normalize(x, x);
    S_FLOAT_VECTOR4 y;
    CCafeMath::VectorCross(y, d, x);
    CCafeMath::Vector3Normalize(y, y);
    outAxes = {{{x.x, x.y, x.z, 0.0f},
                {y.x, y.y, y.z, 0.0f},
                {d.x, d.y, d.z, 0.0f},
                {origin.x, origin.y, origin.z, 1.0f}}};
    CCafeMath::MatrixInverseTransRotZYX(outView, outAxes);
}

void CShadowLightFit::GetFrustumV2C(S_FLOAT_MATRIX44& out, float sx, float sy, float n, float f)
{
    const CShadowFrustum slopes = {sx, sy, n, f};
    const float a = slopes.GetAspect();
    // Points are row vectors, so w becomes the view depth. With n = 1 and f = 11, depth 1 gives
    // 1.1 - 1.1 = 0, and depth 11 gives 11 / 11 = 1. n and f must differ and sy must not be 0.
    out = {{{-1.0f / (a * sy), 0.0f, 0.0f, 0.0f},
            {0.0f, 1.0f / sy, 0.0f, 0.0f},
            {0.0f, 0.0f, f / (f - n), 1.0f},
            {0.0f, 0.0f, n * f / (n - f), 0.0f}}};
}

CShadowSphere CShadowLightFit::GetBoxSphere(const S_FLOAT_MATRIX44& M)
{
    // For perpendicular half-axes every corner is equally far from the centre: lengths 1, 2 and 2
    // give a radius of 3.
    const float x = M.m[0][0] + M.m[1][0] + M.m[2][0];
    const float y = M.m[0][1] + M.m[1][1] + M.m[2][1];
    const float z = M.m[0][2] + M.m[1][2] + M.m[2][2];
    return CShadowSphere{{M.m[3][0], M.m[3][1], M.m[3][2], std::sqrt(x * x + y * y + z * z)}};
}

void CShadowLightFit::GetNullProjection(S_FLOAT_MATRIX44& out)
{
    out = {{{0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 1.0f}}};
}

}  // namespace ovra
