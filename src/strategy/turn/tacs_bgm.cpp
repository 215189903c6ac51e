// The strategy map's music choice.
#include "strategy/turn/tacs_bgm.h"

#include "gamedata/adjust_param.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/person.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/force.h"
#include "gamedata/record_table.h"
#include "rules/quorfunc.h"
#include "rules/realm_lookup.h"
#include "sound/sound_manager.h"

namespace {

constexpr int32_t kBgmChangeMs = 2000;
constexpr int32_t kBgmFameParam = 376;
constexpr int32_t kBgmDefault = 6;
constexpr int32_t kBgmFirstProvince = 7;
constexpr int32_t kBgmProvinceNum = 6;
constexpr int32_t kBgmRndCityNum = 40;

// The calendar fields the pseudo-random city is drawn from, all read signed.
constexpr SRawField kBgmRndY = RawSignedBits(96, 23, 8);
constexpr SRawField kBgmRndA = RawSignedBits(0, 6, 5);
constexpr SRawField kBgmRndG = RawSignedBits(0, 15, 13);
constexpr SRawField kBgmRndB = RawSignedBits(0, 12, 10);
constexpr SRawField kBgmRndC = RawSignedBits(0, 9, 7);
constexpr SRawField kBgmRndF = RawSignedBits(4, 29, 28);

// The music changes of this code all pass through here, so they share the same change-over time
// and looping.
void PlayTacsBGM(int32_t music) { sndmgrChangeBGM(static_cast<eBGM_ID>(music), true, kBgmChangeMs); }

// The fame the rank of force's sovereign asks for; 0 when the sovereign or his rank is missing.
int32_t nSovereignRankFame(const CForce* force) {
    // A missing sovereign or rank counts as fame 0, which still passes the test in ChangeCityBGM
    // if the tuning parameter is 0 or less.
    const CPerson* sovereign = realm_lookup::pcValidPerson(force->eGetSovereign());
    if (sovereign == nullptr) {
        return 0;
    }
    const CRank* rank = pcValid(g_GameData.cGetRankElement()->pcGetRank(sovereign->eGetRank()));
    return rank != nullptr ? rank->nGetMeisei() : 0;
}

int32_t nForceBGM(EForce force) {
    switch (static_cast<int32_t>(force)) {
    case 0: return 2;
    case 1: return 3;
    case 2: return 4;
    case 10: return 5;
    default: return kBgmDefault;
    }
}

}  // namespace

// An invalid city is tolerated: it yields no force and province -1, and so ends at the default
// music. A valid city in province 3 whose force falls short of the threshold plays 7 + 3 = 10.
void ChangeCityBGM(ECity city) {
    const CCity* pCity = pcValid(cGetCityElement()->pcGetCity(city));
    const CForce* force = pCity != nullptr ? realm_lookup::pcValidForce(pCity->eGetForce()) : nullptr;
    const int32_t threshold = nGetAdjustParam(static_cast<EAdjustParam>(kBgmFameParam));
    if (force != nullptr && nSovereignRankFame(force) >= threshold) {
        PlayTacsBGM(nForceBGM(force->eGetNumber()));
        return;
    }
    const int32_t province = pCity != nullptr ? pCity->nGetProvince() : -1;
    const bool known = province >= 0 && province < kBgmProvinceNum;
    PlayTacsBGM(known ? kBgmFirstProvince + province : kBgmDefault);
}

void ChangeMainBGM() {
    const CForce* force = quorfunc::pGetUserForce();
    if (force == nullptr) {
        ChangeCityBGM(eGetCityBGMRnd());
        return;
    }
    ECity city = static_cast<ECity>(g_GameData.pGetGameBlock()->nGet<SGameBlock::kCurrentCity>());
    const CCity* pCity = pcValid(cGetCityElement()->pcGetCity(city));
    // A current city that is missing or not the player's is replaced by the sovereign's. Without a
    // sovereign the current city stays, even if it belongs to someone else.
    if ((pCity == nullptr || !pCity->IsPlayers()) && force->eGetSovereign() != -1) {
        city = quorfunc::eGetPersonShozokuCity(force->eGetSovereign());
    }
    // The sovereign's city can itself come back as -1, so the pseudo-random city is the last
    // resort.
    ChangeCityBGM(city != -1 ? city : eGetCityBGMRnd());
}

// A seed already below 40 is returned unchanged with 0 steps. Seed 40 gives 2,762,761, whose
// remainder by 64 is 9, after one step.
int32_t nCityBGMRndFromSeed(uint32_t seed, int32_t* rounds) {
    int32_t x = static_cast<int32_t>(seed & 0xFFFFu);
    int32_t steps = 0;
    while (x >= kBgmRndCityNum) {
        const int32_t product = static_cast<int32_t>(static_cast<uint32_t>(x) * 69069u + 1u);
        // A negative remainder becomes a large number under the mask, which forces another step,
        // so the result cannot be negative. Seed 40,000 wraps to a negative product with remainder
        // -63, becomes 65,473, and the next step gives 14.
        x = (product % 64) & 0xFFFF;
        ++steps;
    }
    if (rounds != nullptr) {
        *rounds = steps;
    }
    return x;
}

// Nothing is stored between calls, so the city stays the same until one of the calendar values
// read here changes.
ECity eGetCityBGMRnd() {
    const SGameBlock* block = g_GameData.pGetGameBlock();
    const int32_t y = block->nGet<kBgmRndY>();
    const int32_t a = block->nGet<kBgmRndA>();
    const int32_t g = block->nGet<kBgmRndG>();
    const int32_t b = block->nGet<kBgmRndB>();
    const int32_t c = block->nGet<kBgmRndC>();
    const int32_t f = block->nGet<kBgmRndF>();
    const int32_t year = g_GameData.nGetCurrentYear();
    // Wrapping 32-bit arithmetic: only the low 16 bits count.
    const uint32_t seed = static_cast<uint32_t>(y) * static_cast<uint32_t>(a + 1) +
                          static_cast<uint32_t>(year) * static_cast<uint32_t>(g + 1) +
                          static_cast<uint32_t>((b + 1) * (c + 1)) + static_cast<uint32_t>(f + 1);
    return static_cast<ECity>(nCityBGMRndFromSeed(seed, nullptr));
}
