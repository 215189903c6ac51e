// Signed distances to simple shapes (negative inside), in any units: the painted faces' and items'
// parts are made of them; the rounded plate filling a picture; a pixel's depth inside a rectangle.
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

// A plate filling a picture of w x h pixels, its edge half a pixel in from the picture's and its
// corners rounded by round: the distance at the centre of pixel x, y.
inline float Plate(int32_t x, int32_t y, float w, float h, float round)
{
    return Box(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, w / 2.0f, h / 2.0f, w / 2.0f - 0.5f,
               h / 2.0f - 0.5f, round);
}

// How far pixel x, y lies inside the rectangle from left, top to right, bottom (excluded), its corners
// rounded by radius: 0 on its edge, -1 outside.
inline int32_t nInsideRounded(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              int32_t radius)
{
    if (x < left || y < top || x >= right || y >= bottom) {
        return -1;
    }
    const int32_t dx = std::max({left + radius - x, x - (right - 1 - radius), 0});
    const int32_t dy = std::max({top + radius - y, y - (bottom - 1 - radius), 0});
    if (dx > 0 && dy > 0) {
        const auto d = static_cast<int32_t>(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
        return d > radius ? -1 : radius - d;
    }
    return std::min({x - left, y - top, right - 1 - x, bottom - 1 - y});
}

// The same with square corners.
inline int32_t nInside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t right, int32_t bottom)
{
    return nInsideRounded(x, y, left, top, right, bottom, 0);
}

// The coverage of a shape's signed distance d (in pixels), 0 to 255: whole inside, fading over its last
// pixel.
inline uint8_t Coverage(float d) { return static_cast<uint8_t>(std::clamp(0.5f - d, 0.0f, 1.0f) * 255.0f); }

}  // namespace content_builder::shape
