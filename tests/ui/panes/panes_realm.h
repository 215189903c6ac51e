// The pane tests' small realm: force 1 (sovereign officer 10) holds city 3 with officers 10 and 13;
// force 2 (sovereign 20) holds city 7. Skills 0-19 are named "Sk00" to "Sk19"; item 5 belongs to
// officer 10; troop type 1, tactic 4, battle plan 12 and city type 0 carry texts; a unit source of
// officer 10 stands ready for the council kind.
#pragma once

#include <cstdio>
#include <string>

#include "battle/field/unit_src.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/realm/city_type.h"
#include "gamedata/skill.h"
#include "params/catalogue_fixture.h"

namespace panes_realm {

// Writes a few linked records into the global game data through the catalogue fixture's helpers,
// and keeps one unit source beside them as a member. Up lays the records first, rebuilds what is
// derived from them, then fills the source by hand with the values given to the first officer. The
// small setters change single records after that, and Down hands over to the base fixture's
// TearDown. These ids key the records, so a test names a record by its constant.
inline constexpr int32_t kForceA = 1;
inline constexpr int32_t kForceB = 2;
inline constexpr int32_t kCityA = 3;
inline constexpr int32_t kCityB = 7;
inline constexpr int32_t kOfficerA = 10;
inline constexpr int32_t kOfficerB = 13;
inline constexpr int32_t kOfficerC = 20;
inline constexpr int32_t kItem = 5;
inline constexpr int32_t kHeika = 1;
inline constexpr int32_t kTactics = 4;
inline constexpr int32_t kBattlePlan = 12;
inline constexpr int32_t kOwnPlan = 3;
inline constexpr int32_t kSkillTac = 2;
// Skills 0-9, 18 and 19 are tactical.
inline constexpr int32_t kTacSkillCount = 12;

class CPanesRealm : public catalogue_test::CCatalogueTest {
public:
    // gtest leaves TestBody pure virtual; without this empty body the class would be abstract, and
    // a picture fixture could not hold it as a plain member.
    void TestBody() override {}

    // Runs the base SetUp itself, since gtest does not drive an object held as a member. Call it
    // before any setter, and pair it with Down.
    void Up()
    {
        SetUp();
        AddRealm(kForceA, 1, kCityA, kOfficerA);
        AddRealm(kForceB, 3, kCityB, kOfficerC);
        CityName(kCityA, "Aaa", "aaa");
        CityName(kCityB, "Bbb", "bbb");
        Named(kOfficerA, "Kan", "U", "kanu").Serve(1, kCityA).Abilities(71, 72, 73, 74).Skill(2, 1).Skill(12, 1)
            .Hisaku(0, kBattlePlan).Hisaku(1, kOwnPlan).Put<SPersonSaveData::kTactics>(kTactics);
        Named(kOfficerB, "Cho", "Hi", "chohi").Serve(1, kCityA).Abilities(55, 56, 57, 58);
        Named(kOfficerC, "Ryu", "Bi", "ryubi");
        CSkillElement* skills = g_GameData.cGetSkillElement();
        skills->Bind();
        // Each record's number equals its index and its name carries it in two digits: s = 2 gives
        // "Sk02", five bytes with the terminator, within name's eight. The explanation is the same
        // for all twenty.
        for (uint32_t s = 0; s < 20; ++s) {
            SSkillSaveData* r = skills->pGetRecord(s);
            r->Set<SSkillSaveData::kNumber>(static_cast<int32_t>(s));
            char name[8];
            std::snprintf(name, sizeof(name), "Sk%02u", s);
            catalogue_test::PutText(r, SSkillSaveData::kName, name);
            catalogue_test::PutText(r, SSkillSaveData::kExplanation, "Explains a skill");
        }
        SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(kItem);
        catalogue_test::PutText(item, SItemSaveData::kName, "Sword");
        GiveItem(kItem, kOfficerA);
        Heika(kHeika, kHeika, "Yari");
        Tactics(kTactics, "Charge", "Runs at the foe");
        Plan(kBattlePlan, "Ambush", "ambush", 2, 10);
        Plan(kOwnPlan, "Harvest", "harvest", 0, 20);
        SCityTypeSaveData* type = g_GameData.cGetCityTypeElement()->pGetRecord(0);
        catalogue_test::PutText(type, SCityTypeSaveData::kName, "Plain");
        catalogue_test::PutText(type, SCityTypeSaveData::kExplanation, "A plain city");
        // Comes after the officers are placed, because the cities' staying officers are worked out
        // from where they serve.
        Rebuild();
        // Starting from a fresh value keeps a test's edits to the source from lasting into another
        // Up.
        m_Source = CUnitSrc();
        m_Source.uiValid = 1;
        m_Source.ePerson = static_cast<EPerson>(kOfficerA);
        std::snprintf(m_Source.szLeadingName, sizeof(m_Source.szLeadingName), "Kan");
        std::snprintf(m_Source.szTrailingName, sizeof(m_Source.szTrailingName), "U");
        m_Source.eHeika = static_cast<EHeika>(kHeika);
        m_Source.eTactics = static_cast<ETactics>(kTactics);
        m_Source.nTousotsu = 71;
        m_Source.nBuryoku = 72;
        m_Source.nChiryoku = 73;
        // Of the officer's skills 2 and 12, only 12 is set here.
        m_Source.auiSkill[12] = 1;
    }
    void Down() { TearDown(); }

    // Up gives texts to type 0 alone, so another type needs its own.
    static void SetCityType(int32_t c, int32_t type)
    {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kType>(type);
    }
    void Wound(int32_t p) { Person(p).Health(1); }
    realm_test::CPersonBuilder Who(int32_t p) { return Person(p); }
    // The cities' staying officers and the forces' districts again, after officers moved.
    void Restay() { Rebuild(); }
    static void NameCity(int32_t c, const char* name, const char* ruby) { CityName(c, name, ruby); }
    // Foreign force ff of a tribe, its chief and foreign district.
    void Tribe(int32_t ff, int32_t fd, int32_t tribe, int32_t chief) { AddForeignerForce(ff, fd, tribe, chief); }
    // Changes the officer's record but not the unit source, whose skills were set separately in
    // Up.
    void GiveSkill(int32_t p, uint32_t s) { Person(p).Skill(s, 1); }
    void Rename(int32_t p, const char* sei, const char* mei) { Person(p).Name(sei, mei); }
    // The reference is to the member itself: edits through it stay until the next Up, and it must
    // not outlive this object.
    CUnitSrc& Source() { return m_Source; }

private:
    CUnitSrc m_Source;
};

}  // namespace panes_realm
