// Convex hexahedra (eight corners, six inward planes, masks of active faces, edges and corners) and
// the point sets of their intersections, kept in a fixed buffer of 24 points.
#pragma once

#include <cstdint>

#include "gfx/shadow/shadow_geometry.h"

namespace ovra {

// Faces (0/1 minimum/maximum first axis, 2/3 second, 4/5 third: near/far) and their corners.
inline constexpr uint8_t kShadowFaceCorners[6][4] = {
    {0, 1, 2, 3}, {4, 5, 6, 7}, {0, 1, 4, 5}, {2, 3, 6, 7}, {0, 2, 4, 6}, {1, 3, 5, 7},
};
// Edges: their two corners and their two faces.
inline constexpr uint8_t kShadowEdgeCorners[12][2] = {
    {0, 1}, {2, 3}, {0, 2}, {1, 3}, {4, 5}, {6, 7}, {4, 6}, {5, 7}, {0, 4}, {1, 5}, {2, 6}, {3, 7},
};
inline constexpr uint8_t kShadowEdgeFaces[12][2] = {
    {0, 2}, {0, 3}, {0, 4}, {0, 5}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 4}, {2, 5}, {3, 4}, {3, 5},
};

inline constexpr uint32_t kShadowAllPlanes = 0x3F;
inline constexpr uint32_t kShadowAllEdges = 0xFFF;
inline constexpr uint32_t kShadowAllCorners = 0xFF;

class CShadowHex {
public:
    S_FLOAT_VECTOR4 m_avCorner[8];
    // Inward planes: a point is inside when every active plane gives >= 0.
    CShadowPlane m_aPlane[6];
    uint32_t m_uiPlaneMask = kShadowAllPlanes;
    uint32_t m_uiEdgeMask = kShadowAllEdges;
    // A cleared corner is only a direction (of a face pushed to infinity), not a point.
    uint32_t m_uiCornerMask = kShadowAllCorners;

    // The axis-aligned box [min, max]; masks untouched.
    void Set(const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax);
    // The oriented box M (exact for perpendicular axes).
    void Set(const S_FLOAT_MATRIX44& M);
    // A view frustum from position along a, with the first axis c (half-width tc*depth) and the
    // second b (half-height tb*depth), between the near and far depths.
    void Set(const S_FLOAT_VECTOR4& position, const S_FLOAT_VECTOR4& a, const S_FLOAT_VECTOR4& b,
             const S_FLOAT_VECTOR4& c, float fNear, float fFar, float tc, float tb);
    // The frustum of a camera whose world matrix has rows right, up, forward and position.
    void Set(const S_FLOAT_MATRIX44& M, float fNear, float fFar, float tc, float tb);
    // The box [min, max] with its corners through Mc (divided by a w away from 0) and its planes
    // through Mp (renormalised when their normal is not near 0).
    void SetProj(const S_FLOAT_VECTOR4& vMin, const S_FLOAT_VECTOR4& vMax, const S_FLOAT_MATRIX44& Mc,
                 const S_FLOAT_MATRIX44& Mp);
    // Activates the faces of mask; the corners of an inactive face become directions and the edges
    // along one lose their activity.
    void SetPlaneMask(uint32_t mask);

private:
    // Plane f through its face's corners, its normal turned towards the inside point.
    void SetSidePlane(uint32_t f, const S_FLOAT_VECTOR4& vInside);
};

// For each corner of a hexahedron: its distances to the other's six planes and the planes it lies
// inside of (an inactive plane counts as inside).
struct S_SHADOW_HEX_VOLUME {
    struct S_VTX {
        uint32_t uiInside;
        float afDistance[6];
    };
    S_VTX aVtx[8];
    const CShadowHex* pHex;
};

class CShadowHexIntersections {
public:
    static constexpr uint32_t kCapacity = 24;

    S_FLOAT_VECTOR4 m_avPoint[kCapacity];
    uint32_t m_uiCount = 0;

    // The points whose hull is A and B's common volume, all planes, edges and corners active.
    void SimpleAnd(const CShadowHex& A, const CShadowHex& B);
    // The same under both hexahedra's masks: an edge from a point to a direction is a half-line.
    void And(const CShadowHex& A, const CShadowHex& B);
    // A clipped by a plane: the corners on its positive side and the edges' crossings.
    void And(const CShadowHex& A, const CShadowPlane& plane);

private:
    // Adds p; false once the buffer is full (and the operation must stop).
    bool bAdd(const S_FLOAT_VECTOR4& p);
    // The corners and edges of X crossing plane p of Y; false when the buffer filled.
    bool bGetIntersection(const S_SHADOW_HEX_VOLUME& X, uint32_t e, const S_SHADOW_HEX_VOLUME& Y, uint32_t p);
    // For k from 0 to 7 the corner k of first, then of second, when it is a point (of the masks)
    // inside every plane of the other; true when all 8 of one were added.
    bool bAddInsideCorners(const S_SHADOW_HEX_VOLUME& first, uint32_t firstPoints, const S_SHADOW_HEX_VOLUME& second,
                           uint32_t secondPoints);
    // The crossing of X's segment u-v with Y's plane p, kept when inside Y's other planes of
    // planes; false when the buffer filled.
    bool bAddSegmentCrossing(const S_SHADOW_HEX_VOLUME& X, uint32_t u, uint32_t v, const S_SHADOW_HEX_VOLUME& Y,
                             uint32_t p, uint32_t planes);
    bool bAddIfInside(const S_FLOAT_VECTOR4& point, const CShadowHex& Y, uint32_t skip, uint32_t planes);
    bool bAddHalfLineIntersection(const S_SHADOW_HEX_VOLUME& X, uint32_t u, uint32_t v,
                                  const S_SHADOW_HEX_VOLUME& Y, uint32_t p);
};

}  // namespace ovra
