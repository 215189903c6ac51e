// The time limit, officers entering the realm each January and officers dying of age.
#include "strategy/turn/turn_bushou_life.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "gamedata/foreigner_gunzei.h"
#include "gamedata/object.h"
#include "gamedata/person.h"
#include "rules/death_fixture.h"
#include "rules/quorfunc.h"
#include "shell/game_system.h"
#include "sound/sound_manager.h"
#include "strategy/screen/force_map.h"
#include "support/blank_person.h"
#include "support/content_messages.h"
#include "support/made_messages.h"
#include "support/test_music.h"
#include "support/touyou_answer_script.h"

namespace turn_bushou_life_test {

using namespace death_test::family;
using realm_test::kNone;

constexpr int32_t kNewcomer = 100;

// The death fixture's family realm services; messages are read as (number, officer 0) pairs.
class CBushouLifeTest : public death_test::CDeathTest {
public:
    // The confirmations answered by script.
    touyou_cmd_script::CInstall m_TouyouAnswers;
    // The case tables lay out their realm through these.
    using CRealmTest::AddCity;
    using CRealmTest::AddForeignerForce;
    using CRealmTest::Officer;
    using CRealmTest::Person;
    using CRealmTest::Rebuild;
    using CRealmTest::SetParam;

protected:
    // The messages built since the test began whose numbers lie in first..last, each with the number
    // of its officer argument 0 (-1 for none).
    static std::vector<std::pair<uint32_t, int32_t>> Said(uint32_t first, uint32_t last) {
        std::vector<std::pair<uint32_t, int32_t>> said;
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            const uint32_t n = m->args.uiGetMessageNumber();
            if (n >= first && n <= last) {
                const auto* person = static_cast<const CPerson*>(m->args.pGetBase(OBJECT_KIND_PERSON, 0));
                said.emplace_back(n, person != nullptr ? static_cast<int32_t>(person->eGetNumber()) : -1);
            }
        }
        return said;
    }
    // The recorded calls of the given names, each as "name:arg0,arg1,...".
    static std::vector<std::string> Calls(const std::vector<std::string>& names, int32_t argCount) {
        std::vector<std::string> calls;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            if (std::find(names.begin(), names.end(), call->pszName) == names.end()) {
                continue;
            }
            std::string entry = call->pszName;
            for (int32_t k = 0; k < argCount; ++k) {
                entry += (k == 0 ? ":" : ",") + std::to_string(call->anArg[k]);
            }
            calls.push_back(entry);
        }
        return calls;
    }
};

// ---- the time limit ----

TEST_F(CBushouLifeTest, TheTimeLimitEndsTheGameFrom350AndBetweenMinus100And150) {
    struct SCase {
        int32_t nYear;
        bool bEnds;
    };
    const SCase cases[] = {{349, false}, {350, true},  {511, true},   {151, false}, {150, true},
                           {100, true},  {-100, true}, {-101, false}, {200, false}, {-512, false}};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nYear);
        ResetServices();
        SetYear(c.nYear);
        // The music's volume is the sound manager's, its music player on the null sink.
        CTestMusic music({});
        sndmgrSetVolumeBGM(80, 0);
        g_StandInJournal.Clear();
        EXPECT_EQ(IsJikangireYear(c.nYear), c.bEnds);
        TurnJikangire();
        if (!c.bEnds) {
            EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
            EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
            EXPECT_EQ(Messages(), std::vector<uint32_t>{});
            continue;
        }
        EXPECT_EQ(pGetGame()->nGetGameEndState(), CGame::kGameEndOver);
        // The music is silenced under the sound of the end and given back at its volume.
        EXPECT_EQ(Calls({"sndmgrSetVolumeBGM", "sndmgrPlaySE", "sndmgrStopSE"}, 3),
                  (std::vector<std::string>{"sndmgrSetVolumeBGM:0,300,0", "sndmgrPlaySE:125,0,3",
                                            "sndmgrStopSE:0,500,0", "sndmgrSetVolumeBGM:80,1000,0"}));
        EXPECT_EQ(Messages(), std::vector<uint32_t>{10000});
        EXPECT_EQ(sndmgrGetVolumeBGM(), 80);
    }
}

// ---- officers appearing ----

// Where a newcomer goes, by his relatives; status, district and location afterwards.
TEST_F(CBushouLifeTest, ANewcomerJoinsTheRelativeTheRulesChooseOrStaysHidden) {
    struct SCase {
        const char* pszName;
        void (*setUp)(CBushouLifeTest& t);
        int32_t nStatus;
        int32_t nDistrict;
        int32_t nLocation;
    };
    const SCase cases[] = {
        {"the last spouse in a force wins",
         [](CBushouLifeTest& t) { t.Person(kNewcomer).Mate(0, kWife).Mate(1, kNone).Mate(2, kOtherSovereign); }, 3, 2,
         2},
        {"a spouse outside any force is passed over",
         [](CBushouLifeTest& t) {
             t.Person(400).Mibun(kMibunZaiya).Location(1);
             t.Person(kNewcomer).Mate(0, kWife).Mate(1, 400);
         },
         3, 0, 0},
        {"the father before a sovereign of the blood",
         [](CBushouLifeTest& t) {
             t.Person(kNewcomer).Father(kRuler).BloodLine(kOtherSovereign);
             t.Person(kOtherSovereign).BloodLine(kOtherSovereign);
         },
         3, 1, 1},
        {"the mother when the father serves nobody",
         [](CBushouLifeTest& t) {
             t.Person(400).Mibun(kMibunZaiya).Location(1);
             t.Person(kNewcomer).Parents(400, kWife);
         },
         3, 0, 0},
        {"a sovereign sharing his father before an elder one",
         [](CBushouLifeTest& t) {
             t.Person(kSovereign).BloodLine(7).Father(600).Born(140);
             t.Person(kOtherSovereign).BloodLine(7).Father(601);
             t.Person(kNewcomer).BloodLine(7).Father(601);
         },
         3, 2, 2},
        {"the elder of two sovereigns of his blood",
         [](CBushouLifeTest& t) {
             t.Person(kSovereign).BloodLine(7).Born(160);
             t.Person(kOtherSovereign).BloodLine(7).Born(140);
             t.Person(kNewcomer).BloodLine(7);
         },
         3, 2, 2},
        {"a captive relative: where his captor's sovereign stands",
         [](CBushouLifeTest& t) {
             t.AddCity(4, 2);
             t.Person(40).Mibun(kMibunHoryo).District(2).Location(4);
             t.Rebuild();
             t.Person(kNewcomer).Father(40);
         },
         3, 2, 2},
        {"a relative in a foreign tribe: its foreign city",
         [](CBushouLifeTest& t) {
             t.AddForeignerForce(1, 1, 1, 42);
             g_GameData.cGetForeignerCityElement()->pGetRecord(1)->Set<SForeignerCitySaveData::kForeignerDistrict>(1);
             t.Person(42).Location(CPerson::kLocationForeignerCityFirst + 1);
             t.Person(kNewcomer).Father(42);
         },
         3, kNone, CPerson::kLocationForeignerCityFirst + 1},
        {"a relative in no city leaves him as he is",
         [](CBushouLifeTest& t) {
             t.Person(41).Mibun(kMibunGeneki).District(0).Location(kNone);
             t.Person(kNewcomer).Father(41).Location(7);
         },
         0, kNone, 7},
        {"no relative: undiscovered",
         [](CBushouLifeTest& t) { t.Person(kNewcomer).Chuusei(90).District(5).Location(3); }, 1, kNone, 3},
        {"links that name no officer count as none",
         [](CBushouLifeTest& t) {
             t.Person(kNewcomer).Mate(0, 1500).Mate(1, -2).Mate(2, 1499).Father(1500).Mother(-2);
             t.Person(kNewcomer).Chuusei(90).Location(3);
         },
         1, kNone, 3},
        {"a virtual scenario hides him whatever his family",
         [](CBushouLifeTest& t) {
             g_GameData.pGetScenarioHeader()->Set<SScenarioHeader::kScenario>(11);
             t.Person(kNewcomer).Mate(0, kWife).Chuusei(90).Location(3);
         },
         1, kNone, 3},
        {"not in a month other than January",
         [](CBushouLifeTest&) { g_GameData.SetCurrentTurn(1); }, 0, kNone, kNone},
        {"not before his year", [](CBushouLifeTest& t) { t.Person(kNewcomer).Debut(201).Father(kRuler); }, 0, kNone,
         kNone},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CRealmTest::TearDown();
        SetUp();
        BuildFamily(false);
        Person(kNewcomer).Male().Born(185).Debut(200);
        c.setUp(*this);
        quorfunc::ResetCityStayers();
        TurnBushouToujou();
        const CPerson* p = pcPerson(kNewcomer);
        EXPECT_EQ(p->eGetMibun(), c.nStatus);
        EXPECT_EQ(p->eGetDistrict(), c.nDistrict);
        EXPECT_EQ(p->eGetLocation(), c.nLocation);
        if (c.nStatus == kMibunMihakken) {
            EXPECT_EQ(p->nGetChuuseiBase(), 0);
        }
        // Nobody of these forces is the player's: nothing is said.
        EXPECT_EQ(Messages(), std::vector<uint32_t>{});
        EXPECT_REALM_CONSISTENT();
    }
}

// Several officers joining the player in one January: one still picture (by the first one's sex),
// one speech and one confirmation each, and one closing narration naming the highest natural rank,
// the lower number on a tie. A newcomer joining another force is not announced.
TEST_F(CBushouLifeTest, NewcomersJoiningThePlayerAreAnnouncedEachAndSummedUpOnce) {
    for (const bool femaleFirst : {false, true}) {
        SCOPED_TRACE(femaleFirst ? "a woman first" : "a man first");
        CRealmTest::TearDown();
        SetUp();
        BuildFamily(true);
        Person(100).Sex(femaleFirst ? 1 : 0).Debut(190).Father(kSovereign).NatureRank(1);
        Person(101).Male().Debut(190).Father(kSovereign).NatureRank(2);
        Person(102).Male().Debut(190).Mother(kWife).NatureRank(2);
        Person(103).Male().Debut(190).Father(kOtherSovereign).NatureRank(3);
        g_StandInJournal.Clear();
        TurnBushouToujou();

        EXPECT_EQ(Calls({"sndmgrPlaySE", "CHanyouStill::Open", "CStrategyTouyouCmdCtrl::DoKakunin2"}, 1),
                  (std::vector<std::string>{"sndmgrPlaySE:23",
                                            femaleFirst ? "CHanyouStill::Open:4" : "CHanyouStill::Open:3",
                                            "CStrategyTouyouCmdCtrl::DoKakunin2:100",
                                            "CStrategyTouyouCmdCtrl::DoKakunin2:101",
                                            "CStrategyTouyouCmdCtrl::DoKakunin2:102"}));
        EXPECT_EQ(Said(10000, 10099), (std::vector<std::pair<uint32_t, int32_t>>{
                                          {10030, 100}, {10030, 101}, {10030, 102}, {10010, 101}}));
        for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
            if (m->args.uiGetMessageNumber() == 10010) {
                const std::string form = made_messages::strForm(m->args);
                EXPECT_NE(form.find(" n0=3"), std::string::npos) << form;
            }
        }
        EXPECT_EQ(pcPerson(103)->eGetForce(), kOtherForce);
        EXPECT_REALM_CONSISTENT();
    }
}

// ---- officers dying ----

// Who is a candidate: wounded or ill, past his death year, appeared and alive, not in a foreign army,
// from the twelfth month on, with lifespans on and a chance above the draw.
TEST_F(CBushouLifeTest, OnlyOldOfficersInPoorHealthDieAndOnlyWhenDeathsAreOn) {
    struct SCase {
        const char* pszName;
        void (*setUp)(CBushouLifeTest& t);
        bool bDies;
    };
    const SCase cases[] = {
        {"wounded and past his year", [](CBushouLifeTest&) {}, true},
        {"ill and in his very year", [](CBushouLifeTest& t) { t.Person(kRetainer).Health(2).DeathYear(201); }, true},
        {"healthy, however old", [](CBushouLifeTest& t) { t.Person(kRetainer).Health(0).DeathYear(100); }, false},
        {"before his year", [](CBushouLifeTest& t) { t.Person(kRetainer).DeathYear(202); }, false},
        {"in the first eleven months", [](CBushouLifeTest&) { g_GameData.SetCurrentTurn(11); }, false},
        {"lifespans switched off",
         [](CBushouLifeTest&) { g_GameData.pGetGameBlock()->Set<SGameBlock::kLifespan>(2); }, false},
        {"tuning parameter 444 missing", [](CBushouLifeTest& t) { t.SetParam(444, 0); }, false},
        {"in a foreign army",
         [](CBushouLifeTest& t) {
             g_GameData.cGetForeignerGunzeiElement()->Bind();
             t.Person(kRetainer).Location(CPerson::kLocationForeignerGunzeiFirst + 2);
         },
         false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CRealmTest::TearDown();
        SetUp();
        BuildFamily(false);
        SetParam(444, 100);
        g_GameData.SetCurrentTurn(12);  // year 201
        Person(kRetainer).Health(1).DeathYear(190);
        c.setUp(*this);
        TurnBushouShibou();
        EXPECT_EQ(pcPerson(kRetainer)->IsShibou(), c.bDies);
        EXPECT_FALSE(pcPerson(kSovereign)->IsShibou());
    }
}

// How each death is told, by who he was.
TEST_F(CBushouLifeTest, EachDeathIsPresentedByWhoTheOfficerWas) {
    struct SCase {
        const char* pszName;
        int32_t nOfficer;
        void (*setUp)(CBushouLifeTest& t);
        std::vector<std::string> calls;                    // stills, voices and sound effects
        std::vector<std::pair<uint32_t, int32_t>> said;    // messages 10023..10030
    };
    const SCase cases[] = {
        {"a sovereign", kOtherSovereign, [](CBushouLifeTest&) {},
         {"CHanyouStill::Open:2,0,0", "sndmgrPlaySenryakuVoice:2,1350,12", "sndmgrPlaySE:24,0,3"},
         {{10028, kOtherSovereign}, {10023, kOtherSovereign}}},
        {"a foreign tribe's chief", 60, [](CBushouLifeTest& t) { t.AddForeignerForce(0, 0, 0, 60); },
         {"CHanyouStill::Open:2,0,0", "sndmgrPlaySenryakuVoice:60,1350,12", "sndmgrPlaySE:24,0,3"},
         {{10028, 60}, {10024, 60}}},
        {"a man of the player's force", kRetainer, [](CBushouLifeTest&) {},
         {"CHanyouStill::Open:0,0,0", "sndmgrPlaySenryakuVoice:20,1,12", "sndmgrPlaySE:24,0,3"},
         {{10029, kRetainer}, {10025, kRetainer}}},
        {"a woman of the player's force", kWife, [](CBushouLifeTest&) {},
         {"CHanyouStill::Open:1,0,0", "sndmgrPlaySenryakuVoice:3,1,12", "sndmgrPlaySE:24,0,3"},
         {{10029, kWife}, {10025, kWife}}},
        {"a captive held in the player's city", 50,
         [](CBushouLifeTest& t) {
             t.Person(50).Mibun(kMibunHoryo).District(0).Location(0).Abilities(95, 95, 95, 95);
             t.Rebuild();
         },
         {},
         {{10026, 50}}},
        {"a famous officer of another force", 21,
         [](CBushouLifeTest& t) {
             t.Officer(21, 2, 2).Abilities(95, 10, 10, 10);
             t.Rebuild();
         },
         {"sndmgrPlaySE:24,0,3"},
         {{10025, 21}}},
        {"a famous free officer", 22,
         [](CBushouLifeTest& t) {
             t.Person(22).Mibun(kMibunZaiya).Location(1).Abilities(10, 95, 10, 10);
             t.Rebuild();
         },
         {"sndmgrPlaySE:24,0,3"},
         {{10027, 22}}},
        {"a plain free officer", 23,
         [](CBushouLifeTest& t) {
             t.Person(23).Mibun(kMibunZaiya).Location(1).Abilities(50, 50, 50, 50);
             t.Rebuild();
         },
         {},
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CRealmTest::TearDown();
        SetUp();
        BuildFamily(true);
        SetParam(444, 100);
        g_GameData.SetCurrentTurn(12);
        Person(1350);  // the speaker for a force without adviser
        c.setUp(*this);
        Person(c.nOfficer).Health(1).DeathYear(190);
        g_StandInJournal.Clear();
        TurnBushouShibou();
        EXPECT_TRUE(pcPerson(c.nOfficer)->IsShibou());
        // The death's own sound is effect 24; what the death brings about afterwards has its own.
        std::vector<std::string> calls = Calls({"CHanyouStill::Open", "sndmgrPlaySenryakuVoice", "sndmgrPlaySE"}, 3);
        std::erase_if(calls, [](const std::string& call) {
            return call.rfind("sndmgrPlaySE:", 0) == 0 && call.rfind("sndmgrPlaySE:24,", 0) != 0;
        });
        EXPECT_EQ(calls, c.calls);
        EXPECT_EQ(Said(10023, 10030), c.said);
    }
}

// A member of the player's force who dies speaks his last words to his ruler before the narration
// tells of his death (a woman as a man): in the player's set the speech addresses the ruler and
// does not tell of the speaker in the third person.
TEST_F(CBushouLifeTest, TheLastWordsAreTheDyingOfficersOwn) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    for (const int32_t officer : {kRetainer, kWife}) {
        SCOPED_TRACE(officer);
        CRealmTest::TearDown();
        SetUp();
        BuildFamily(true);
        SetParam(444, 100);
        g_GameData.SetCurrentTurn(12);
        Person(1350);
        Person(officer).Health(1).DeathYear(190);
        blank_person::NameOfficer(kSovereign, "Ryo", "Ou");
        blank_person::NameOfficer(officer, "Sai", "Ken");
        TurnBushouShibou();
        ASSERT_TRUE(pcPerson(officer)->IsShibou());
        const std::string speech = content.strShownMade({10029});
        EXPECT_EQ(speech.rfind("My lord RyoOu,", 0), 0u) << speech;
        for (const char* word : {"Sai", " him", " her", "died"}) {
            EXPECT_EQ(speech.find(word), std::string::npos) << word << " in: " << speech;
        }
    }
}

// The death's narration is shared by a member of the player's force and a famous officer of another
// force (both shown before the death takes effect): only the player's own is told as ours; the other
// is told with his force.
TEST_F(CBushouLifeTest, OnlyThePlayersOwnOfficerIsToldAsOurs) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    BuildFamily(true);
    Officer(21, 2, 2).Abilities(95, 10, 10, 10);  // famous, of the other force
    Rebuild();
    blank_person::NameOfficer(kOtherSovereign, "Ryo", "Ou");
    blank_person::NameOfficer(kRetainer, "Sai", "Ken");
    blank_person::NameOfficer(21, "Kan", "Ei");
    const std::pair<int32_t, const char*> cases[] = {
        {kRetainer, "Our officer SaiKen has died."},
        {21, "KanEi of RyoOu's force has died."},
    };
    for (const auto& [officer, shown] : cases) {
        CMsgArgs args(10025);
        args.SetSp(0, pcPerson(officer));
        EXPECT_EQ(content.strShown(&args), shown);
    }
}

// Candidates die by shown status, sovereigns last; when a death ends the game the step returns at
// once: the later candidates live and the map is not redrawn.
TEST_F(CBushouLifeTest, SovereignsDieLastAndADeathThatEndsTheGameStopsTheStep) {
    BuildFamily(false);
    pcForce(kOtherForce)->SetPlayers(true);  // its sovereign has nobody to follow him
    AddRealm(2, 3, 4, 70).Abilities(95, 95, 95, 95);
    Person(kRetainer).Abilities(95, 95, 95, 95);
    Person(kRuler).Abilities(95, 95, 95, 95);
    Rebuild();
    SetParam(444, 100);
    g_GameData.SetCurrentTurn(12);
    for (int32_t p : {kRetainer, kRuler, kOtherSovereign, 70}) {
        Person(p).Health(1).DeathYear(190);
    }
    CForceMap map;
    g_StandInJournal.Clear();
    TurnBushouShibou();

    EXPECT_NE(pGetGame()->nGetGameEndState(), CGame::kGameEndNone);
    EXPECT_TRUE(pcPerson(kRetainer)->IsShibou());
    EXPECT_TRUE(pcPerson(kRuler)->IsShibou());
    EXPECT_TRUE(pcPerson(kOtherSovereign)->IsShibou());
    EXPECT_FALSE(pcPerson(70)->IsShibou());
    // The serving officer first, then the district ruler, then the sovereign.
    EXPECT_EQ(Said(10023, 10029), (std::vector<std::pair<uint32_t, int32_t>>{
                                      {10025, kRetainer}, {10025, kRuler}, {10028, kOtherSovereign},
                                      {10023, kOtherSovereign}}));
    for (const std::string& name : JournalNames()) {
        EXPECT_EQ(name.find("RedrawMap"), std::string::npos) << name;
    }

    // Without candidates the map is redrawn once.
    *pGetGame() = CGame();
    g_StandInJournal.Clear();
    SetParam(444, 0);
    TurnBushouShibou();
    EXPECT_EQ(Calls({"CTacMainBase::RedrawMap"}, 1), std::vector<std::string>{"CTacMainBase::RedrawMap:-1"});
}

}  // namespace turn_bushou_life_test
