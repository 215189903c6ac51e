// Completing a district's buildings, running its extensions and telling the player of the research
// shortening they bring.
#include "gamedata/adjust_param.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "rules/quorfunc_domestic.h"
#include "rules/realm_lookup.h"
#include "rules/rules_narration.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_main_base.h"
#include "text/msg_args.h"
#include "text/narration.h"

namespace {

// Runs two passes over the houses of one district, one finishing buildings under construction and
// one counting down extensions, and reports the results. For a directly ruled district of the
// player, both passes record city icon levels first, change the houses, then compare, so the
// blinking depends on that order. Along the way they sum research-house levels into a before and
// an after total. ShowTurnShortenMsg turns the two totals into at most one narration, for the
// player's force even where the district is not directly ruled.
constexpr int32_t kHouseNum = CHouse::kHouseNum;
constexpr EEffect kEffectIconGrown = static_cast<EEffect>(42);
constexpr int32_t kBlinkCount = 3;
constexpr int32_t kSeZouchiku = 23;
constexpr uint32_t kMsgZouchiku = 10179;
constexpr uint32_t kMsgZouchikuMax = 10178;
constexpr uint32_t kMsgTurnShorten = 10180;

// The (level threshold, shortening) parameter pairs, in the order they are tried.
constexpr int32_t kShortenPairs[][2] = {{502, 507}, {501, 506}, {500, 505}, {499, 504}, {498, 503}};

using realm_lookup::pcValidDistrict;

// Calls f(ECity) for every city of the player's directly ruled districts.
template <class TFunc>
void ForEachUserCity(TFunc f) {
    for (int32_t c = 0; c < CCity::kCityNum; ++c) {
        const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
        if (city != nullptr && city->IsUserDistricts()) {
            f(static_cast<ECity>(c));
        }
    }
}

// Writes the entries of the visited cities only. nFlagGrownIcons picks its cities by the same
// test, so it reads no unwritten entry as long as the player's direct rule does not change in
// between.
void RememberIconLevels(int32_t (&levels)[CCity::kCityNum]) {
    ForEachUserCity([&](ECity c) { levels[c] = CForceMap::nGetCityIconLevel(c); });
}

// Flags the player's cities whose icon level rose above the remembered one; returns how many.
int32_t nFlagGrownIcons(const int32_t (&levels)[CCity::kCityNum], int32_t (&grown)[CCity::kCityNum]) {
    int32_t count = 0;
    ForEachUserCity([&](ECity c) {
        // A city remembered at 2 and now at 3 is flagged; an equal or lower level is not. Other
        // entries of grown are not cleared, so callers pass a zeroed array.
        if (CForceMap::nGetCityIconLevel(c) > levels[c]) {
            grown[c] = 1;
            ++count;
        }
    });
    return count;
}

// The district of every city, read once for a pass over the houses: completing or extending a
// house changes no city's district. A house's district is its city's (CHouse::eGetDistrict).
struct SCityDistricts {
    // Indexed by city number; -1 where the city does not exist.
    EDistrict ae[CCity::kCityNum];

    SCityDistricts() {
        for (int32_t c = 0; c < CCity::kCityNum; ++c) {
            const CCity* city = cGetCityElement()->pcGetCity(static_cast<ECity>(c));
            ae[c] = city != nullptr ? city->eGetDistrict() : static_cast<EDistrict>(-1);
        }
    }
    EDistrict eOf(const CHouse& house) const {
        // As unsigned, a negative city number becomes a huge one, so the single comparison below
        // rejects both ends of the range before ae is indexed.
        const uint32_t city = static_cast<uint32_t>(house.eGetCity());
        return city < static_cast<uint32_t>(CCity::kCityNum) ? ae[city] : static_cast<EDistrict>(-1);
    }
};

bool IsUserForceDistrict(const CDistrict& district) {
    // The -1 test keeps a district without a force from matching when eGetUserForce is -1 as well.
    return district.eGetForce() != -1 && district.eGetForce() == quorfunc::eGetUserForce();
}

// Houses of city with exactly design among its slots in use.
int32_t nCountDesignInCity(ECity c, EHouseDesign design) {
    const CCity* city = cGetCityElement()->pcGetCity(c);
    int32_t count = 0;
    // The walk stops at the first null slot. A missing city fails the condition at once and counts
    // 0.
    for (int32_t k = 0; city != nullptr && city->pcGetHouseSlot(k) != nullptr; ++k) {
        count += city->pcGetHouseSlot(k)->eGetDesign() == design ? 1 : 0;
    }
    return count;
}

}  // namespace

namespace quorfunc {

void ConstructHouse(EDistrict d, CTacMainBase* main) {
    CDistrict* district = pcValidDistrict(d);
    if (district == nullptr) {
        return;
    }
    const bool userDistrict = district->IsUserDistrict();
    int32_t iconLevels[CCity::kCityNum] = {};
    if (userDistrict) {
        RememberIconLevels(iconLevels);
    }
    int32_t before = 0;
    int32_t after = 0;
    const SCityDistricts districts;
    for (int32_t n = 0; n < kHouseNum; ++n) {
        CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(n));
        if (house == nullptr || districts.eOf(*house) != d) {
            continue;
        }
        const bool research = house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA;
        // A research house finished in this pass adds 1 to after and nothing to before; one
        // already finished adds its level to both. With finished houses of levels 3 and 2 and one
        // under construction, before is 5 and after is 6.
        if (house->IsBuilding()) {
            after += research ? 1 : 0;
            house->SetStatus(HOUSE_STATUS_COMPLETED);
        } else if (research) {
            before += house->nGetLevel();
            after += house->nGetLevel();
        }
    }
    // Placed ahead of the return below, because a district of the player's force that he does not
    // rule directly still gets this message.
    if (IsUserForceDistrict(*district)) {
        ShowTurnShortenMsg(before, after);
    }
    if (!userDistrict) {
        return;
    }
    int32_t grown[CCity::kCityNum] = {};
    if (nFlagGrownIcons(iconLevels, grown) > 0 && main != nullptr) {
        // BlinkCities3 takes two city lists; finishing a building fills only the second, so the
        // first is passed all zero.
        int32_t none[CCity::kCityNum] = {};
        main->BlinkCities3(none, grown, kEffectIconGrown, kBlinkCount, nullptr, 1, 1);
        main->RedrawMap(district->eGetForce());
    }
}

void ProgressZouchikuHouse(EDistrict d, CTacMainBase* main) {
    CDistrict* district = pcValidDistrict(d);
    if (district == nullptr) {
        return;
    }
    const bool userDistrict = district->IsUserDistrict();
    int32_t extended[CCity::kCityNum] = {};
    int32_t uniqueMax[CCity::kCityNum] = {};
    int32_t grown[CCity::kCityNum] = {};
    int32_t iconLevels[CCity::kCityNum] = {};
    if (userDistrict) {
        RememberIconLevels(iconLevels);
    }
    int32_t before = 0;
    int32_t after = 0;
    const SCityDistricts districts;
    int32_t extendedCount = 0;
    int32_t uniqueCount = 0;
    for (int32_t n = 0; n < kHouseNum; ++n) {
        CHouse* house = cGetHouseElement()->pcGetHouse(static_cast<EHouse>(n));
        if (house == nullptr || districts.eOf(*house) != d) {
            continue;
        }
        // The level is taken before the counter is looked at, so research houses with no extension
        // running still count in both totals. Skipping them would make the sums too low to compare
        // with the thresholds.
        int32_t researchLevel = 0;
        if (house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA) {
            researchLevel = house->nGetLevel();
            before += researchLevel;
            after += researchLevel;
        }
        const int32_t counter = house->nGetConstructCounter();
        if (counter <= 0) {
            continue;
        }
        house->SetConstructCounter(counter - 1 > 0 ? counter - 1 : 0);
        // A counter of 2 drops to 1 and the house waits; a counter of 1 drops to 0 and the level
        // is raised here. When bIncDesignLevel refuses, the counter stays at 0 and nothing is
        // reported.
        if (house->nGetConstructCounter() > 0 || !house->bIncDesignLevel()) {
            continue;
        }
        if (house->eGetKind() == HOUSE_DESIGN_KIND_GAKUSHA) {
            // Only the gain is added, since the old level is already in after: a rise from 2 to 3
            // leaves 2 in before and 3 in after.
            after += house->nGetLevel() - researchLevel;
        }
        const ECity city = house->eGetCity();
        if (userDistrict && static_cast<uint32_t>(city) < static_cast<uint32_t>(CCity::kCityNum)) {
            extended[city] = 1;
            ++extendedCount;
            // The count includes this house, so 1 means no other slot of the city holds the same
            // design. The design is read after the raise.
            if (house->IsMaxLevel() && nCountDesignInCity(city, house->eGetDesign()) == 1) {
                uniqueMax[city] = 1;
                ++uniqueCount;
            }
        }
    }
    const int32_t grownCount = userDistrict ? nFlagGrownIcons(iconLevels, grown) : 0;
    // The counts are of houses while the arrays flag cities: two extensions in one city give a
    // count of 2 and one flag. Both counts stay 0 outside directly ruled districts, which keeps
    // this block silent there.
    if (extendedCount > 0) {
        sndmgrPlaySE(static_cast<eSE_ID>(kSeZouchiku), false, static_cast<eSE_CANCEL_TYPE>(kSeCancelType));
        if (main != nullptr && grownCount > 0) {
            main->BlinkCities3(extended, grown, kEffectIconGrown, kBlinkCount, nullptr, 1, 1);
            main->RedrawMap(district->eGetForce());
        } else if (main != nullptr) {
            main->BlinkCities(extended, kBlinkCount, 1);
        }
        NarrateMessage(CMsgArgs(kMsgZouchiku));
        if (uniqueCount > 0) {
            if (main != nullptr) {
                main->BlinkCities(uniqueMax, kBlinkCount, 1);
            }
            NarrateMessage(CMsgArgs(kMsgZouchikuMax));
        }
    }
    if (IsUserForceDistrict(*district)) {
        ShowTurnShortenMsg(before, after);
    }
}

void ShowTurnShortenMsg(int32_t before, int32_t after) {
    for (const auto& pair : kShortenPairs) {
        const int32_t threshold = nGetAdjustParam(static_cast<EAdjustParam>(pair[0]));
        const int32_t shortening = nGetAdjustParam(static_cast<EAdjustParam>(pair[1]));
        // Passes over a threshold that is not reached yet or was reached earlier. The first pair
        // crossed ends the search, so if an earlier pair's threshold were 10 and a later one's 5,
        // a rise from 4 to 12 would announce only the 10.
        if (after < threshold || before >= threshold) {
            continue;
        }
        if (threshold == -1 || shortening == -1) {
            return;
        }
        CMsgArgs args(kMsgTurnShorten);
        args.SetNum(0, threshold);
        args.SetNum(1, shortening);
        NarrateMessage(args);
        return;
    }
}

}  // namespace quorfunc
