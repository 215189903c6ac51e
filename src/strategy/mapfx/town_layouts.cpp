// The towns of the 20 city maps as one constant table, made at compile time, and its lookup.
#include "strategy/mapfx/town_layouts.h"

#include <array>

namespace town_layouts {

namespace {

template <std::size_t... I>
constexpr std::array<SLayout, kMapNum> MakeAll(std::index_sequence<I...>)
{
    return {MakeLayout(static_cast<int32_t>(I))...};
}

constexpr std::array<SLayout, kMapNum> kLayouts = MakeAll(std::make_index_sequence<kMapNum>{});

}  // namespace

const SLayout* pcGetLayout(int32_t map)
{
    return map >= 0 && map < kMapNum ? &kLayouts[static_cast<std::size_t>(nDrawnTown(map))] : nullptr;
}

}  // namespace town_layouts
