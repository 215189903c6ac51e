// The layout helpers' motion: time rates over the millisecond clock, linear key-frame curves of values
// and points, the focus pulse of alpha and colour, and the move between tab buttons.
#include <algorithm>
#include <cstdint>

#include "ui/framework/button.h"
#include "ui/framework/quor_sprite.h"
#include "ui/widgets/layout_helper.h"

namespace LayoutHelper {

namespace {

// (b x elapsed + a x (span - elapsed)) / span in wrapping 32-bit arithmetic, rounding toward zero.
int32_t nLerp(int32_t a, int32_t b, int32_t elapsed, int32_t span)
{
    const uint32_t sum = static_cast<uint32_t>(b) * static_cast<uint32_t>(elapsed) +
                         static_cast<uint32_t>(a) * static_cast<uint32_t>(span - elapsed);
    return static_cast<int32_t>(sum) / span;
}

// The curve's key pair holding time: the index of its first key (the pair's span is not empty), or
// -1 when time lies before the first key, -2 when the last key's value holds.
template <typename KEY>
int32_t nSegment(int32_t time, const KEY* keys, int32_t count)
{
    if (time < keys[0].nTime) {
        return -1;
    }
    if (keys[count - 1].nTime < time || count == 1) {
        return -2;
    }
    for (int32_t i = 0; i + 1 < count; ++i) {
        // A zero-length step is skipped: the first segment that holds the time wins.
        if (keys[i].nTime <= time && time <= keys[i + 1].nTime && keys[i].nTime != keys[i + 1].nTime) {
            return i;
        }
    }
    return -2;
}

}  // namespace

int32_t CalcLinearAnimeParam(int32_t time, const S_ANIME_PARAM* keys, int32_t count)
{
    if (keys == nullptr || count < 1) {
        return 0;
    }
    const int32_t i = nSegment(time, keys, count);
    if (i < 0) {
        return i == -1 ? keys[0].nValue : keys[count - 1].nValue;
    }
    const int32_t span = keys[i + 1].nTime - keys[i].nTime;
    return nLerp(keys[i].nValue, keys[i + 1].nValue, time - keys[i].nTime, span);
}

void CalcLinearAnimePoint(CNPOINT& out, int32_t time, const S_ANIME_POINT* keys, int32_t count)
{
    if (keys == nullptr || count < 1) {
        return;
    }
    const int32_t i = nSegment(time, keys, count);
    if (i < 0) {
        out = i == -1 ? keys[0].ptValue : keys[count - 1].ptValue;
        return;
    }
    const int32_t span = keys[i + 1].nTime - keys[i].nTime;
    const int32_t elapsed = time - keys[i].nTime;
    const CNPOINT& a = keys[i].ptValue;
    const CNPOINT& b = keys[i + 1].ptValue;
    out = CNPOINT(nLerp(a.x, b.x, elapsed, span), nLerp(a.y, b.y, elapsed, span));
}

float fGetTimeRate(uint32_t now, uint32_t start, uint32_t end, int32_t& outside, int32_t squared)
{
    // The clock wraps: times compare by their signed distance, not by their size.
    const int32_t elapsed = static_cast<int32_t>(now - start);
    const int32_t left = static_cast<int32_t>(end - now);
    if (elapsed < 0 || left <= 0) {
        outside = 1;
        return 1.0f;
    }
    const int64_t span = static_cast<int64_t>(elapsed) + left;
    if (squared != 0) {
        return static_cast<float>(int64_t{elapsed} * elapsed) / static_cast<float>(span * span);
    }
    return static_cast<float>(elapsed) / static_cast<float>(span);
}

CNPOINT ptGetTimeRate(float rate, CNPOINT from, CNPOINT to)
{
    if (!(rate > 0.0f)) {
        return from;
    }
    if (!(rate < 1.0f)) {
        return to;
    }
    auto one = [rate](int32_t a, int32_t b) {
        return static_cast<int32_t>(static_cast<float>(b - a) * rate + static_cast<float>(a));
    };
    return CNPOINT(one(from.x, to.x), one(from.y, to.y));
}

void SetFocusAnimeAlphaAndColor(CQuorSprite* sprite, int32_t frame, int32_t period, int32_t alphaMax,
                                int32_t alphaMin, int32_t levelMax, int32_t levelMin)
{
    if (sprite == nullptr) {
        return;
    }
    alphaMin = std::min(alphaMin, alphaMax);
    const int32_t half = std::max(period >> 1, 1);
    const float h = static_cast<float>(half);
    const float t = frame < half ? 1.0f - static_cast<float>(frame) / h : static_cast<float>(frame - half) / h;
    const float alphaScale = static_cast<float>(alphaMax) / 255.0f;
    const int32_t alpha = std::clamp(
        static_cast<int32_t>(alphaScale * static_cast<float>(alphaMax - alphaMin) * t + static_cast<float>(alphaMin)),
        0, 255);
    int32_t level = static_cast<int32_t>(static_cast<float>(levelMax - levelMin) * t + static_cast<float>(levelMin));
    level = std::min(std::max(level, levelMin), levelMax);
    const uint32_t grey = static_cast<uint8_t>(level);
    sprite->SetColour(0x40000000u | grey << 16 | grey << 8 | grey);
    sprite->SetAlpha(static_cast<uint8_t>(alpha));
}

bool bGetNextTabButton(CButton** buttons, int32_t count, int32_t direction, int32_t stopAtFirst,
                       int32_t stopAtLast, int32_t& current, int32_t& next)
{
    if (buttons == nullptr || count <= 0) {
        return false;
    }
    int32_t pushed = -1;
    int32_t first = count - 1;
    int32_t last = 0;
    for (int32_t i = 0; i < count; ++i) {
        const CButton* button = buttons[i];
        if (button == nullptr) {
            continue;
        }
        if (pushed < 0 && button->isPush()) {
            pushed = i;
        }
        if (button->isPushable()) {
            first = std::min(first, i);
            last = std::max(last, i);
        }
    }
    if (pushed < 0) {
        return false;
    }
    current = pushed;
    next = pushed;
    const bool forward = direction >= 0;
    if ((forward && stopAtLast != 0 && pushed == last) || (!forward && stopAtFirst != 0 && pushed == first)) {
        return true;
    }
    for (int32_t k = 0; k < count; ++k) {
        // The distance taken in 64 bits and brought into 0..count - 1 whatever the direction's size.
        const int64_t step = forward ? int64_t{pushed} + k + direction : int64_t{pushed} - k + count + direction;
        const int32_t index = static_cast<int32_t>((step % count + count) % count);
        const CButton* button = buttons[index];
        if (button != nullptr && button->isPushable()) {
            next = index;
            return true;
        }
    }
    return false;
}

}  // namespace LayoutHelper
