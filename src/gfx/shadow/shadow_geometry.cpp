// Corners, boxes, frusta, spheres and planes of shadow fitting.
#include "gfx/shadow/shadow_geometry.h"

#include <cmath>

namespace ovra {

namespace shadow_geometry {

// The corners of a parallelepiped from corner 0 and its three edges, corner k adding the edges of
// its bits 2, 1 and 0.
void FillCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_VECTOR4& c0, const S_FLOAT_VECTOR4& e0,
                 const S_FLOAT_VECTOR4& e1, const S_FLOAT_VECTOR4& e2, float fW)
{
    // Corner 5 is binary 101, so it becomes c0 + e0 + e2.
    for (uint32_t k = 0; k < 8; ++k) {
        S_FLOAT_VECTOR4 p = c0;
        if (k & 4) {
            CCafeMath::VectorAddXYZ(p, p, e0);
        }
        if (k & 2) {
            CCafeMath::VectorAddXYZ(p, p, e1);
        }
        if (k & 1) {
            CCafeMath::VectorAddXYZ(p, p, e2);
        }
        p.w = fW;
        out[k] = p;
    }
}

S_FLOAT_VECTOR4 Row(const S_FLOAT_MATRIX44& M, int r) { return {M.m[r][0], M.m[r][1], M.m[r][2], M.m[r][3]}; }

// p (xyz, as a point) carried through M, w 1.
S_FLOAT_VECTOR4 TransformPoint(const S_FLOAT_MATRIX44& M, const S_FLOAT_VECTOR4& p)
{
    S_FLOAT_VECTOR4 out;
    CCafeMath::VectorTransform(out, M, {p.x, p.y, p.z, 1.0f});
    // There is no division by w, so the result is the true image of p for an affine M.
    out.w = 1.0f;
    return out;
}

}  // namespace shadow_geometry

using shadow_geometry::Row;

void CShadowGeometry::GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax)
{
    // Copies, because the arguments may refer to elements of out, which the loop overwrites.
    const S_FLOAT_VECTOR4 lo = vMin;
    const S_FLOAT_VECTOR4 hi = vMax;
    for (uint32_t k = 0; k < 8; ++k) {
        out[k] = {(k & 4) ? hi.x : lo.x, (k & 2) ? hi.y : lo.y, (k & 1) ? hi.z : lo.z, 1.0f};
    }
}

void CShadowGeometry::GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax,
                                 const S_FLOAT_MATRIX44& M)
{
    // An affine map turns the box into a parallelepiped, so one transformed corner and three
    // scaled rows replace eight transforms.
    const S_FLOAT_VECTOR4 c0 = shadow_geometry::TransformPoint(M, vMin);
    S_FLOAT_VECTOR4 e0;
    S_FLOAT_VECTOR4 e1;
    S_FLOAT_VECTOR4 e2;
    CCafeMath::VectorScale(e0, Row(M, 0), vMax.x - vMin.x);
    CCafeMath::VectorScale(e1, Row(M, 1), vMax.y - vMin.y);
    CCafeMath::VectorScale(e2, Row(M, 2), vMax.z - vMin.z);
    shadow_geometry::FillCorners(out, c0, e0, e1, e2, 1.0f);
}

void CShadowGeometry::GetCorners(S_FLOAT_VECTOR4 (&out)[8], const S_FLOAT_MATRIX44& M)
{
    const S_FLOAT_VECTOR4 r0 = Row(M, 0);
    const S_FLOAT_VECTOR4 r1 = Row(M, 1);
    const S_FLOAT_VECTOR4 r2 = Row(M, 2);
    // Corner 0 is the image of (-1, -1, -1), the centre less all three half-axes, and an edge is
    // two half-axes long. A centre at x 5 with a half-axis of 2 starts at 3 and ends at 3 + 4 = 7.
    S_FLOAT_VECTOR4 c0 = Row(M, 3);
    CCafeMath::VectorSubtractXYZ(c0, c0, r0);
    CCafeMath::VectorSubtractXYZ(c0, c0, r1);
    CCafeMath::VectorSubtractXYZ(c0, c0, r2);
    S_FLOAT_VECTOR4 e0;
    S_FLOAT_VECTOR4 e1;
    S_FLOAT_VECTOR4 e2;
    CCafeMath::VectorScale(e0, r0, 2.0f);
    CCafeMath::VectorScale(e1, r1, 2.0f);
    CCafeMath::VectorScale(e2, r2, 2.0f);
    shadow_geometry::FillCorners(out, c0, e0, e1, e2, M.m[3][3]);
}

void CShadowGeometry::GetParallelLinearV2C(S_FLOAT_MATRIX44& out, float w, float h, float n, float f)
{
    if (std::fabs(w) <= kShadowEpsilon || std::fabs(h) <= kShadowEpsilon) {
        // The caller's matrix stays as it was, so it must already hold something usable if extents
        // can be this small.
        return;
    }
    float d = f - n;
    if (std::fabs(d) <= kShadowEpsilon) {
        d = 0.01f;
    }
    // Depth becomes (z - n) / d: n 10 and f 30 give d 20, so z 10 maps to 0.5 - 0.5 = 0 and z 30
    // to 1.5 - 0.5 = 1.
    out = {{{-1.0f / w, 0.0f, 0.0f, 0.0f},
            {0.0f, 1.0f / h, 0.0f, 0.0f},
            {0.0f, 0.0f, 1.0f / d, 0.0f},
            {0.0f, 0.0f, -n / d, 1.0f}}};
}

void CShadowBox::Clear()
{
    // Inverted bounds, so the first merged point replaces both the minimum and the maximum.
    m_vMin = {kShadowHuge, kShadowHuge, kShadowHuge, 1.0f};
    m_vMax = {-kShadowHuge, -kShadowHuge, -kShadowHuge, 1.0f};
}

void CShadowBox::Merge(const S_FLOAT_VECTOR4* points, uint32_t count, const S_FLOAT_MATRIX44& M)
{
    for (uint32_t i = 0; i < count; ++i) {
        const S_FLOAT_VECTOR4 p = shadow_geometry::TransformPoint(M, points[i]);
        CCafeMath::VectorMin(m_vMin, m_vMin, p);
        CCafeMath::VectorMax(m_vMax, m_vMax, p);
    }
}

void CShadowBox::XForm(const S_FLOAT_MATRIX44& M)
{
    // A corner reaches furthest along a world axis when all three half-axes add with the same
    // sign, hence the absolute values. Half-axes (0.71, 0.71) and (-0.71, 0.71) reach 1.42 in x.
    const S_FLOAT_VECTOR4 e = {
        std::fabs(M.m[0][0]) + std::fabs(M.m[1][0]) + std::fabs(M.m[2][0]),
        std::fabs(M.m[0][1]) + std::fabs(M.m[1][1]) + std::fabs(M.m[2][1]),
        std::fabs(M.m[0][2]) + std::fabs(M.m[1][2]) + std::fabs(M.m[2][2]),
        0.0f,
    };
    // With the centre's w at 1 and the extent's at 0, both bounds keep w 1.
    const S_FLOAT_VECTOR4 c = Row(M, 3);
    CCafeMath::VectorSubtract(m_vMin, c, e);
    CCafeMath::VectorAdd(m_vMax, c, e);
}

void CShadowBox::XForm(const S_FLOAT_MATRIX44& box, const S_FLOAT_MATRIX44& V, const S_FLOAT_MATRIX44& A)
{
    // Only the centre depends on the view's translation. The extents come from the box's half-axes
    // projected onto the rows of A, which therefore have to be unit axes that match the rotation
    // in V.
    const S_FLOAT_VECTOR4 c = shadow_geometry::TransformPoint(V, Row(box, 3));
    float afE[3];
    for (int a = 0; a < 3; ++a) {
        const S_FLOAT_VECTOR4 axis = Row(A, a);
        afE[a] = std::fabs(CCafeMath::Vector3Dot(axis, Row(box, 0))) +
                 std::fabs(CCafeMath::Vector3Dot(axis, Row(box, 1))) +
                 std::fabs(CCafeMath::Vector3Dot(axis, Row(box, 2)));
    }
    const S_FLOAT_VECTOR4 e = {afE[0], afE[1], afE[2], 0.0f};
    CCafeMath::VectorSubtract(m_vMin, c, e);
    CCafeMath::VectorAdd(m_vMax, c, e);
}

void CShadowFrustum::Clear()
{
    // Slopes only grow from 0, and the inverted depth range takes on the first merged depth at
    // both ends.
    m_fSlopeX = 0.0f;
    m_fSlopeY = 0.0f;
    m_fNear = kShadowHuge;
    m_fFar = -kShadowHuge;
}

void CShadowFrustum::Set(float fFov, float fAspect, float fNear, float fFar)
{
    // fFov is the full vertical angle in radians: a right angle gives a y slope of 1, and an
    // aspect of 1.5 then an x slope of 1.5.
    m_fSlopeY = std::tan(0.5f * fFov);
    m_fSlopeX = fAspect * m_fSlopeY;
    m_fNear = fNear;
    m_fFar = fFar;
}

void CShadowFrustum::MergePoint(const S_FLOAT_VECTOR4& p)
{
    const float z = p.z;
    // At depth 0 the ratio has no finite value, so such a point extends the depth range alone.
    if (z < -kShadowEpsilon || z > kShadowEpsilon) {
        // The frustum is symmetric about its axis, so magnitudes are enough: (-3, 1.5, 6) needs
        // slopes 0.5 and 0.25. A point behind the origin widens the slopes in the same way.
        const float fSx = std::fabs(p.x / z);
        const float fSy = std::fabs(p.y / z);
        m_fSlopeX = (fSx > m_fSlopeX) ? fSx : m_fSlopeX;
        m_fSlopeY = (fSy > m_fSlopeY) ? fSy : m_fSlopeY;
    }
    m_fNear = (m_fNear < z) ? m_fNear : z;
    m_fFar = (z > m_fFar) ? z : m_fFar;
}

void CShadowFrustum::Merge(const S_FLOAT_VECTOR4* points, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        MergePoint(points[i]);
    }
}

void CShadowFrustum::Merge(const S_FLOAT_VECTOR4* points, uint32_t count, const S_FLOAT_MATRIX44& M)
{
    for (uint32_t i = 0; i < count; ++i) {
        MergePoint(shadow_geometry::TransformPoint(M, points[i]));
    }
}

float CShadowFrustum::GetAspect() const
{
    if (std::fabs(m_fSlopeY) <= kShadowEpsilon) {
        return 1.0f;
    }
    return m_fSlopeX / m_fSlopeY;
}

void CShadowFrustum::GetFrustumCorners(S_FLOAT_VECTOR4* out) const
{
    if (out == nullptr) {
        return;
    }
    // This numbering differs from GetCorners: here bit 0 selects x and bit 2 depth, there bit 2
    // selects x and bit 0 z. Tables indexed by the other order do not fit these corners.
    for (uint32_t k = 0; k < 8; ++k) {
        const float fD = (k & 4) ? m_fFar : m_fNear;
        const float fX = m_fSlopeX * fD;
        const float fY = m_fSlopeY * fD;
        out[k] = {(k & 1) ? fX : -fX, (k & 2) ? fY : -fY, fD, 1.0f};
    }
}

void CShadowSphere::Clear() { m_vSphere = {0.0f, 0.0f, 0.0f, 0.0f}; }

void CShadowSphere::Merge(const S_FLOAT_VECTOR4& p)
{
    const S_FLOAT_VECTOR4 q = p;
    S_FLOAT_VECTOR4 v;
    CCafeMath::VectorSubtractXYZ(v, q, m_vSphere);
    const float fR = m_vSphere.w;
    const float fDist2 = CCafeMath::Vector3Dot(v, v);
    // Points inside or on the surface change nothing. Past this check the distance is greater than
    // the radius, so fD cannot be 0 in the division below.
    if (!(fR * fR < fDist2)) {
        return;
    }
    const float fD = std::sqrt(fDist2);
    // The new diameter runs from p through the old centre to the far side of the old sphere.
    // Radius 1 at the origin and a point at x 3 give radius 2 and centre 3 - 3 * 2/3 = 1, spanning
    // -1 to 3.
    const float fNewR = (fD + fR) * 0.5f;
    // centre = p + (centre - p)*(r'/d) = p - v*(r'/d)
    S_FLOAT_VECTOR4 c;
    CCafeMath::VectorScaleAddXYZ(c, q, v, -fNewR / fD);
    m_vSphere = {c.x, c.y, c.z, fNewR};
}

void CShadowSphere::Merge(const S_FLOAT_VECTOR4* points, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        Merge(points[i]);
    }
}

bool CShadowSphere::IsInCone(float s, float L) const
{
    const float x = m_vSphere.x;
    const float y = m_vSphere.y;
    const float z = m_vSphere.z;
    const float r = m_vSphere.w;
    // The sphere holds the apex, which settles the matter even when its centre lies behind it.
    if (x * x + y * y + z * z <= r * r) {
        return true;
    }
    if (z < 0.0f) {
        return false;
    }
    float fReach;
    if (z <= L) {
        // The cone's radius at the centre's depth plus the sphere's own, measured across the axis
        // and not square to the slanted side. Slope 0.5, depth 10 and radius 2 allow a centre up
        // to 7 from the axis.
        fReach = s * z + r;
    } else {
        // Beyond the end cap the sphere must still reach back to depth L, and the cone's radius
        // stays at its value there.
        if (z > L + r) {
            return false;
        }
        fReach = s * L + r;
    }
    return x * x + y * y <= fReach * fReach;
}

uint32_t CShadowPlane::TestBox(const S_FLOAT_MATRIX44& M) const
{
    // The centre's w of 1 brings in the plane's d, while the half-axes below are directions and
    // use the normal alone.
    const float fDist = CCafeMath::Vector4Dot(m_vPlane, Row(M, 3));
    const float fExtent = std::fabs(CCafeMath::Vector3Dot(Row(M, 0), m_vPlane)) +
                          std::fabs(CCafeMath::Vector3Dot(Row(M, 1), m_vPlane)) +
                          std::fabs(CCafeMath::Vector3Dot(Row(M, 2), m_vPlane));
    // The extent is the most a corner's value can differ from the centre's. With an extent of 5, a
    // distance of 3 straddles and -8 is behind. Both sides scale with the normal, so it need not
    // have unit length. A box that just touches counts as lying on one side.
    if (std::fabs(fDist) < fExtent) {
        return 2;
    }
    return (fDist < 0.0f) ? 1 : 0;
}

}  // namespace ovra
