// Diplomacy terms of the rules library: how much gold, food and how many soldiers a force gives when
// asked, which items, technologies, secret plans and prisoners it hands over, and which technologies
// one force may demand of another.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;

namespace quorfunc {

// The room the callers give the result arrays.
inline constexpr int32_t kGaikouItemRoom = 300;
inline constexpr int32_t kGaikouTechnologyRoom = 22;
inline constexpr int32_t kGaikouDemandTechnologyRoom = 35;
inline constexpr int32_t kGaikouHisakuRoom = 60;
inline constexpr int32_t kGaikouHoryoRoom = 1300;

// The most gold b gives a: the gold of b's sovereign district above tuning parameter 366, times the
// share (parameter 370 for an ally of a, else 369) in percent, rounded down to a multiple of 500.
// 0 for a missing force.
int32_t CalcGaikouShoudakuGold(CForce* a, CForce* b);
// The most food b gives a: the sovereign district's food above a month's food of all b's soldiers
// (times parameter 371 in percent), times the share, rounded down to a multiple of 500.
int32_t CalcGaikouShoudakuFood(CForce* a, CForce* b);
// The most soldiers b gives a: none to a bordering force allied for fewer than 12 turns, none while a
// neighbour of b is stronger in all soldiers, else the soldiers of the ruler's city above its
// strongest foreign neighbour, at most parameter 368, rounded down to a multiple of 500.
int32_t CalcGaikouShoudakuSoldier(CForce* a, CForce* b);
// Whether b hands over the item: a valid item of b's that grants none of the skills 10, 18 and 19,
// not of effect title 6 unless officers never die, ranked below parameter 1176, and not item 178.
bool bGaikouShoudakuItem(CForce* b, EItem item, int32_t unused);
// Every item 0..299 b hands over, in number order (room for 300); the count.
int32_t GatherGaikouShoudakuItem(CForce* b, EItem* out, int32_t unused);
// The technologies b passes to a (room for 22), in number order: those in which a stands below its
// own maximum, below b's base level and below b's maximum minus 1; with a reference technology, a
// stands also below the level b would reach in it. The count.
int32_t GatherGaikouShoudakuTechnology(CForce* a, CForce* b, ETechnology* out, int32_t unused, ETechnology reference);
// The secret plans b holds and passes to a (room for 60), in number order: with unchecked 0 only
// those b could develop itself, and none to a bordering force allied for fewer than 12 turns.
int32_t GatherGaikouShoudakuHisaku(CForce* a, CForce* b, EHisaku* out, int32_t unchecked);
// The officers of a held prisoner in b's cities (room for 1,300), in number order; the count.
int32_t GatherGaikouShoudakuHoryo(CForce* a, CForce* b, EPerson* out, int32_t unused);
// The technology slots 0..34 the demander may demand of the holder (the second force when reversed is
// non-zero, else the first; the demander is the other), in number order (room for 35); the count.
int32_t GatherYoukyuKanouTecnology(EForce first, EForce second, int32_t reversed, ETechnology* out);

}  // namespace quorfunc
