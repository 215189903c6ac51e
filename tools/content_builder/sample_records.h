// The fillers of the sample scenarios' tables, shared by the files that write them and by the small
// sample and the full realm: the text helpers, the record resets and one filler per group of tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "content_builder/scenario_builder.h"
#include "core/lowlib/raw_field.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/house_design.h"
#include "gamedata/tactics.h"

namespace content_builder {

// The records' "none" for an officer, city, force or any other number.
constexpr int32_t kNone = -1;
// The age at which an officer of the sample realms comes of age.
constexpr int32_t kDebutAge = 16;

// Copies text and its terminating zero into a field of capacity bytes (the rest cleared). A text
// longer than the field (a reading, most often) is cut before the first Shift-JIS character that
// does not fit whole, never inside one.
inline void PutText(uint8_t* field, size_t capacity, const char* text)
{
    std::memset(field, 0, capacity);
    if (capacity > 0) {
        szStrNCpy(reinterpret_cast<char*>(field), text, static_cast<uint32_t>(capacity - 1));
    }
}

// Every entry of an array field of a record set to value.
template <SRawArray A, class TRecord>
void FillArray(TRecord& record, int32_t value)
{
    for (uint32_t i = 0; i < A.uiCount; ++i) {
        record.template SetAt<A>(i, value);
    }
}

// Record resets shared by the sample realms: every reference of the record none (-1) and its number
// its slot, so that a slot the realm does not fill holds nothing.
// A city: its province by its place on the force map; no district, governor, neighbours, defences,
// techniques or invaders.
void ResetCity(SCitySaveData& r, uint32_t slot);
// An officer: the standard edition, the first plan slot 0 and the blood line his own number.
void ResetOfficer(SPersonSaveData& r, uint32_t slot);

// An officer of the full realm's tables as written: names, sex, face (his own number), birth, debut
// at debutAge and death; the record is reset first.
template <class TOfficer>
void PutOfficerIdentity(SPersonSaveData& r, uint32_t slot, const TOfficer& o, int32_t debutAge)
{
    using S = SPersonSaveData;
    ResetOfficer(r, slot);
    PutText(r.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, o.strSei.c_str());
    PutText(r.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, o.strMei.c_str());
    PutText(r.pbyGet<S::kRuby>(), S::kRuby.uiLength, o.strRuby.c_str());
    r.Set<S::kSex>(o.nSex);
    r.Set<S::kFace>(static_cast<int32_t>(slot));
    r.Set<S::kBirthYear>(o.nBirth);
    r.Set<S::kDebutYear>(o.nBirth + debutAge);
    r.Set<S::kDeathYear>(o.nBirth + o.nLife);
}

// What an officer of either sample realm is: his abilities, skills, rank and family ties, and the
// traits that follow from his slot. TOfficer has the fields both realms' officer tables share; a
// serving officer takes the loyalty, salary and first year of service given.
template <class TOfficer>
void SetOfficerTraits(SPersonSaveData& r, uint32_t slot, const TOfficer& o, int32_t loyalty, int32_t salary,
                      int32_t serviceStart)
{
    using S = SPersonSaveData;
    const int32_t n = static_cast<int32_t>(slot);
    r.Set<S::kTousotsuBase>(o.anAbility[0]);
    r.Set<S::kBuryokuBase>(o.anAbility[1]);
    r.Set<S::kChiryokuBase>(o.anAbility[2]);
    r.Set<S::kSeijiBase>(o.anAbility[3]);
    r.Set<S::kHeika>(o.nHeika);
    r.Set<S::kTactics>(o.nTactics);
    for (int32_t skill : o.anSkill) {
        if (skill != -1) {
            r.SetAt<S::kSkill>(static_cast<uint32_t>(skill), 1);
        }
    }
    r.Set<S::kBravery>(n % 4);
    r.Set<S::kRank>(o.nRank);
    r.Set<S::kMibun>(o.nMibun);
    r.Set<S::kAffinity>(o.nAffinity);
    r.Set<S::kBloodRelation>(o.nBlood);
    r.Set<S::kFather>(o.nFather);
    r.Set<S::kMother>(o.nMother);
    r.SetAt<S::kMatePerson>(0, o.nMate);
    r.Set<S::kBrotherInLaw>(o.nSworn);
    r.SetAt<S::kFavorites>(0, o.nFavorite);
    r.SetAt<S::kHates>(0, o.nHate);
    r.Set<S::kCharacter>(n % 8);
    r.Set<S::kVoiceType>(n % 5);
    r.Set<S::kGiri>(2 + n % 10);
    const bool serving = o.nMibun == kMibunGeneki;
    r.Set<S::kChuusei>(serving ? loyalty : 0);
    r.Set<S::kHouroku>(serving ? salary : 0);
    r.Set<S::kShikanNen>(serving ? serviceStart : 0);
}
// An item: no holder, city, force or skill; a registered slot (250..299) as a registered item is left
// when it is taken away.
void ResetItem(SItemSaveData& r, uint32_t slot);

// How many records the counted catalogues carry.
struct SCatalogueCounts {
    uint32_t uiPlans;
    uint32_t uiArms;
    uint32_t uiTactics;
};

// The officers: the realm's rulers and their men, their families, the free and the not yet appeared,
// and the foreign tribe's local officers.
void FillOfficers(CScenarioBuilder& builder);
// The items: some held by officers, some lying in cities, one in a force's store; the registered
// slots empty.
void FillItems(CScenarioBuilder& builder);
// The secret plans, troop arms and tactics (as many as counts gives: the first three named by hand,
// the others made by rule), every skill, technology and rank, and the petitions.
void FillCatalogues(CScenarioBuilder& builder, const SCatalogueCounts& counts);
// The name (Shift-JIS) of the tactic of this slot and the equipment category (0 foot, 1 horse, 2
// bow) of the arms that may use it, as the catalogue writes them; false for a slot past the names.
bool bSampleTacticLook(uint32_t slot, const char** name, int32_t* category);
// The sample's tactic of this slot written over r, as the catalogue writes it: a tactic drawing on
// war ability strikes the enemy's units near its caster, one drawing on intelligence brings back
// wounded of its own unit.
void FillSampleTactic(STacticsSaveData& r, uint32_t slot);
// Whether the sample's tactic of this slot (written or not) strikes the enemy's units; the others
// bring back wounded of the caster's own unit.
bool bSampleTacticStrikes(uint32_t slot);
// The 100 petitions (made by rule).
void FillPetitions(CScenarioBuilder& builder);
// The building designs (eight kinds at five levels) and the six city types.
void FillBuildingKinds(CScenarioBuilder& builder);
// Every building slot empty, every production result cleared, every army and troop unit free.
void ResetBuildingsAndArmies(CScenarioBuilder& builder);
// The city techniques: count records, the first three named by hand, the others made by rule; and
// the cities' twelve technique slots each as entities (count cities x 12), none held.
void FillCityTechs(CScenarioBuilder& builder, uint32_t count, uint32_t cities);
// The name (Shift-JIS) of the city technique of this slot and the building kind it needs, as the
// catalogue writes them; false for a slot past the names.
bool bSampleCityTechLook(uint32_t slot, const char** name, int32_t* houseKind);
// City city holds technique tech in its slot: the city's slot and its entity agree.
void HoldCityTech(CScenarioBuilder& builder, int32_t city, int32_t slot, int32_t tech);
// A building of design on plot plot of city (finished or still being built).
void PutHouse(CScenarioBuilder& builder, int32_t city, int32_t plot, int32_t design, bool finished);
// The building design of a kind at a level (1..5).
int32_t nHouseDesign(EHouseDesignKind kind, int32_t level);
// The building designs and each city's buildings, the city types, the city techniques the cities
// hold, and the army in the field.
void FillRealmBuildings(CScenarioBuilder& builder);

// A foreign tribe (tribe 0) at home in foreign city 0, managed by its district 0 for its force 0: its
// sovereign rules the district, its mayor the city and leads the tribe's army 0 with his own troop
// unit from the realm's city on the tribe's lands. The other tribe records hold nothing and the other
// foreign armies are free.
struct SForeignTribePlan {
    int32_t nSovereign;
    int32_t nMayor;
    int32_t nTerritoryCity;
    uint32_t uiRealmForces;  // the realm's forces 0.. the tribe is on terms with
    int32_t nArmySoldiers;
    int32_t nArmyWounded;
};
// The tribe's records and its army (the realm's troop units are set up first).
void FillForeignTribe(CScenarioBuilder& builder, const SForeignTribePlan& plan);
// The tribe of the small sample.
void FillForeignTribe(CScenarioBuilder& builder);

}  // namespace content_builder
