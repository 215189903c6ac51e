// The full realm's second foreign tribe and the tribes' appearance table: tribe 1 waits at home with
// no army out, its lands the cities of the realm's last district, so that it may come out there in
// the seasons its row of the table gives; its sovereign and two officers of its own serve it.
#include "content_builder/full_realm_tribes.h"

#include <cstdint>
#include <iterator>

#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "gamedata/foreigner.h"
#include "gamedata/foreigner_city.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

constexpr uint32_t kSeasonNum = 4;
// The chances (percent) of each foreign force's army coming out in seasons 0..3: tribe 0 is out from
// the start; tribe 1 comes out now and then; the other rows hold no tribe.
constexpr uint8_t kAppearChances[kTribeAppearanceBytes / kSeasonNum][kSeasonNum] = {
    {0, 0, 0, 0}, {25, 40, 25, 40}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0},
};

// The tribe's treasury, its friendship with the realm's forces (that of the tribe and that of its
// force) and its force's colour.
constexpr int32_t kTribeGold = 4000;
constexpr int32_t kTribeFood = 20'000;
constexpr int32_t kTribeFriendship = 50;
constexpr int32_t kTribeForceFriendship = 40;
constexpr int32_t kTribeColor = 9;
constexpr int32_t kTribeBirth = 150;
constexpr int32_t kTribeLife = 75;
constexpr int32_t kTribeDebutAge = 16;
constexpr int32_t kTribeAffinity = 100;
constexpr int32_t kTribeHeika = 1;

// The sovereign and his two officers: invented names in Shift-JIS katakana, their readings, and their
// abilities (leadership, war ability, intelligence, politics).
struct STribeOfficer {
    const char* pszSei;
    const char* pszMei;
    const char* pszRuby;
    int32_t anAbility[4];
};
const STribeOfficer kTribeOfficers[] = {
    {"\x83\x4a\x83\x8b", "\x83\x69\x83\x93", "\x82\xa9\x82\xe9\x82\xc8\x82\xf1", {78, 74, 52, 40}},
    {"\x83\x4a\x83\x8b", "\x83\x7e\x83\x67", "\x82\xa9\x82\xe9\x82\xdd\x82\xc6", {66, 71, 35, 28}},
    {"\x83\x5c\x83\x6d", "\x83\x6e\x83\x8a", "\x82\xbb\x82\xcc\x82\xcd\x82\xe8", {58, 62, 60, 45}},
};
constexpr uint32_t kTribeOfficerNum = sizeof(kTribeOfficers) / sizeof(kTribeOfficers[0]);

// The first of the tribe's officers: the number after the realm's people.
int32_t nFirstTribeOfficer() { return static_cast<int32_t>(GetFullRealmPeople().officers.size()); }

void FillTribeOfficers(CScenarioBuilder& builder)
{
    using S = SPersonSaveData;
    const int32_t first = nFirstTribeOfficer();
    for (uint32_t i = 0; i < kTribeOfficerNum; ++i) {
        const STribeOfficer& t = kTribeOfficers[i];
        const int32_t n = first + static_cast<int32_t>(i);
        SFullOfficer o{t.pszSei, t.pszMei, t.pszRuby, 0, kTribeBirth + static_cast<int32_t>(i) * 3, kTribeLife,
                       kMibunGeneki, kNone, kAppearingTribe, CPerson::kLocationForeignerCityFirst + kAppearingTribe,
                       kNone, kNone, kNone, n, kNone, kNone, kNone,
                       {t.anAbility[0], t.anAbility[1], t.anAbility[2], t.anAbility[3]}, kTribeAffinity, kTribeHeika,
                       0, {kNone, kNone}, kNone, kNone};
        builder.EditRecord<S>(DATA_KIND_PERSON, static_cast<uint32_t>(n), [&](S& r) {
            PutOfficerIdentity(r, static_cast<uint32_t>(n), o, kTribeDebutAge);
            SetOfficerTraits(r, static_cast<uint32_t>(n), o, 0, 0, 0);
            r.Set<S::kDistrict>(o.nDistrict);
            r.Set<S::kLocation>(o.nLocation);
            r.Set<S::kForeignerDistrict>(o.nForeignDistrict);
            // bit 31 - k of the word: has served tribe k
            r.Set<S::kShikanForeigner>(1 << (S::kShikanForeigner.uiGetWidth() - 1 - kAppearingTribe));
        });
    }
}

void FillTribeRecords(CScenarioBuilder& builder)
{
    const int32_t sovereign = nFirstTribeOfficer();
    const uint32_t slot = static_cast<uint32_t>(kAppearingTribe);
    using T = SForeignerSaveData;
    builder.EditRecord<T>(DATA_KIND_FOREIGNER, slot, [](T& r) {
        FillArray<T::kLocalPerson>(r, kNone);
        r.Set<T::kGunzei>(kAppearingTribe);
        r.Set<T::kForeignerCity>(kAppearingTribe);
        r.Set<T::kCounter>(0);
        r.Set<T::kMission>(0);
        for (const int32_t c : GetFullRealmLand().aDistrictCities[kFullRealmDistrictNum - 1]) {
            r.SetAt<T::kTerritory>(static_cast<uint32_t>(c), 1);
        }
        for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
            r.SetAt<T::kFriendship>(f, kTribeFriendship);
        }
    });
    using C = SForeignerCitySaveData;
    builder.EditRecord<C>(DATA_KIND_FOREIGNER_CITY, slot, [sovereign](C& r) {
        r.Set<C::kNumber>(kAppearingTribe);
        r.Set<C::kForeignerDistrict>(kAppearingTribe);
        r.Set<C::kTaishu>(sovereign + 1);
    });
    using D = SForeignerDistrictSaveData;
    builder.EditRecord<D>(DATA_KIND_FOREIGNER_DISTRICT, slot, [sovereign](D& r) {
        r.Set<D::kNumber>(kAppearingTribe);
        r.Set<D::kForeignerForce>(kAppearingTribe);
        r.Set<D::kRuler>(sovereign);
        r.Set<D::kGold>(kTribeGold);
        r.Set<D::kFood>(kTribeFood);
    });
    using F = SForeignerForceSaveData;
    builder.EditRecord<F>(DATA_KIND_FOREIGNER_FORCE, slot, [sovereign](F& r) {
        r.Set<F::kNumber>(kAppearingTribe);
        r.Set<F::kSovereign>(sovereign);
        r.Set<F::kColor>(kTribeColor);
        r.Set<F::kKingdom>(kAppearingTribe);
        for (uint32_t f = 0; f < kFullRealmForceNum; ++f) {
            r.SetAt<F::kFriendship>(f, kTribeForceFriendship);
        }
    });
    using F2 = SForeignerForceSaveData2;
    builder.EditRecord<F2>(DATA_KIND_FOREIGNER_FORCE2, slot, [](F2& r) {
        r.Set<F2::kMissionClient>(kNone);
        r.Set<F2::kMissionCity>(kNone);
        r.Set<F2::kMissionCounter>(0);
        r.Set<F2::kForeigner>(kAppearingTribe);
    });
}

}  // namespace

Bytes BuildTribeAppearanceResource()
{
    Bytes table;
    for (const auto& row : kAppearChances) {
        table.insert(table.end(), std::begin(row), std::end(row));
    }
    return table;
}

void FillAppearingTribe(CScenarioBuilder& builder)
{
    FillTribeOfficers(builder);
    FillTribeRecords(builder);
}

}  // namespace content_builder
