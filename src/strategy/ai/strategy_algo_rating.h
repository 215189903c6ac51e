// The force rating as the decisions' gates read it: the rating (0 to 3) searches the force's
// officers, while a gate such as a wake turn long passed gives the same answer whatever the rating,
// so the gate is first tried with every rating it could be and the rating asked only when they differ;
// a level below or above every rating is answered without the rating too.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "rules/quorfunc.h"

namespace ai_rating {

// The lowest and the highest rating a force can have: the rating is the highest of the ruler's
// nature rank, 3 or 0 for the count of forces and 3 or 0 for the player's force.
constexpr int32_t kRatingMin = 0;
constexpr int32_t kRatingMax = 3;

// test(the force's rating); test must only read the realm.
template <class TTest>
bool bTestRating(EForce force, TTest test) {
    const bool lowest = test(kRatingMin);
    for (int32_t rating = kRatingMin + 1; rating <= kRatingMax; ++rating) {
        if (test(rating) != lowest) {
            return test(quorfunc::HanteiSeiryokuKakudsuke(force));
        }
    }
    return lowest;
}

// Whether the force's rating reaches level: every rating does for a level of at most the lowest,
// none for a level above the highest; between, the rules' own test, which searches the officers
// only when the rest of the rating falls short.
inline bool bRatingAtLeast(EForce force, int32_t level) {
    if (level <= kRatingMin) {
        return true;
    }
    return level <= kRatingMax && quorfunc::IsSeiryokuKakudsukeAtLeast(force, level);
}

}  // namespace ai_rating
