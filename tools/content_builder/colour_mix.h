// Mixing two colours of the sample's painted pictures (a share of the way from one toward the other),
// lightening or darkening a colour, and setting a colour's alpha.
#pragma once

#include <algorithm>
#include <cstdint>

#include "content_builder/id_coded_parts.h"

namespace content_builder {

// How a mix that falls between two levels is settled: toward the colour it starts from, or to the
// nearer level.
enum class EMixRounding {
    TOWARD_FROM,
    NEAREST,
};

// The level amount / whole of the way from from to to (amount 0 to whole, whole above 0).
constexpr uint8_t byMixChannel(uint8_t from, uint8_t to, int32_t amount, int32_t whole, EMixRounding rounding)
{
    const int32_t step = (static_cast<int32_t>(to) - static_cast<int32_t>(from)) * amount;
    const int32_t half = rounding == EMixRounding::NEAREST ? whole / 2 : 0;
    return static_cast<uint8_t>(from + (step + (step < 0 ? -half : half)) / whole);
}

// The colour mixed so channel by channel, opaque.
constexpr SPartColour MixColour(const SPartColour& from, const SPartColour& to, int32_t amount, int32_t whole,
                                EMixRounding rounding)
{
    return SPartColour{byMixChannel(from.r, to.r, amount, whole, rounding),
                       byMixChannel(from.g, to.g, amount, whole, rounding),
                       byMixChannel(from.b, to.b, amount, whole, rounding), 255};
}

// The colour amount / whole of the way from from to to, to the nearer level, the amount held to 0 to
// whole (a whole below 1 leaves from as it is).
constexpr SPartColour BlendColour(const SPartColour& from, const SPartColour& to, int32_t amount, int32_t whole)
{
    return MixColour(from, to, std::clamp(amount, 0, std::max(whole, 0)), std::max(whole, 1), EMixRounding::NEAREST);
}

// The colour lighter (delta above 0) or darker by delta on each of its channels, each held to 0 to
// 255; its alpha kept.
constexpr SPartColour ShadeColour(const SPartColour& c, int32_t delta)
{
    const auto channel = [delta](uint8_t v) { return static_cast<uint8_t>(std::clamp<int32_t>(v + delta, 0, 255)); };
    return SPartColour{channel(c.r), channel(c.g), channel(c.b), c.a};
}

// The colour with its alpha set to alpha, held to 0 to 255.
constexpr SPartColour WithAlpha(SPartColour c, int32_t alpha)
{
    c.a = static_cast<uint8_t>(std::clamp(alpha, 0, 255));
    return c;
}

}  // namespace content_builder
