// The officers of the scenario's last slots (1361 to 1409): the tutorial battles' commanders and the
// foreign forces' fallback sovereigns, named and with abilities. The realm's searches walk 0 to 1,299
// only; what reads these slots is the foreign forces' own rules:
// - a foreign force left with no serving male officer takes its fallback sovereign (1373 + 6k for
//   force k), who comes back from the dead to serve in his foreign city; so the fallbacks of the
//   realm's two foreign forces wait dead in their tribes' cities, in their foreign districts;
// - a tribe's army short of commanders takes its five stand-by commanders (1374 + 6k to 1378 + 6k),
//   writing their status anew, and its break-up kills them again; 1380, tribe 1's first, is one;
// - every other officer here is out of play: no rule writes him into the realm.
#include <cstdint>

#include "content_builder/full_realm.h"
#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "content_builder/sample_content.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

struct SReserveOfficer {
    int32_t nNumber;
    const char* pszSei;
    const char* pszMei;
    const char* pszRuby;
    int32_t anAbility[4];  // leadership, war ability, intelligence, politics
    int32_t nBirthBefore;  // years before the start
};

// Invented names (Shift-JIS) with their readings: the first tutorial's two sides (1361-1366), the
// defence tutorial's attackers (1367-1372), the six foreign chiefs (1373, 1379, 1385, 1391, 1397,
// 1403; 1380 rides beside 1379) and the tutorials' strategist (1409).
constexpr SReserveOfficer kReserveOfficers[] = {
    {1361, "\x8d\x82\x90\xa3", "\x8f\x40", "\x82\xbd\x82\xa9\x82\xb9\x82\xde\x82\xcb", {78, 72, 60, 55}, 38},
    {1362, "\x90\x85\x96\xec", "\x92\x89", "\x82\xdd\x82\xb8\x82\xcc\x82\xbd\x82\xbe", {65, 80, 45, 40}, 31},
    {1363, "\x90\x58\x90\xec", "\x97\x8a", "\x82\xe0\x82\xe8\x82\xa9\x82\xed\x82\xe6\x82\xe8", {62, 58, 70, 64}, 35},
    {1364, "\x8a\xe2\x8f\xe9", "\x8f\x64", "\x82\xa2\x82\xed\x82\xab\x82\xb5\x82\xb0", {60, 62, 48, 50}, 44},
    {1365, "\x91\xe5\x92\xeb", "\x8c\x69", "\x82\xa8\x82\xa8\x82\xce\x82\xa9\x82\xb0", {52, 66, 38, 35}, 29},
    {1366, "\x8e\xc4\x8d\xe8", "\x8d\x4c", "\x82\xb5\x82\xce\x82\xb3\x82\xab\x82\xd0\x82\xeb", {50, 48, 55, 52}, 33},
    {1367, "\x8d\x95\x91\xf2", "\x8b\x60", "\x82\xad\x82\xeb\x82\xb3\x82\xed\x82\xe6\x82\xb5", {74, 70, 58, 46}, 41},
    {1368, "\x8f\xac\x8f\xbc", "\x91\xd7", "\x82\xb1\x82\xdc\x82\xc2\x82\xe2\x82\xb7", {63, 67, 50, 44}, 36},
    {1369, "\x96\xee\x93\x63", "\x97\x46\x90\xac", "\x82\xe2\x82\xbe\x82\xc6\x82\xe0\x82\xc8\x82\xe8", {58, 61, 52, 47}, 30},
    {1370, "\x91\x81\x90\xa3", "\x90\xb3", "\x82\xcd\x82\xe2\x82\xb9\x82\xdc\x82\xb3", {66, 64, 49, 42}, 39},
    {1371, "\x90\xd4\x89\x48", "\x92\xe5", "\x82\xa0\x82\xa9\x82\xce\x82\xcb\x82\xb3\x82\xbe", {57, 69, 41, 38}, 27},
    {1372, "\x90\xce\x93\xae", "\x88\xd7", "\x82\xa2\x82\xb7\x82\xe9\x82\xac\x82\xbd\x82\xdf", {61, 55, 63, 58}, 34},
    {1373, "\x91\x93", "\x97\x92\x89\xe5", "\x82\xbb\x82\xa4\x82\xe7\x82\xf1\x82\xaa", {80, 84, 52, 40}, 42},
    {1379, "\x8d\x67", "\x97\xf3\x8a\x70", "\x82\xb1\x82\xa4\x82\xea\x82\xc1\x82\xa9\x82\xad", {82, 86, 50, 38}, 40},
    {1380, "\x8d\x67", "\x97\xf3\x89\x48", "\x82\xb1\x82\xa4\x82\xea\x82\xc2\x82\xa4", {70, 78, 44, 36}, 24},
    {1385, "\x89\xa9", "\x8d\xbb\x89\xa4", "\x82\xb1\x82\xa4\x82\xb3\x82\xa8\x82\xa4", {79, 75, 62, 48}, 47},
    {1391, "\x94\x92", "\x90\xe1\x98\x54", "\x82\xcd\x82\xad\x82\xb9\x82\xc2\x82\xeb\x82\xa4", {76, 81, 57, 42}, 37},
    {1397, "\x8c\xba", "\x8a\x43\x96\x51", "\x82\xb0\x82\xf1\x82\xa9\x82\xa2\x82\xd9\x82\xa4", {77, 73, 66, 51}, 45},
    {1403, "\x90\x89", "\x90\x58\x8e\xad", "\x82\xb7\x82\xa2\x82\xb5\x82\xf1\x82\xeb\x82\xad", {72, 70, 68, 55}, 33},
    {1409, "\x8f\x48", "\x93\xb9\x8d\xd6", "\x82\xa0\x82\xab\x82\xc7\x82\xa4\x82\xb3\x82\xa2", {55, 30, 90, 78}, 52},
};

constexpr int32_t kReserveLife = 80;

// The realm's foreign forces (0 and 1, each with its district and city of the same number) and their
// fallback sovereigns.
constexpr int32_t kFallbackFirst = 1373;
constexpr int32_t kFallbackStride = 6;
constexpr int32_t kRealmForeignForces = 2;

// The foreign force whose fallback sovereign the officer is, -1 for any other.
int32_t nFallbackOf(int32_t number)
{
    const int32_t k = (number - kFallbackFirst) / kFallbackStride;
    const bool fallback = number >= kFallbackFirst && (number - kFallbackFirst) % kFallbackStride == 0;
    return fallback && k < kRealmForeignForces ? k : kNone;
}

}  // namespace

void FillReserveOfficers(CScenarioBuilder& builder)
{
    using S = SPersonSaveData;
    for (const SReserveOfficer& v : kReserveOfficers) {
        SFullOfficer o{};
        o.strSei = v.pszSei;
        o.strMei = v.pszMei;
        o.strRuby = v.pszRuby;
        o.nBirth = kFullRealmStartYear0 - v.nBirthBefore;
        o.nLife = kReserveLife;
        const int32_t foreignForce = nFallbackOf(v.nNumber);
        o.nMibun = foreignForce != kNone ? kMibunShibou : kMibunOutOfPlay;
        o.nDistrict = kNone;
        o.nForeignDistrict = foreignForce;
        o.nLocation = foreignForce != kNone ? CPerson::kLocationForeignerCityFirst + foreignForce : kNone;
        o.nFather = o.nMother = o.nMate = o.nSworn = o.nFavorite = o.nHate = kNone;
        o.nBlood = v.nNumber;
        for (int32_t k = 0; k < 4; ++k) {
            o.anAbility[k] = v.anAbility[k];
        }
        o.anSkill[0] = o.anSkill[1] = kNone;
        o.nPlan = kNone;
        o.nRank = kNone;
        const uint32_t slot = static_cast<uint32_t>(v.nNumber);
        builder.EditRecord<S>(DATA_KIND_PERSON, slot, [&](S& r) {
            PutOfficerIdentity(r, slot, o, kDebutAge);
            SetOfficerTraits(r, slot, o, 0, 0, 0);
            r.Set<S::kLocation>(o.nLocation);
            r.Set<S::kForeignerDistrict>(o.nForeignDistrict);
        });
    }
}

}  // namespace content_builder
