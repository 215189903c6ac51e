// Wish lists of the rules library: what a force would like to receive in a negotiation (its captured
// officers, secret plans, technologies, items, soldiers, food, gold) and the order it wants them in.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"

class CForce;

enum EResultExpAvailTechno : int32_t;

namespace quorfunc {

// The room the callers give the wish arrays.
inline constexpr int32_t kKibouHoryoRoom = 1300;
inline constexpr int32_t kKibouHisakuRoom = 60;
inline constexpr int32_t kKibouGihouRoom = 22;
inline constexpr int32_t kKibouItemRoom = 300;

// The officers of f held prisoner (by g only, when given) whom f's sovereign district would appoint,
// most wanted first (kin and favourites of the ruler, the useful, then by ability); the count (0 for a
// null f or one without a sovereign district).
int32_t GatherKibouHoryo(EPerson* out, CForce* f, CForce* g);
// The secret plans f could receive that another force (g, when given) holds and the computer would use
// on f's side (the other side's use when f stands on the defensive), the larger display-order value
// first; the count.
int32_t GatherKibouHisaku(EHisaku* out, CForce* f, CForce* g);
// The technologies f has not mastered (and g stands higher in, when given), in f's desire order.
int32_t GatherKibouGihou(ETechnology* out, CForce* f, CForce* g);
// The useful items another force (g, when given) holds, most wanted first.
int32_t GatherKibouItem(EItem* out, CForce* f, CForce* g);
// Whether f wants soldiers (regardless non-zero skips the size test).
int32_t IsHeiryokuKibou(CForce* f, int32_t regardless);
// Whether f wants food.
int32_t IsHyourouKibou(CForce* f);
// Whether f wants gold.
int32_t IsKinKibou(CForce* f);
// Sorts the n technologies of list into f's desire order, in place (an exchange sort, not stable).
// With skipResearchCheck 0 the technologies f cannot research itself come first.
void SortDesireTechnology(CForce* f, ETechnology* list, int32_t n, int32_t skipResearchCheck);
// Whether y must come before x in the desire order of a force on the defensive (1) or not (0).
int32_t bIsSwapDefenseDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck, ETechnology x,
                                       ETechnology y, int32_t levelX, int32_t levelY, CForce* f);
// The same for a force that does not stand on the defensive.
int32_t bIsSwapOffenseDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck, ETechnology x,
                                       ETechnology y, int32_t levelX, int32_t levelY, CForce* f);
// The research step: 1 x first (x cannot be researched, y can), -1 y first (the reverse), 0 undecided
// (also when skipResearchCheck is non-zero).
int32_t nIsKenkyuuableSwapDesireTechnology(const EResultExpAvailTechno* results, int32_t skipResearchCheck,
                                           ETechnology x, ETechnology y);
// The listed-first step over the n entries of list: 1 x first (x listed, y not), -1 y first (y listed,
// x not), 0 undecided.
int32_t nIsSpecifySwapDesireTechnology(const ETechnology* list, int32_t n, ETechnology x, ETechnology y);

}  // namespace quorfunc
