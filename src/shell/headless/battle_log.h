// The per-tick log of a battle: written only from what the battle scene holds (never from clocks or
// addresses), so that the same battle gives the same log byte for byte. A header line (stage, seed,
// unit sources per side, map war, the player's side), a line per tick (tick, order step, state hash,
// side totals, reserves, the main armies' command points, the units in play) and an end line
// (winners, end reason, ticks, the units routed, captured, killed and withdrawn per side). The units'
// own lines (--battle-units) come with the battle's units.
#pragma once

#include <cstdint>
#include <string>

class CBtlSceneManager;

namespace battle_log {

std::string strHeader(const CBtlSceneManager& scene);
std::string strTick(const CBtlSceneManager& scene);
std::string strEnd(const CBtlSceneManager& scene);

}  // namespace battle_log
