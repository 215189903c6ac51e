// The full realm's people: the households of every held city (a serving head, and by turns a wife,
// grown sons and daughters who serve with him, and young children not yet appeared), the free and
// undiscovered officers of every city, a sworn-brother group around each sovereign, the foreign
// tribe's two officers; and the items they hold, the forces keep and the cities hide.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "content_builder/catalogue_names.h"
#include "content_builder/full_realm_plan.h"
#include "content_builder/sample_records.h"
#include "gamedata/item.h"
#include "gamedata/person.h"

namespace content_builder {

namespace {

constexpr int32_t kStart = kFullRealmStartYear0;

// Names (Shift-JIS) and their readings: family names, men's given names of two parts, women's given
// names of two parts.
constexpr SNamePart kSurnames[] = {
    {"\x90\x58", "\x82\xe0\x82\xe8"},          {"\x97\xd1", "\x82\xcd\x82\xe2\x82\xb5"},
    {"\x92\x4a", "\x82\xbd\x82\xc9"},          {"\x8a\xe2", "\x82\xa2\x82\xed"},
    {"\x90\x99", "\x82\xb7\x82\xac"},          {"\x94\x7e", "\x82\xa4\x82\xdf"},
    {"\x96\xf6", "\x82\xe2\x82\xc8\x82\xac"},  {"\x8b\xcb", "\x82\xab\x82\xe8"},
    {"\x8b\x65", "\x82\xab\x82\xad"},          {"\x94\x8b", "\x82\xcd\x82\xac"},
    {"\x91\xe9", "\x82\xbd\x82\xa9"},          {"\x92\xdf", "\x82\xc2\x82\xe9"},
    {"\x8b\x54", "\x82\xa9\x82\xdf"},          {"\x8e\xad", "\x82\xb5\x82\xa9"},
    {"\x8c\x46", "\x82\xad\x82\xdc"},          {"\x89\x5f", "\x82\xad\x82\xe0"},
    {"\x96\xb6", "\x82\xab\x82\xe8"},          {"\x97\x92", "\x82\xa0\x82\xe7\x82\xb5"},
    {"\x90\xf2", "\x82\xa2\x82\xb8\x82\xdd"},  {"\x91\xea", "\x82\xbd\x82\xab"},
    {"\x94\xa8", "\x82\xcd\x82\xbd"},          {"\x8d\xe2", "\x82\xb3\x82\xa9"},
    {"\x8b\x75", "\x82\xa8\x82\xa9"},          {"\x95\xf4", "\x82\xdd\x82\xcb"},
};
constexpr SNamePart kMaleFirst[] = {
    {"\x90\xb3", "\x82\xdc\x82\xb3"}, {"\x8b\x60", "\x82\xe6\x82\xb5"}, {"\x90\x4d", "\x82\xcc\x82\xd4"},
    {"\x92\x89", "\x82\xbd\x82\xbe"}, {"\x8c\xf5", "\x82\xdd\x82\xc2"}, {"\x92\xb7", "\x82\xc8\x82\xaa"},
    {"\x8f\x47", "\x82\xd0\x82\xc5"}, {"\x90\xb4", "\x82\xab\x82\xe6"}, {"\x8f\x64", "\x82\xb5\x82\xb0"},
    {"\x92\xbc", "\x82\xc8\x82\xa8"}, {"\x8f\x9f", "\x82\xa9\x82\xc2"}, {"\x97\x98", "\x82\xc6\x82\xb5"},
};
constexpr SNamePart kMaleSecond[] = {
    {"\x8a\xdb", "\x82\xdc\x82\xe9"}, {"\x8f\x95", "\x82\xb7\x82\xaf"}, {"\x91\xa0", "\x82\xbc\x82\xa4"},
    {"\x95\xbd", "\x82\xd6\x82\xa2"}, {"\x8b\x67", "\x82\xab\x82\xbf"}, {"\x8d\xec", "\x82\xb3\x82\xad"},
    {"\x89\xee", "\x82\xb7\x82\xaf"}, {"\x91\xbe", "\x82\xbd"},         {"\x8e\x9f", "\x82\xb6"},
    {"\x91\xa2", "\x82\xbc\x82\xa4"}, {"\x96\xe5", "\x82\xe0\x82\xf1"}, {"\x8e\xa1", "\x82\xb6"},
};
// The men's second parts of one kana (太, 次, 治), and the longest reading of a whole name: six
// full-width kana, the 120 pixels of the lists' reading column.
constexpr SNamePart kMaleShortSecond[] = {
    {"\x91\xbe", "\x82\xbd"}, {"\x8e\x9f", "\x82\xb6"}, {"\x8e\xa1", "\x82\xb6"},
};
constexpr size_t kReadingBytes = 12;
constexpr SNamePart kFemaleFirst[] = {
    {"\x89\xd4", "\x82\xcd\x82\xc8"}, {"\x90\xe1", "\x82\xe4\x82\xab"}, {"\x8c\x8e", "\x82\xc2\x82\xab"},
    {"\x8f\x74", "\x82\xcd\x82\xe9"}, {"\x89\xc4", "\x82\xc8\x82\xc2"}, {"\x8d\xf7", "\x82\xb3\x82\xad"},
    {"\x8b\xca", "\x82\xbd\x82\xdc"}, {"\x97\xe9", "\x82\xb7\x82\xb8"},
};
constexpr SNamePart kFemaleSecond[] = {
    {"\x8e\x71", "\x82\xb1"}, {"\x8d\x5d", "\x82\xa6"}, {"\x94\x54", "\x82\xcc"}, {"\x91\xe3", "\x82\xe6"},
};

// What a household holds besides its head, by turns. How many households serve in a city, and how
// able their officers are, goes by the city's tier (full_realm_plan.h).
enum class EHousehold { FULL, FATHER_AND_SON, ALONE, WITH_DAUGHTER, COUNT };

// Ages at the start: the sovereigns are 45 to 66, heads with grown children 40 to 65, heads living
// alone 28 to 47, the free officers 41 to 60 (men who have served and lost their lords); sons are 20
// years younger than their fathers, daughters 22, young children 1 to 8 (so that they come of age over
// eight years, not all in one); wives 3 years younger than their husbands.
constexpr int32_t kSovereignAges[kFullRealmForceNum] = {52, 57, 45, 66, 61, 49};
constexpr int32_t kHeadAgeFirst = 40;
constexpr int32_t kHeadAgeSpread = 26;
constexpr int32_t kSonGap = 20;
constexpr int32_t kDaughterGap = 22;
constexpr int32_t kChildAge = 8;
constexpr int32_t kWifeGap = 3;
constexpr int32_t kFreeAge = 41;
// Years of life: 45 to 74, the lives of an age of war, so that the officers present at the start reach
// their death years over the decades to come and the realm loses about as many officers in its first
// ten years as come of age and are recruited. The sovereigns live to 80, past the first ten years:
// a sovereign who died early would leave his house to an heir of no character and no favoured
// neighbour, whose force weighs sorties and negotiations far less often.
constexpr int32_t kLifeBase = 45;
constexpr int32_t kLifeSpread = 30;
constexpr int32_t kSovereignLife = 80;
// The computer keeps to the historical course (no alliances proposed, among other things) while the
// officer of this number rules a force and the opening event has not come; this realm has no such
// history, so none of its sovereigns holds that number: the sovereign whose household would begin at
// it has his wife made first. With the west's sovereign at that number every force but one was held
// from proposing alliances through the first year, and five seeds of nine had no negotiation in it.
constexpr int32_t kCourseRuler = 64;
constexpr int32_t kServiceYears = 5;
// The generations to come: every household's line has a child not yet appeared who comes of age
// every kGenerationYears years (a generation), for kGenerations children, the households' first
// debuts spread over the first kGenerationYears years; so that each line goes on for a century and
// the realm gains about four officers a year from its households, as it loses them. The scenario's
// officers stay below the numbers the rules keep for other officers (750 on; 740, leaving room for
// the few officers placed at numbers of their own). A child's father is the youngest man of the line
// who is twenty or more at the birth and still alive; without one he is the head.
constexpr int32_t kGenerationYears = 25;
constexpr int32_t kGenerations = 4;
constexpr int32_t kScenarioOfficerEnd = 740;
constexpr int32_t kFatherAge = 20;
constexpr int32_t kDaughterEvery = 4;  // every fourth child of a line is a daughter

// Ranks: the sovereigns hold rank 4 (a sovereign's rank), district rulers ranks 10.., half the other
// serving officers ranks 30...
constexpr int32_t kSovereignRank = 4;
// The secret plan each force's sovereign knows besides plan 0. Only a sovereign or a strategist
// carries out a plan, so these give every force a plan the computer weighs each month.
constexpr int32_t kSovereignPlans[kFullRealmForceNum] = {21, 5, 22, 24, 9, 20};
// The sovereigns' nature ranks (0 C .. 3 S), which rate their forces. A force's rating is its
// sovereign's rank, and the computer weighs sorties, negotiations and plans only in the months its
// rating allows: the two great houses' sovereigns are of the highest, the lesser houses' of every
// other rank, so that the ambitious march most often.
constexpr int32_t kSovereignNatureRanks[kFullRealmForceNum] = {3, 2, 3, 0, 1, 1};
// The neutral cities whose undiscovered officer lives in the first held city beside his, so that the
// forces' searches of their own cities, and the talent-seeking plan's own search (which looks only in
// cities a force holds), have someone to find: one in a city of each of forces 0, 2, 4 and 5, and
// within the reach of that plan for forces 0, 1 and 5. City 6's stays in his village: the opening event
// takes him into force 1's service where he stands, and in another force's city he would serve
// force 1 there.
constexpr int32_t kUndiscoveredMoved[] = {10, 17, 22, 26};
// The abilities of the officers who are not of a city's court: from 35, spread over 55.
constexpr int32_t kAbilityLow = 35;
constexpr int32_t kAbilitySpread = 55;
// The border champion (see CPeopleMaker::Make): the officer and his war ability; abilities are
// leadership, war ability, intelligence, politics.
constexpr int32_t kBorderChampion = 93;
constexpr int32_t kChampionWar = 90;
constexpr size_t kWarAbility = 1;
constexpr size_t kLeadership = 0;
// The first war of a new game: the small town of city 4 (the first force's) against its neighbour,
// city 5. With the made leadership (the attacker's 38 and 51 against the defender's 76) every strike
// of the attacker's units stayed at the least a normal hit gives, one soldier, and the defender routed
// its army whatever it was ordered. The attacker's cavalry leader leads better and city 5's best
// commander worse (the town then sends its next, of 62), so that the army sent at the enemy with a
// tactic and the plan fights the defender's unit down and wins, while one given no orders loses at
// the time limit.
constexpr int32_t kFirstWarCavalry = 37;
constexpr int32_t kFirstWarCavalryLeadership = 65;
constexpr int32_t kFirstWarDefender = 84;
constexpr int32_t kFirstWarDefenderLeadership = 60;

// A small mixing function: the same abilities every run, spread over the officers.
uint32_t uiMix(uint32_t a, uint32_t b)
{
    uint32_t x = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    x ^= x >> 15;
    x *= 0x2C1B3C6Du;
    x ^= x >> 12;
    return x;
}

class CPeopleMaker {
public:
    explicit CPeopleMaker(const SFullRealmLand& land) : m_Land(land)
    {
        std::fill(std::begin(m_People.anForceSovereign), std::end(m_People.anForceSovereign), kNone);
        std::fill(std::begin(m_People.anDistrictRuler), std::end(m_People.anDistrictRuler), kNone);
        std::fill(std::begin(m_People.anCityGovernor), std::end(m_People.anCityGovernor), kNone);
    }

    SFullRealmPeople Make()
    {
        for (uint32_t d = 0; d < kFullRealmDistrictNum; ++d) {
            for (int32_t city : m_Land.aDistrictCities[d]) {
                MakeCityCourt(static_cast<int32_t>(d), city);
            }
        }
        for (int32_t c = 0; c < static_cast<int32_t>(kFullRealmCityNum); ++c) {
            MakeFreeOfficers(c);
        }
        MakeTribe();
        MakeGenerations();
        // Each sovereign after the first thinks well of the one before him.
        for (uint32_t f = 1; f < kFullRealmForceNum; ++f) {
            Get(m_People.anForceSovereign[f]).nFavorite = m_People.anForceSovereign[f - 1];
        }
        // A champion on the borders: the made abilities give the officers of war 90 and more no bravery
        // (or keep them where no enemy comes), so that no unit of the first months could duel; this
        // officer of city 37, brave by his number, stands at war 90.
        Get(kBorderChampion).anAbility[kWarAbility] = kChampionWar;
        Get(kFirstWarCavalry).anAbility[kLeadership] = kFirstWarCavalryLeadership;
        Get(kFirstWarDefender).anAbility[kLeadership] = kFirstWarDefenderLeadership;
        return m_People;
    }

private:
    int32_t nNext() const { return static_cast<int32_t>(m_People.officers.size()); }
    SFullOfficer& Get(int32_t n) { return m_People.officers[static_cast<size_t>(n)]; }

    // A new officer: his name by his number and sex, his abilities, arms, tactic, skills and
    // feelings by rule; where he stands and what he is is up to the caller.
    int32_t nAdd(int32_t surname, int32_t sex, int32_t birth, int32_t mibun, int32_t district, int32_t location,
                 int32_t abilityLow = kAbilityLow, int32_t abilitySpread = kAbilitySpread)
    {
        const int32_t n = nNext();
        const uint32_t u = static_cast<uint32_t>(n);
        SFullOfficer o{};
        const SNamePart& family = kSurnames[static_cast<size_t>(surname) % std::size(kSurnames)];
        // The given name goes by the officer's number; where that whole name is taken already, the
        // next pair of parts in turn that is free, so that no two officers of the realm share a name.
        const SNamePart* firsts = sex == 0 ? kMaleFirst : kFemaleFirst;
        const SNamePart* seconds = sex == 0 ? kMaleSecond : kFemaleSecond;
        const size_t firstNum = sex == 0 ? std::size(kMaleFirst) : std::size(kFemaleFirst);
        const size_t secondNum = sex == 0 ? std::size(kMaleSecond) : std::size(kFemaleSecond);
        const size_t firstAt = sex == 0 ? (u * 5 + u / 12) % firstNum : u % firstNum;
        const size_t secondAt = sex == 0 ? (u * 7) % secondNum : (u / 8) % secondNum;
        for (size_t turn = 0; turn < firstNum * secondNum; ++turn) {
            const SNamePart& first = firsts[(firstAt + turn / secondNum) % firstNum];
            const SNamePart* second = &seconds[(secondAt + turn) % secondNum];
            // The whole reading stays within what the lists' reading column holds: a given name whose
            // second part would make it longer ends in a part of one kana.
            if (std::strlen(family.pszRuby) + std::strlen(first.pszRuby) + std::strlen(second->pszRuby) >
                kReadingBytes) {
                second = &kMaleShortSecond[(u + turn) % std::size(kMaleShortSecond)];
            }
            o.strSei = family.pszText;
            o.strMei = std::string(first.pszText) + second->pszText;
            o.strRuby = std::string(family.pszRuby) + first.pszRuby + second->pszRuby;
            if (m_Names.insert(o.strSei + o.strMei).second) {
                break;
            }
        }
        o.nSex = sex;
        o.nBirth = birth;
        o.nLife = kLifeBase + n % kLifeSpread;
        o.nMibun = mibun;
        o.nDistrict = district;
        o.nForeignDistrict = kNone;
        o.nLocation = location;
        o.nFather = kNone;
        o.nMother = kNone;
        o.nMate = kNone;
        o.nBlood = n;
        o.nSworn = kNone;
        o.nFavorite = kNone;
        o.nHate = kNone;
        for (uint32_t a = 0; a < 4; ++a) {
            o.anAbility[a] = abilityLow + static_cast<int32_t>(uiMix(u, a) % static_cast<uint32_t>(abilitySpread));
        }
        o.nAffinity = district != kNone ? 10 + 24 * m_Land.anDistrictForce[district] + n % 7
                                        : static_cast<int32_t>((u * 13) % 150);
        o.nHeika = n % 3;
        o.nTactics = n % static_cast<int32_t>(kFullRealmTacticNum);
        o.anSkill[0] = n % 20;
        o.anSkill[1] = n % 3 == 0 ? (n * 7 + 3) % 20 : kNone;
        if (o.anSkill[1] == o.anSkill[0]) {
            o.anSkill[1] = kNone;
        }
        o.nPlan = n % 4 == 0 ? n % static_cast<int32_t>(kFullRealmPlanNum) : kNone;
        o.nRank = mibun == kMibunGeneki && n % 2 == 0 ? 30 + n % 40 : kNone;
        m_People.officers.push_back(o);
        return n;
    }

    // The head of a household, his wife and children as its kind asks; returns the head. With wifeFirst
    // the wife is made first and takes the number the head would have had.
    int32_t nMakeHousehold(EHousehold kind, int32_t surname, int32_t age, int32_t district, int32_t city,
                           bool wifeFirst = false)
    {
        const SFullTierPlan& plan = FullTierPlan(eFullCityTier(m_Land, city));
        const int32_t birth = kStart - age;
        const bool married = kind == EHousehold::FULL || kind == EHousehold::WITH_DAUGHTER;
        // The wife serves her husband's house beside him, as the grown children do: she is no free
        // officer for any force to recruit.
        const auto addWife = [&] { return nAdd(surname + 7, 1, birth + kWifeGap, kMibunGeneki, district, city); };
        int32_t wife = married && wifeFirst ? addWife() : kNone;
        const int32_t head = nAdd(surname, 0, birth, kMibunGeneki, district, city, plan.nAbilityLow, plan.nAbilitySpread);
        if (married) {
            if (wife == kNone) {
                wife = addWife();
            }
            Get(head).nMate = wife;
            Get(wife).nMate = head;
            Get(wife).nFavorite = head;
        }
        const auto child = [&](int32_t sex, int32_t childBirth, int32_t mibun) {
            const bool serving = mibun == kMibunGeneki;
            const int32_t n = nAdd(surname, sex, childBirth, mibun, serving ? district : kNone, city,
                                   serving ? plan.nAbilityLow : kAbilityLow, serving ? plan.nAbilitySpread : kAbilitySpread);
            Get(n).nFather = head;
            Get(n).nMother = wife;
            Get(n).nBlood = Get(head).nBlood;
            Get(n).nFavorite = head;
            return n;
        };
        if (kind == EHousehold::FULL || kind == EHousehold::FATHER_AND_SON) {
            child(0, birth + kSonGap, kMibunGeneki);
        }
        if (kind == EHousehold::WITH_DAUGHTER) {
            child(1, birth + kDaughterGap, kMibunGeneki);
        }
        if (kind == EHousehold::FULL) {
            child(0, kStart - kChildAge + static_cast<int32_t>(Get(head).nBlood) % kChildAge, kMibunMitoujou);
        }
        return head;
    }

    void MakeCityCourt(int32_t district, int32_t city)
    {
        const int32_t force = m_Land.anDistrictForce[district];
        const bool districtSeat = m_Land.aDistrictCities[district].front() == city;
        const bool forceSeat = m_Land.anForceSeat[force] == city;
        const uint32_t households = FullTierPlan(eFullCityTier(m_Land, city)).uiHouseholds;
        std::vector<int32_t> heads;
        for (uint32_t h = 0; h < households; ++h) {
            const uint32_t turn = m_uiHouseholds++;
            EHousehold kind = static_cast<EHousehold>(turn % static_cast<uint32_t>(EHousehold::COUNT));
            int32_t age = kind == EHousehold::ALONE ? 28 + static_cast<int32_t>(turn * 7 % 20)
                                                    : kHeadAgeFirst + static_cast<int32_t>(turn * 11 % kHeadAgeSpread);
            int32_t surname = 6 + static_cast<int32_t>(turn % (std::size(kSurnames) - 6));
            const bool sovereign = forceSeat && h == 0;
            if (sovereign) {
                kind = EHousehold::FULL;
                age = kSovereignAges[force];
                surname = force;
            }
            const int32_t head = nMakeHousehold(kind, surname, age, district, city, sovereign && nNext() == kCourseRuler);
            heads.push_back(head);
            m_Lines.push_back({head, city, surname});
            if (sovereign) {
                m_People.anForceSovereign[force] = head;
                Get(head).nRank = kSovereignRank;
                Get(head).nPlan = kSovereignPlans[force];
                Get(head).nNatureRank = kSovereignNatureRanks[force];
                Get(head).nLife = kSovereignLife;
            }
            if (kind == EHousehold::ALONE && force != 0) {
                // A grudge against the first force's sovereign.
                Get(head).nHate = m_People.anForceSovereign[0];
            }
        }
        m_People.anCityGovernor[city] = heads.front();
        if (districtSeat) {
            m_People.anDistrictRuler[district] = heads.front();
            if (!forceSeat) {
                Get(heads.front()).nRank = 10 + district % 20;
            }
        }
        if (forceSeat) {
            // The sovereign and the heads of the next two households are sworn brothers; the
            // sovereign is the eldest and gives the group its number.
            for (uint32_t h = 0; h < 3 && h < heads.size(); ++h) {
                Get(heads[h]).nSworn = heads.front();
            }
        }
    }

    // Every city has a free officer; every neutral city also an undiscovered one and a youth who
    // comes of age in a few years. The undiscovered officers of some neutral cities
    // (kUndiscoveredMoved) live in the first held city beside theirs.
    void MakeFreeOfficers(int32_t city)
    {
        const int32_t n = nNext();
        nAdd(n, n % 5 == 0 ? 1 : 0, kStart - kFreeAge - n % 20, kMibunZaiya, kNone, city);
        if (m_Land.anCityDistrict[city] == kNone) {
            const bool moved = std::find(std::begin(kUndiscoveredMoved), std::end(kUndiscoveredMoved), city) !=
                               std::end(kUndiscoveredMoved);
            nAdd(n + 1, 0, kStart - kFreeAge - (n + 1) % 15, kMibunMihakken, kNone, moved ? nHeldNeighbour(city) : city);
            nAdd(n + 2, 0, kStart - kDebutAge + 3, kMibunMitoujou, kNone, city);
        }
    }

    // The first city beside city that a force holds; city itself when none does.
    int32_t nHeldNeighbour(int32_t city) const
    {
        for (const int32_t next : m_Land.map.anNearby[city]) {
            if (next >= 0 && next < static_cast<int32_t>(kFullRealmCityNum) && m_Land.anCityDistrict[next] != kNone) {
                return next;
            }
        }
        return city;
    }

    // The tribe's sovereign at home and his son, the mayor of the tribe's city, with its army.
    void MakeTribe()
    {
        constexpr int32_t kTribeSurname = 23;
        const int32_t home = CPerson::kLocationForeignerCityFirst;
        const int32_t army = CPerson::kLocationForeignerGunzeiFirst;
        const int32_t sovereign = nAdd(kTribeSurname, 0, kStart - 50, kMibunGeneki, kNone, home);
        const int32_t mayor = nAdd(kTribeSurname, 0, kStart - 50 + kSonGap + 5, kMibunGeneki, kNone, army);
        for (int32_t n : {sovereign, mayor}) {
            Get(n).nForeignDistrict = 0;
            Get(n).nAffinity = 140;
            Get(n).nRank = kNone;
        }
        Get(mayor).nFather = sovereign;
        Get(mayor).nBlood = sovereign;
        Get(mayor).nFavorite = sovereign;
        m_People.nTribeSovereign = sovereign;
        m_People.nTribeMayor = mayor;
    }

    const SFullRealmLand& m_Land;
    SFullRealmPeople m_People;
    std::set<std::string> m_Names;  // the whole names (family and given) given so far
    // The children to come of every household's line, numbered after everybody present at the start,
    // the earliest born first.
    void MakeGenerations()
    {
        std::vector<std::vector<int32_t>> men(m_Lines.size());
        for (size_t line = 0; line < m_Lines.size(); ++line) {
            men[line].push_back(m_Lines[line].nHead);
        }
        for (int32_t g = 0; g < kGenerations; ++g) {
            for (size_t line = 0; line < m_Lines.size() && nNext() < kScenarioOfficerEnd; ++line) {
                const int32_t head = m_Lines[line].nHead;
                const int32_t birth =
                    kStart - kDebutAge + 1 + static_cast<int32_t>(line) % kGenerationYears + g * kGenerationYears;
                int32_t father = head;
                for (int32_t m : men[line]) {
                    const SFullOfficer& o = Get(m);
                    if (o.nBirth + kFatherAge <= birth && o.nBirth + o.nLife > birth && o.nBirth > Get(father).nBirth) {
                        father = m;
                    }
                }
                const int32_t sex = (g + static_cast<int32_t>(line)) % kDaughterEvery == 0 ? 1 : 0;
                const int32_t n = nAdd(m_Lines[line].nSurname, sex, birth, kMibunMitoujou, kNone, m_Lines[line].nCity);
                Get(n).nFather = father;
                Get(n).nBlood = Get(head).nBlood;
                Get(n).nFavorite = father;
                if (sex == 0) {
                    men[line].push_back(n);
                }
            }
        }
    }

    struct SLine {
        int32_t nHead;
        int32_t nCity;
        int32_t nSurname;
    };
    std::vector<SLine> m_Lines;
    uint32_t m_uiHouseholds = 0;
};

// The loyalty and salary of a serving officer.
constexpr int32_t kLoyalty = 100;
constexpr int32_t kSalary = 500;

// Items: a word for each kind, with the item kind, the effect it has and its reading; a colour word
// makes the names.
struct SItemKind {
    int32_t nKind;
    int32_t nEffect;
    const char* pszWord;
    const char* pszReading;
};
constexpr SItemKind kItemKinds[] = {
    {0, ITEM_EFFECT_LEADERSHIP, "\x94\x6e", "\x82\xa4\x82\xdc"},                         // horse
    {1, ITEM_EFFECT_WAR, "\x8c\x95", "\x82\xaf\x82\xf1"},                                // sword
    {2, ITEM_EFFECT_WAR, "\x91\x84", "\x82\xe2\x82\xe8"},                                // spear
    {3, ITEM_EFFECT_WAR, "\x8b\x7c", "\x82\xe4\x82\xdd"},                                // bow
    {11, ITEM_EFFECT_INTELLIGENCE, "\x95\xba\x8f\x91", "\x82\xd6\x82\xa2\x82\xb5\x82\xe5"},  // war book
    {12, ITEM_EFFECT_POLITICS, "\x90\xad\x8f\x91", "\x82\xb9\x82\xa2\x82\xb5\x82\xe5"},      // book of rule
    {18, ITEM_EFFECT_SURE_RETREAT, "\x90\x7d", "\x82\xb8"},                              // map
    {20, ITEM_EFFECT_LONGER_LIFE, "\x96\xf2", "\x82\xe2\x82\xad"},                       // medicine
    {21, ITEM_EFFECT_FAME, "\x88\xf3", "\x82\xa2\x82\xf1"},                              // seal
};
constexpr SNamePart kItemColours[] = {
    {"\x90\xc2", "\x82\xa0\x82\xa8"}, {"\x94\x92", "\x82\xb5\x82\xe7"}, {"\x90\xd4", "\x82\xa0\x82\xa9"},
    {"\x8d\x95", "\x82\xad\x82\xeb"}, {"\x8b\xe0", "\x82\xa9\x82\xcb"}, {"\x90\xce", "\x82\xa2\x82\xb5"},
    {"\x8f\xbc", "\x82\xdc\x82\xc2"}, {"\x92\x7c", "\x82\xbd\x82\xaf"},
};
// The treasures of the realm: the first ones held by the sovereigns, then by the district rulers,
// then kept in the forces' stores, the rest hidden in cities.
constexpr int32_t kTreasureNum = 48;
constexpr int32_t kHeldBySovereigns = static_cast<int32_t>(kFullRealmForceNum);
constexpr int32_t kHeldByRulers = kHeldBySovereigns + static_cast<int32_t>(kFullRealmDistrictNum);
constexpr int32_t kKeptInStores = kHeldByRulers + 3;
// Item 178 adds to its force's fame; items 179..188 are the special items a new game places.
constexpr int32_t kFameItem = 178;
constexpr SItemKind kFameItemKind = kItemKinds[std::size(kItemKinds) - 1];  // a seal, of stone
constexpr size_t kFameItemColour = 5;
constexpr int32_t kSpecialFirst = 179;
constexpr int32_t kSpecialLast = 188;
static_assert(std::size(kSpecialItemNames) == kSpecialLast - kSpecialFirst + 1);

void FillItemRecords(CScenarioBuilder& builder, const SFullRealmLand& land, const SFullRealmPeople& people)
{
    using S = SItemSaveData;
    builder.EditAllRecords<S>(DATA_KIND_ITEM, [&](S& r, uint32_t slot) {
        ResetItem(r, slot);
        const int32_t i = static_cast<int32_t>(slot);
        const bool special = i >= kSpecialFirst && i <= kSpecialLast;
        if (i >= kTreasureNum && i != kFameItem && !special) {
            return;
        }
        const SItemKind& kind = i == kFameItem ? kFameItemKind : kItemKinds[slot % std::size(kItemKinds)];
        std::string name;
        std::string reading;
        if (special) {
            name = kSpecialItemNames[slot - kSpecialFirst].pszName;
            reading = kSpecialItemNames[slot - kSpecialFirst].pszRuby;
        } else {
            // Colour and kind together name each item once.
            const size_t turn = slot / std::size(kItemKinds) + slot % std::size(kItemKinds);
            const SNamePart& colour = kItemColours[i == kFameItem ? kFameItemColour : turn % std::size(kItemColours)];
            name = std::string(colour.pszText) + kind.pszWord;
            reading = std::string(colour.pszRuby) + kind.pszReading;
        }
        PutText(r.pbyGet<S::kName>(), S::kName.uiLength, name.c_str());
        PutText(r.pbyGet<S::kYomi>(), S::kYomi.uiLength, reading.c_str());
        r.Set<S::kKind>(kind.nKind);
        r.Set<S::kEffectTitle>(kind.nEffect);
        r.Set<S::kEffectValue>(i == kFameItem ? 100 : 1 + i % 10);
        r.Set<S::kSkill>(i % 4 == 0 ? i % 20 : kNone);
        r.Set<S::kRank>(30 + (i * 11) % 70);
        r.Set<S::kStill>(i % (CItem::kStillMax + 1));
        if (special) {
            r.Set<S::kStatus>(ITEM_STATUS_LOST);
        } else if (i < kHeldBySovereigns) {
            r.Set<S::kOwner>(people.anForceSovereign[i]);
            r.Set<S::kStatus>(ITEM_STATUS_HELD);
        } else if (i < kHeldByRulers) {
            r.Set<S::kOwner>(people.anDistrictRuler[i - kHeldBySovereigns]);
            r.Set<S::kStatus>(ITEM_STATUS_HELD);
        } else if (i < kKeptInStores) {
            r.Set<S::kForce>(i - kHeldByRulers);
            r.Set<S::kStatus>(ITEM_STATUS_HELD);
        } else {
            r.Set<S::kCity>(i == kFameItem ? land.nTribeCity : (i * 7) % static_cast<int32_t>(kFullRealmCityNum));
            r.Set<S::kStatus>(ITEM_STATUS_HIDDEN);
        }
    });
}

}  // namespace

void FillOfficerRecords(CScenarioBuilder& builder, const std::vector<SFullOfficer>& officers)
{
    using S = SPersonSaveData;
    builder.EditAllRecords<S>(DATA_KIND_PERSON, [&](S& r, uint32_t slot) {
        ResetOfficer(r, slot);
        if (slot >= officers.size() || (officers[slot].strSei.empty() && officers[slot].strMei.empty())) {
            return;
        }
        const SFullOfficer& o = officers[slot];
        PutOfficerIdentity(r, slot, o, kDebutAge);
        SetOfficerTraits(r, slot, o, kLoyalty, kSalary, kStart - kServiceYears);
        r.Set<S::kDistrict>(o.nDistrict);
        r.Set<S::kLocation>(o.nLocation);
        r.SetAt<S::kHisaku>(1, o.nPlan);
        r.Set<S::kNatureRank>(o.nNatureRank);
        r.Set<S::kForeignerDistrict>(o.nForeignDistrict);
        if (o.nForeignDistrict != kNone) {
            // bit 31 - k of the word: has served tribe k (tribe 0)
            r.Set<S::kShikanForeigner>(1 << (S::kShikanForeigner.uiGetWidth() - 1));
        }
    });
}

const SFullRealmPeople& GetFullRealmPeople()
{
    static const SFullRealmPeople people = CPeopleMaker(GetFullRealmLand()).Make();
    return people;
}

void FillFullRealmPeople(CScenarioBuilder& builder)
{
    const SFullRealmPeople& people = GetFullRealmPeople();
    FillOfficerRecords(builder, people.officers);
    FillItemRecords(builder, GetFullRealmLand(), people);
}

}  // namespace content_builder
