// The small sample's officers: the rulers of the three forces and their men, a family across two
// generations, free officers, a child not yet appeared and the foreign tribe's local officers; and the
// officer reset both sample realms start from.
#include <cstdint>

#include "battle/scene/combo_sprite_manager.h"
#include "content_builder/sample_content.h"
#include "content_builder/sample_records.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

// Where a local officer of the tribe stays: its home foreign city, or its army.
constexpr int32_t kForeignHome = CPerson::kLocationForeignerCityFirst + kSampleForeigner;
constexpr int32_t kForeignArmy = CPerson::kLocationForeignerGunzeiFirst + kSampleForeigner;

struct SSampleOfficer {
    const char* pszSei;
    const char* pszMei;
    int32_t nLocation;  // location code: a city, the foreign home city or the foreign army
    int32_t nDistrict;  // -1: serves no district
    int32_t nForeignerDistrict;
    int32_t nMibun;
    int32_t nSex;  // 0 male, 1 female
    int32_t nBirth;
    int32_t nFather;
    int32_t nMother;
    int32_t nMate;
    int32_t nBlood;  // the blood line: the number of its first officer
    int32_t nSworn;  // the sworn group: the number of its eldest
    int32_t anAbility[4];  // leadership, war ability, intelligence, politics
    int32_t nAffinity;
    int32_t nHeika;
    int32_t nTactics;
    int32_t anSkill[2];  // -1: none
    int32_t nPlan;       // a second secret plan, -1 none
    int32_t nFavorite;
    int32_t nHate;
    int32_t nRank;
};

constexpr int32_t G = kMibunGeneki;
constexpr int32_t Z = kMibunZaiya;
constexpr int32_t M = kMibunMitoujou;

// Invented officers (Shift-JIS family and given names). 0..2 are the forces' sovereigns and 0..3
// rule the districts; 12 is 0's wife, 5 and 13 their sons (13 not yet appeared); 3 and 8 are married;
// 0, 4 and 9 are sworn brothers; 14 and 15 (his son, who leads the tribe's army) serve the foreign
// tribe.
constexpr SSampleOfficer kSampleOfficers[kSampleOfficerNum] = {
    {"\x96\xf6", "\x90\xc2\x89\x5f", 0, 0, kNone, G, 0, 155, kNone, kNone, 12, 0, 0, {90, 75, 80, 85}, 10, 0, 0, {0, 10}, 1, kNone, kNone, 5},
    {"\x8a\x78", "\x94\x92\x95\x97", 2, 1, kNone, G, 0, 160, kNone, kNone, kNone, 1, kNone, {85, 80, 70, 75}, 40, 1, 1, {3, kNone}, kNone, kNone, 2, 5},
    {"\x97\xd1", "\x90\x89\x8e\x52", 3, 2, kNone, G, 0, 158, kNone, kNone, kNone, 2, kNone, {80, 70, 85, 80}, 75, 2, 2, {5, 12}, 2, kNone, 1, 5},
    {"\xe8\xb7", "\x98\x4e\x8c\x8e", 4, 3, kNone, G, 0, 165, kNone, kNone, 8, 3, kNone, {70, 85, 60, 55}, 20, 0, 0, {11, kNone}, kNone, kNone, kNone, 10},
    {"\x95\xa3", "\x90\xce\x90\xf2", 1, 0, kNone, G, 0, 162, kNone, kNone, kNone, 4, 0, {60, 90, 40, 30}, 12, 1, 1, {14, kNone}, kNone, kNone, kNone, 20},
    {"\x96\xf6", "\x96\xbe\x89\xe0", 0, 0, kNone, G, 0, 175, 0, 12, kNone, 0, kNone, {65, 70, 72, 60}, 10, 0, 0, {1, kNone}, 1, 6, kNone, 30},
    {"\x8a\x78", "\x97\x79\x90\xe1", 2, 1, kNone, G, 0, 178, 1, kNone, kNone, 1, kNone, {55, 60, 78, 70}, 42, 1, 1, {2, kNone}, kNone, kNone, kNone, 30},
    {"\xe8\xe8", "\x8a\x43\x94\x4a", 3, 2, kNone, G, 0, 170, kNone, kNone, kNone, 7, kNone, {50, 45, 88, 82}, 80, 2, 2, {7, kNone}, 2, kNone, kNone, 30},
    {"\x96\x73", "\x90\xb4\x97\xac", 4, 3, kNone, G, 1, 168, kNone, kNone, 3, 8, kNone, {45, 30, 76, 81}, 22, 0, 0, {8, kNone}, kNone, 3, kNone, 40},
    {"\x92\xbe", "\x95\xc9\x89\x5f", 1, 0, kNone, G, 0, 168, kNone, kNone, kNone, 9, 0, {72, 82, 50, 45}, 14, 1, 1, {16, kNone}, kNone, 4, kNone, 40},
    {"\x91\x91", "\x89\x93\x94\xbf", 5, kNone, kNone, Z, 0, 172, kNone, kNone, kNone, 10, kNone, {40, 50, 65, 60}, 100, 0, 0, {18, kNone}, kNone, kNone, kNone, kNone},
    {"\x8c\xb5", "\x8c\xc3\x8f\xbc", 5, kNone, kNone, Z, 0, 150, kNone, kNone, kNone, 11, kNone, {30, 25, 70, 88}, 120, 2, 2, {19, kNone}, 1, kNone, 10, kNone},
    {"\x89\xa4", "\x90\xe1\x89\xd4", 0, kNone, kNone, Z, 1, 160, kNone, kNone, 0, 12, kNone, {20, 15, 60, 70}, 10, 0, 0, {kNone, kNone}, kNone, kNone, kNone, kNone},
    {"\x96\xf6", "\x8f\xac\x8c\x8e", 0, kNone, kNone, M, 0, 185, 0, 12, kNone, 0, kNone, {50, 50, 50, 50}, 11, 0, 0, {kNone, kNone}, kNone, kNone, kNone, kNone},
    {"\x83\x4a\x83\x8b", "\x83\x5e\x83\x93", kForeignHome, kNone, kSampleForeigner, G, 0, 140, kNone, kNone, kNone, 14, kNone, {75, 88, 45, 40}, 140, 2, 2, {4, kNone}, kNone, kNone, kNone, kNone},
    {"\x83\x4a\x83\x8b", "\x83\x8c\x83\x93", kForeignArmy, kNone, kSampleForeigner, G, 0, 165, 14, kNone, kNone, 14, kNone, {60, 80, 35, 30}, 140, 2, 2, {kNone, kNone}, kNone, 14, kNone, kNone},
};
static_assert(kSampleRealmOfficerNum == 14);

constexpr int32_t kLifeYears = 62;
constexpr int32_t kServiceStartYear = 185;
constexpr int32_t kSampleLoyalty = 100;
constexpr int32_t kSampleSalary = 500;
// The edition an officer of the scenario data carries.
constexpr int32_t kStandardEdition = 100;

}  // namespace

void ResetOfficer(SPersonSaveData& r, uint32_t slot)
{
    using S = SPersonSaveData;
    r.Set<S::kNumber>(static_cast<int32_t>(slot));
    r.Set<S::kEdition>(kStandardEdition);
    r.Set<S::kTactics>(0);
    r.Set<S::kRank>(kNone);
    r.Set<S::kBloodRelation>(static_cast<int32_t>(slot));
    // The battle's messenger is no officer of the realm, but his banners show his own face.
    if (static_cast<int32_t>(slot) == CComboSpriteManager::kMessengerOfficer) {
        r.Set<S::kFace>(static_cast<int32_t>(slot));
    }
    r.Set<S::kFather>(kNone);
    r.Set<S::kMother>(kNone);
    FillArray<S::kMatePerson>(r, kNone);
    r.Set<S::kBrotherInLaw>(kNone);
    FillArray<S::kFavorites>(r, kNone);
    FillArray<S::kHates>(r, kNone);
    r.Set<S::kDistrict>(kNone);
    r.Set<S::kLocation>(kNone);
    r.Set<S::kHouse>(kNone);
    r.Set<S::kRefusalForce>(kNone);
    FillArray<S::kHisaku>(r, kNone);
    r.SetAt<S::kHisaku>(0, 0);
    r.Set<S::kForeignerDistrict>(kNone);
}

void FillOfficers(CScenarioBuilder& builder)
{
    using S = SPersonSaveData;
    builder.EditAllRecords<S>(DATA_KIND_PERSON, [](S& r, uint32_t slot) {
        ResetOfficer(r, slot);
        if (slot >= kSampleOfficerNum) {
            return;
        }
        const SSampleOfficer& o = kSampleOfficers[slot];
        PutText(r.pbyGet<S::kSeiName>(), S::kSeiName.uiLength, o.pszSei);
        PutText(r.pbyGet<S::kMeiName>(), S::kMeiName.uiLength, o.pszMei);
        r.Set<S::kSex>(o.nSex);
        r.Set<S::kFace>(static_cast<int32_t>(slot));
        r.Set<S::kBirthYear>(o.nBirth);
        r.Set<S::kDebutYear>(o.nBirth + kDebutAge);
        r.Set<S::kDeathYear>(o.nBirth + kLifeYears);
        SetOfficerTraits(r, slot, o, kSampleLoyalty, kSampleSalary, kServiceStartYear);
        r.Set<S::kDistrict>(o.nDistrict);
        r.Set<S::kLocation>(static_cast<int32_t>(slot) == kSampleArmyOfficer ? CPerson::kLocationGunzeiFirst
                                                                             : o.nLocation);
        r.SetAt<S::kHisaku>(1, o.nPlan);
        r.Set<S::kForeignerDistrict>(o.nForeignerDistrict);
        if (o.nForeignerDistrict != kNone) {
            // bit 31 - k of the word: has served tribe k
            r.Set<S::kShikanForeigner>(1 << (S::kShikanForeigner.uiGetWidth() - 1 - kSampleForeigner));
        }
    });
}

}  // namespace content_builder
