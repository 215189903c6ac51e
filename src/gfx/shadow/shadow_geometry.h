// Bounding volumes of shadow fitting: corners of boxes, axis-aligned boxes, slope frusta, spheres
// with their cone test, planes, and the orthographic light projection.
//
// An oriented box is a matrix whose rows 0 to 2 are its half-axes (w 0) and row 3 its centre (w 1);
// its corners are the images of the cube [-1, 1]^3. Corner k = 4i + 2j + l takes the maximum side
// of the first axis when i is 1, of the second when j is 1 and of the third when l is 1.
#pragma once

#include <cstdint>

#include "gfx/math/cafe_math.h"

namespace ovra {

// Below this a depth, extent, w or length counts as zero.
inline constexpr float kShadowEpsilon = 1.1920929e-5f;
// Start value of empty bounds.
inline constexpr float kShadowHuge = 3.3e33f;

class CShadowGeometry {
public:
    // The corners of the axis-aligned box [min, max], w 1.
    static void GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax);
    // The corners of [min, max] carried through the affine matrix M, w 1.
    static void GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax,
                           const S_FLOAT_MATRIX44& M);
    // The corners of the oriented box M; each keeps the w of M's row 3.
    static void GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_MATRIX44& M);
    // The orthographic projection of light view space [-w, w] x [-h, h] x [n, f] to x in [1, -1]
    // (mirrored), y in [-1, 1] and depth in [0, 1]. Tiny extents leave out unchanged; a depth
    // range near 0 is taken as 0.01.
    static void GetParallelLinearV2C(S_FLOAT_MATRIX44& out, float w, float h, float n, float f);
};

// An axis-aligned box; both w stay 1.
class CShadowBox {
public:
    S_FLOAT_VECTOR4 m_vMin;
    S_FLOAT_VECTOR4 m_vMax;

    // Empty: minimum +huge, maximum -huge.
    void Clear();
    // Grows the box by each point carried through M (xyz of the point, as a point).
    void Merge(const S_FLOAT_VECTOR4* points, uint32_t count, const S_FLOAT_MATRIX44& M);
    // Becomes the axis-aligned bounds of the oriented box M.
    void XForm(const S_FLOAT_MATRIX44& M);
    // Becomes the bounds of the oriented box in the space of V, whose axes A holds as rows 0 to 2.
    void XForm(const S_FLOAT_MATRIX44& box, const S_FLOAT_MATRIX44& V, const S_FLOAT_MATRIX44& A);
};

// A frustum along +z whose half-width at depth z is slope*z.
class CShadowFrustum {
public:
    float m_fSlopeX;
    float m_fSlopeY;
    float m_fNear;
    float m_fFar;

    // Slopes 0, near +huge, far -huge.
    void Clear();
    void Set(float fFov, float fAspect, float fNear, float fFar);
    // Grows the slopes by each point off the z = 0 plane and the depth range by every point.
    void Merge(const S_FLOAT_VECTOR4* points, uint32_t count);
    void Merge(const S_FLOAT_VECTOR4* points, uint32_t count, const S_FLOAT_MATRIX44& M);
    // x slope / y slope, 1 for a flat y slope.
    float GetAspect() const;
    // Corners 0-3 at the near depth, 4-7 at the far one; bit 0 selects +x and bit 1 +y. Nothing
    // for a null out.
    void GetFrustumCorners(S_FLOAT_VECTOR4* out) const;

private:
    void MergePoint(const S_FLOAT_VECTOR4& p);
};

// A sphere: centre in x, y, z, radius in w.
class CShadowSphere {
public:
    S_FLOAT_VECTOR4 m_vSphere;

    void Clear();
    // The least sphere that touches p and holds the old one, when p lies outside.
    void Merge(const S_FLOAT_VECTOR4& p);
    void Merge(const S_FLOAT_VECTOR4* points, uint32_t count);
    // Whether the sphere reaches into the cone with apex at the origin, axis +z, radius slope s
    // and length L.
    bool IsInCone(float s, float L) const;
};

// (n.x, n.y, n.z, d): p is on the positive side when n.p + d >= 0.
class CShadowPlane {
public:
    S_FLOAT_VECTOR4 m_vPlane;

    // The plane's value at p over four components (n.p + d*p.w).
    float fDistance(const S_FLOAT_VECTOR4& p) const { return CCafeMath::Vector4Dot(m_vPlane, p); }
    // 2 when the oriented box M straddles the plane, else 1 when wholly behind, 0 when in front.
    uint32_t TestBox(const S_FLOAT_MATRIX44& M) const;
};

}  // namespace ovra
