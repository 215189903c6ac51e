// Signed distances to simple shapes (negative inside), in any units: the painted faces' and items'
// parts are made of them.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace content_builder::shape {

// An ellipse of centre cx, cy and radii rx, ry (the distance scaled to its smaller radius).
inline float Ellipse(float x, float y, float cx, float cy, float rx, float ry)
{
    const float dx = (x - cx) / rx;
    const float dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
}

// A line from a to b of half width r, with round ends.
inline float Capsule(float x, float y, float ax, float ay, float bx, float by, float r)
{
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    const float len = dx * dx + dy * dy;
    const float t = len > 0 ? std::clamp((px * dx + py * dy) / len, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - r;
}

// A box of centre cx, cy and half sides hx, hy, its corners rounded by round.
inline float Box(float x, float y, float cx, float cy, float hx, float hy, float round)
{
    const float qx = std::fabs(x - cx) - hx + round;
    const float qy = std::fabs(y - cy) - hy + round;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - round;
}

// The coverage of a shape's signed distance d (in pixels), 0 to 255: whole inside, fading over its last
// pixel.
inline uint8_t Coverage(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

}  // namespace content_builder::shape
