// The officers' conversations in a city: who speaks at the first, second and later talks and the keyed
// draws that choose him, the lines of the workers by facility kind and of the residents, the able and
// incompetent unassigned officers, the ruler who is neither, and the talk count each talk raises, also
// when nobody can speak.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "strategy/turn/tacs_allocator.h"
#include "gamedata/action_unit.h"
#include "gamedata/realm/house.h"
#include "gamedata/realm/house_design.h"
#include "rules/design_util.h"
#include "rules/quorfunc.h"
#include "strategy/screen/tac_domain_city.h"
#include "strategy/screen/tac_main_base.h"
#include "strategy/turn/seichou_speaking.h"
#include "support/content_messages.h"
#include "turn_tacs_fixture.h"

namespace conversation_test {

using namespace turn_tacs_fixture;

constexpr int32_t kResidents[] = {1356, 1357, 1358, 1359, 1352};
constexpr int32_t kResidentLines[] = {11501, 11506, 11507, 11514, 11515};
constexpr int32_t kAncients[] = {1162, 1163, 1164};

class CConversationTest : public CTurnTacsTest {
protected:
    void SetUp() override {
        CTurnTacsTest::SetUp();
        for (int32_t r : kResidents) {
            Person(r);
        }
        BindHouseDesigns();
        CGameData& gd = g_GameData;
        for (uint32_t h = 0; h < CHouseElement::kCapacity; ++h) {
            SHouseSaveData* r = gd.cGetHouseElement()->pGetRecord(h);
            r->Set<SHouseSaveData::kNumber>(static_cast<int32_t>(h));
            r->Set<SHouseSaveData::kDesign>(-1);
            gd.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(-1));
        }
        for (int32_t& count : CTacDomainCity::GetSeichouTalkCount()) {
            count = 0;
        }
        Rebuild();
    }
    void TearDown() override {
        for (int32_t p : kAncients) {
            pGetGame()->SetFlagInishie(static_cast<EPerson>(p), 0);
        }
        pGetGame()->SetCntHisaku(static_cast<EHisaku>(0), 0);
        CTurnTacsTest::TearDown();
    }

    // Slot k of city c holds a facility of kind (level 1) worked by officer p through action unit
    // `unit` of the command with the target.
    static EHouse eWorkedFacility(int32_t c, int32_t k, int32_t kind, int32_t p, int32_t unit, int32_t command,
                                  int32_t target) {
        const int32_t h = c * 12 + k;
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kHouseSlotNum>(k + 1);
        g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(h))->Set<SHouseSaveData::kDesign>(kind * 5);
        g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(h))->SetWorker(static_cast<EPerson>(p));
        using S = SActionUnitSaveData;
        S* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(unit));
        *r = S{};
        r->Set<S::kNumber>(unit);
        r->Set<S::kCommand>(command);
        r->Set<S::kDistrict>(0);
        r->Set<S::kCity>(c);
        r->Set<S::kTarget>(target);
        r->SetAt<S::kPerson>(0, p);
        return static_cast<EHouse>(h);
    }
    // The one line a talk gave: its message and speaker.
    struct SLine {
        int32_t nMessage = -1;
        int32_t nSpeaker = -1;
    };
    static SLine Talk(int32_t city, int32_t count) {
        mes_transcript::Clear();
        DoSeichouSpeaking(static_cast<ECity>(city), count);
        EXPECT_EQ(mes_transcript::uiGetCount(), count < 0 ? 0u : 1u);
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(0);
        return e != nullptr ? SLine{e->message.nMessage, e->nSpeaker} : SLine{};
    }
    static int32_t nNumberArg(uint32_t slot) {
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(0);
        for (uint32_t a = 0; e != nullptr && a < e->message.uiArgCount; ++a) {
            if (e->message.aArg[a].eKind == CMsgArgs::ARG_NUM && e->message.aArg[a].nSlot == static_cast<int32_t>(slot)) {
                return e->message.aArg[a].nValue;
            }
        }
        return -1;
    }
    static bool bResidentLine(const SLine& line) {
        for (size_t i = 0; i < std::size(kResidents); ++i) {
            if (line.nSpeaker == kResidents[i]) {
                return line.nMessage == kResidentLines[i];
            }
        }
        return false;
    }
    // The line resident r says.
    static int32_t nResidentLine(int32_t r) {
        for (size_t i = 0; i < std::size(kResidents); ++i) {
            if (kResidents[i] == r) {
                return kResidentLines[i];
            }
        }
        return -1;
    }
    // The order a talk in city puts entries in this month: entry i swapped with the draw 0..n - 1
    // keyed by i and the city, for i = 0 to n - 1.
    static std::vector<int32_t> Shuffled(std::vector<int32_t> entries, int32_t city) {
        const int32_t n = static_cast<int32_t>(entries.size());
        for (int32_t i = 0; i < n; ++i) {
            std::swap(entries[static_cast<size_t>(i)],
                      entries[static_cast<size_t>(quorfunc::RandI(n - 1, i, city, 0, 0))]);
        }
        return entries;
    }
};

// Able: best base ability 85 or sum 320; incompetent: best below 70 or sum below 220.
TEST_F(CConversationTest, AbleAndIncompetentUnassignedOfficers) {
    struct SCase {
        int32_t a[4];
        bool bAble;
        bool bPoor;
    };
    const SCase kCases[] = {
        {{85, 10, 10, 10}, true, true},  {{80, 80, 80, 80}, true, false}, {{84, 80, 80, 75}, false, false},
        {{69, 69, 69, 69}, false, true}, {{75, 60, 60, 24}, false, true}, {{84, 70, 40, 25}, false, true},
        {{70, 50, 50, 50}, false, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a[0] << "," << c.a[1] << "," << c.a[2] << "," << c.a[3]);
        Person(60).Abilities(c.a[0], c.a[1], c.a[2], c.a[3]);
        EXPECT_EQ(isMihaizokuYuunouBushou(pcPerson(60)), c.bAble);
        EXPECT_EQ(isMihaizokuMunouBushou(pcPerson(60)), c.bPoor);
    }
    EXPECT_FALSE(isMihaizokuYuunouBushou(nullptr));
    EXPECT_FALSE(isMihaizokuMunouBushou(nullptr));
}

// The first talk: a resident without workers whatever the draw; the worker with one when the draw
// passes in the player's own city. Every talk raises the city's count, also the negative one that
// says nothing.
TEST_F(CConversationTest, FirstTalkWorkerOrResident) {
    SetParam(434, 100);  // the draw always passes
    SLine line = Talk(kPlayerCity, 0);
    EXPECT_TRUE(bResidentLine(line)) << line.nMessage << " by " << line.nSpeaker;
    EXPECT_EQ(CTacDomainCity::GetSeichouTalkCount()[kPlayerCity], 1);

    Officer(61, 0, kPlayerCity).Location(256 + 50);
    eWorkedFacility(kPlayerCity, 0, HOUSE_DESIGN_KIND_ICHIBA, 61, 50, 1, -1);
    line = Talk(kPlayerCity, 0);
    EXPECT_EQ(line.nMessage, 11455);
    EXPECT_EQ(line.nSpeaker, 61);

    SetParam(434, -1);  // the draw never passes
    EXPECT_TRUE(bResidentLine(Talk(kPlayerCity, 0)));
    SetParam(434, 100);
    EXPECT_TRUE(bResidentLine(Talk(kCompSeat, 0)));  // not the player's city

    Talk(kPlayerCity, -1);
    EXPECT_EQ(CTacDomainCity::GetSeichouTalkCount()[kPlayerCity], 4);  // the other city's talk not counted here
    EXPECT_EQ(DoSeichouSpeaking(static_cast<ECity>(70), 0), 39);
}

// The second talk needs two workers; with one it falls to an able or incompetent unassigned officer
// (an able one names his strongest side), else to the second resident.
TEST_F(CConversationTest, SecondTalkFallsToUnassignedOfficers) {
    SetParam(435, 100);
    Officer(61, 0, kPlayerCity).Location(256 + 50);
    eWorkedFacility(kPlayerCity, 0, HOUSE_DESIGN_KIND_ICHIBA, 61, 50, 1, -1);
    struct SCase {
        int32_t a[4];  // leadership, war, intelligence, politics
        int32_t nMessage;
        int32_t nSide;  // -1: no number
    };
    const SCase kCases[] = {
        {{90, 90, 90, 90}, 11521, 1}, {{60, 70, 80, 95}, 11521, 4}, {{60, 70, 95, 95}, 11521, 3},
        {{60, 95, 90, 90}, 11521, 2}, {{95, 60, 60, 60}, 11521, 1}, {{50, 50, 50, 50}, 11527, -1},
        {{80, 75, 75, 75}, -1, -1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.a[0] << "," << c.a[1] << "," << c.a[2] << "," << c.a[3]);
        Officer(62, 0, kPlayerCity, 190).Abilities(c.a[0], c.a[1], c.a[2], c.a[3]);
        Rebuild();
        const SLine line = Talk(kPlayerCity, 1);
        if (c.nMessage < 0) {
            EXPECT_TRUE(bResidentLine(line)) << line.nMessage;
            continue;
        }
        EXPECT_EQ(line.nMessage, c.nMessage);
        EXPECT_EQ(line.nSpeaker, 62);
        EXPECT_EQ(nNumberArg(0), c.nSide);
    }
    // A second worker takes the second talk.
    Officer(63, 0, kPlayerCity).Location(256 + 51);
    eWorkedFacility(kPlayerCity, 1, HOUSE_DESIGN_KIND_HATAKE, 63, 51, 1, -1);
    const SLine line = Talk(kPlayerCity, 1);
    EXPECT_TRUE(line.nMessage == 11455 || line.nMessage == 11449) << line.nMessage;
}

// The workers' lines by facility kind, with the arm, the technology and the appointment they tell of.
TEST_F(CConversationTest, WorkerLinesByFacilityKind) {
    struct SCase {
        int32_t nKind;
        int32_t nCommand;
        int32_t nTarget;
        int32_t nMessage;
        int32_t nNumber;  // -1: none
    };
    Person(70);
    const SCase kCases[] = {
        {0, 1, -1, 11455, -1}, {1, 1, -1, 11449, -1}, {2, 1, -1, 11461, -1}, {3, 3, 2, 11467, 2},
        {4, 1, -1, 11471, -1}, {5, 6, 0, 11477, 0},   {6, 8, 70, 11481, 1},  {6, 8, 71, 11481, 2},
        {6, 7, -1, 11481, 0},  {7, 1, -1, 11495, -1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.nKind << " target " << c.nTarget);
        Officer(64, 0, kPlayerCity).Location(256 + 52);
        const EHouse h = eWorkedFacility(kPlayerCity, 0, c.nKind, 64, 52, c.nCommand, c.nTarget);
        mes_transcript::Clear();
        ShowBushouKaiwa(pcCity(kPlayerCity), pcPerson(kPlayerSovereign), h);
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->message.nMessage, c.nMessage);
        EXPECT_EQ(e->nSpeaker, 64);
        const CHouse* house = g_GameData.cGetHouseElement()->pcGetHouse(h);
        EXPECT_EQ(nNumberArg(0),
                  c.nKind == 5 ? design_util::nGetKanrenValue(house->pGetDesign(), pcPerson(64)) : c.nNumber);
        if (c.nKind == 3) {
            bool named = false;
            for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
                named = named || (e->message.aArg[a].eKind == CMsgArgs::ARG_STR &&
                                  std::string(e->message.aArg[a].szText) == "\x8f\x64\x91\x95");
            }
            EXPECT_TRUE(named);
        }
    }
    // No worker, no line.
    g_GameData.cGetHouseElement()->pcGetHouse(static_cast<EHouse>(kPlayerCity * 12))->SetWorker(static_cast<EPerson>(-1));
    mes_transcript::Clear();
    ShowBushouKaiwa(pcCity(kPlayerCity), pcPerson(kPlayerSovereign), static_cast<EHouse>(kPlayerCity * 12));
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
    ShowJuuninKaiwa(pcCity(kPlayerCity), pcPerson(kPlayerSovereign), static_cast<EPerson>(1360));
    EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
}

// From the third talk the residents speak of the plans and the ancient officers; once all three
// ancient officers are unlocked the plan-use line never comes.
TEST_F(CConversationTest, LaterTalksOfPlansAndAncients) {
    SetParam(428, 50);
    pGetGame()->SetCntHisaku(static_cast<EHisaku>(0), 7);
    std::set<int32_t> seen;
    for (int32_t month = 0; month < 36; ++month) {
        g_GameData.SetCurrentTurn(month);
        const SLine line = Talk(kPlayerCity, 2 + month % 3);
        seen.insert(line.nMessage);
        EXPECT_EQ(line.nSpeaker, line.nMessage == 11440 || line.nMessage == 11447 ? 1358 : 1359);
        if (line.nMessage == 11443) {
            EXPECT_EQ(nNumberArg(0), 7);
            EXPECT_EQ(nNumberArg(1), 43);
        }
    }
    EXPECT_EQ(seen, (std::set<int32_t>{11440, 11443, 11447, 11448}));

    for (int32_t p : kAncients) {
        pGetGame()->SetFlagInishie(static_cast<EPerson>(p), 1);
    }
    seen.clear();
    for (int32_t month = 0; month < 36; ++month) {
        g_GameData.SetCurrentTurn(month);
        seen.insert(Talk(kPlayerCity, 2).nMessage);
    }
    EXPECT_EQ(seen, (std::set<int32_t>{11440, 11447, 11448}));
}

// The screen's growth sub-command talks when no petition waits, with the city's count so far.
TEST_F(CConversationTest, GrowthSubCommandTalksWhenNoPetitionWaits) {
    for (uint32_t i = 0; i < SGameBlock::kPetitionSlots; ++i) {
        g_GameData.pGetGameBlock()->SetAt<SGameBlock::kPetition>(i, -1);
    }
    CTacMainBase screen;
    ASSERT_TRUE(screen.Create(static_cast<ECity>(kPlayerCity), 1, pGetTacsAllocator()));
    for (int32_t talk = 0; talk < 3; ++talk) {
        mes_transcript::Clear();
        screen.SeichouSubCmd();
        EXPECT_EQ(mes_transcript::uiGetCount(), 1u);
        EXPECT_EQ(CTacDomainCity::GetSeichouTalkCount()[kPlayerCity], talk + 1);
    }
    // The third talk is of the plans and the ancient officers.
    const int32_t third = mes_transcript::pGetEntry(0)->message.nMessage;
    EXPECT_TRUE(third == 11440 || third == 11443 || third == 11447 || third == 11448) << third;
}

// The ruler works at a facility of his seat: he is never among the workers who speak, so the one
// other worker takes every first talk and the second talk has no second worker to give.
TEST_F(CConversationTest, TheRulerAtWorkIsNoSpeakingWorker) {
    SetParam(434, 100);
    SetParam(435, 100);
    eWorkedFacility(kPlayerSeat, 0, HOUSE_DESIGN_KIND_HATAKE, kPlayerSovereign, 53, 1, -1);
    Officer(61, 0, kPlayerSeat).Location(256 + 50);
    eWorkedFacility(kPlayerSeat, 1, HOUSE_DESIGN_KIND_ICHIBA, 61, 50, 1, -1);
    Rebuild();
    for (int32_t month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        g_GameData.SetCurrentTurn(month);
        const SLine first = Talk(kPlayerSeat, 0);
        EXPECT_EQ(first.nSpeaker, 61);
        EXPECT_EQ(first.nMessage, 11455);
        const SLine second = Talk(kPlayerSeat, 1);
        EXPECT_TRUE(bResidentLine(second)) << second.nMessage << " by " << second.nSpeaker;
    }
}

// The ruler standing unassigned in his seat is able, but never speaks as an unassigned officer: alone
// he leaves the second talk to a resident; beside an incompetent officer that officer always speaks.
TEST_F(CConversationTest, TheRulerIsNoUnassignedSpeaker) {
    SetParam(435, 100);
    Person(kPlayerSovereign).Abilities(95, 95, 95, 95);
    Rebuild();
    const SLine alone = Talk(kPlayerSeat, 1);
    EXPECT_TRUE(bResidentLine(alone)) << alone.nMessage << " by " << alone.nSpeaker;

    Officer(62, 0, kPlayerSeat, 190).Abilities(50, 50, 50, 50);
    Rebuild();
    for (int32_t month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        g_GameData.SetCurrentTurn(month);
        const SLine line = Talk(kPlayerSeat, 1);
        EXPECT_EQ(line.nSpeaker, 62);
        EXPECT_EQ(line.nMessage, 11527);
    }
}

// Without a player's force or without its ruler nobody speaks, at any talk; the city's count is raised
// all the same.
TEST_F(CConversationTest, NoPlayerForceOrRulerSpeaksNoLineButCounts) {
    SetParam(434, 100);
    Officer(61, 0, kPlayerCity).Location(256 + 50);
    eWorkedFacility(kPlayerCity, 0, HOUSE_DESIGN_KIND_ICHIBA, 61, 50, 1, -1);
    struct SCase {
        const char* pszName;
        std::function<void()> break_;
        std::function<void()> mend;
    };
    const SCase kCases[] = {
        {"no-player mode", [] { SetZeroNinMode(true); }, [] { SetZeroNinMode(false); }},
        {"no player flag",
         [] { g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kPlayer>(0); },
         [] { g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kPlayer>(1); }},
        {"no ruler",
         [] { g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kSovereign>(-1); },
         [] {
             g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kSovereign>(kPlayerSovereign);
         }},
        {"a ruler who is no officer",
         [] { g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kSovereign>(99); },
         [] {
             g_GameData.cGetForceElement()->pGetRecord(kPlayerForce)->Set<SForceSaveData::kSovereign>(kPlayerSovereign);
         }},
    };
    int32_t counted = 0;
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        c.break_();
        for (int32_t talk = 0; talk < 3; ++talk) {
            mes_transcript::Clear();
            EXPECT_EQ(DoSeichouSpeaking(static_cast<ECity>(kPlayerCity), talk), kPlayerCity);
            EXPECT_EQ(mes_transcript::uiGetCount(), 0u);
            EXPECT_EQ(CTacDomainCity::GetSeichouTalkCount()[kPlayerCity], ++counted);
        }
        c.mend();
        EXPECT_EQ(Talk(kPlayerCity, 0).nSpeaker, 61);  // the realm speaks again once mended
        ++counted;
    }
}

// Every draw of a talk by its keys, month by month: the shuffled workers (entry i swapped with the
// draw keyed by i and the city), the shuffled residents likewise, the worker chance drawn 0..100 keyed
// by the city, and the later talks' topic drawn keyed by the city.
TEST_F(CConversationTest, TheDrawsFollowTheirKeys) {
    SetParam(434, 50);
    SetParam(435, 50);
    const int32_t workerLines[] = {11455, 11449, 11461};  // by facility kind 0, 1, 2
    for (int32_t k = 0; k < 3; ++k) {
        Officer(61 + k, 0, kPlayerCity).Location(256 + 50 + k);
        eWorkedFacility(kPlayerCity, k, k, 61 + k, 50 + k, 1, -1);
    }
    Rebuild();
    std::set<int32_t> firstWorkers;
    std::set<int32_t> secondWorkers;
    std::set<int32_t> firstResidents;
    std::set<int32_t> topics;
    for (int32_t month = 0; month < 36; ++month) {
        SCOPED_TRACE(month);
        g_GameData.SetCurrentTurn(month);
        const std::vector<int32_t> workers = Shuffled({61, 62, 63}, kPlayerCity);
        const std::vector<int32_t> residents =
            Shuffled(std::vector<int32_t>(std::begin(kResidents), std::end(kResidents)), kPlayerCity);
        const bool worker = quorfunc::RandI(100, kPlayerCity, 0, 0, 0) <= 50;
        for (int32_t talk = 0; talk < 2; ++talk) {
            const SLine line = Talk(kPlayerCity, talk);
            const int32_t speaker = worker ? workers[static_cast<size_t>(talk)] : residents[static_cast<size_t>(talk)];
            EXPECT_EQ(line.nSpeaker, speaker) << "talk " << talk;
            EXPECT_EQ(line.nMessage, worker ? workerLines[speaker - 61] : nResidentLine(speaker)) << "talk " << talk;
            if (worker) {
                (talk == 0 ? firstWorkers : secondWorkers).insert(speaker);
            } else if (talk == 0) {
                firstResidents.insert(speaker);
            }
        }
        const int32_t topicLines[] = {11440, 11443, 11447, 11448};
        const int32_t topic = topicLines[quorfunc::RandI(3, kPlayerCity, 0, 0, 0)];
        EXPECT_EQ(Talk(kPlayerCity, 2).nMessage, topic);
        topics.insert(topic);
    }
    // The months tried reach every branch, so each of them was told apart.
    EXPECT_EQ(firstWorkers.size(), 3u);
    EXPECT_GE(secondWorkers.size(), 2u);
    EXPECT_GE(firstResidents.size(), 3u);
    EXPECT_EQ(topics.size(), 4u);
}

// The unassigned officer who speaks at the second talk is drawn 0..n - 1 keyed by the city among
// those kept, in the city's order.
TEST_F(CConversationTest, TheUnassignedSpeakerIsDrawnByTheCity) {
    SetParam(435, 100);
    struct SOfficer {
        int32_t nNumber;
        int32_t a[4];
        int32_t nSide;
    };
    const SOfficer kOfficers[] = {
        {70, {95, 60, 60, 60}, 1},
        {71, {60, 95, 60, 60}, 2},
        {72, {60, 60, 95, 60}, 3},
    };
    for (const SOfficer& o : kOfficers) {
        Officer(o.nNumber, 0, kPlayerCity, 190).Abilities(o.a[0], o.a[1], o.a[2], o.a[3]);
    }
    Rebuild();
    std::set<int32_t> seen;
    for (int32_t month = 0; month < 24; ++month) {
        SCOPED_TRACE(month);
        g_GameData.SetCurrentTurn(month);
        const SOfficer& o = kOfficers[quorfunc::RandI(2, kPlayerCity, 0, 0, 0)];
        const SLine line = Talk(kPlayerCity, 1);
        EXPECT_EQ(line.nSpeaker, o.nNumber);
        EXPECT_EQ(line.nMessage, 11521);
        EXPECT_EQ(nNumberArg(0), o.nSide);
        seen.insert(line.nSpeaker);
    }
    EXPECT_EQ(seen.size(), 3u);
}

// The workshop worker names the arm he makes, by arm number 0 to 6; any other number names nothing.
// The player's set names it in English by the arm's number beside the program's own word.
TEST_F(CConversationTest, WorkshopLineNamesTheArm) {
    const char* const kArms[] = {"\x8f\xd5\x8e\xd4", "\x93\x8a\x90\xce", "\x8f\x64\x91\x95", "\x91\xe5\x8f\x82",
                                 "\x8c\xd5\x8a\x5a", "\x90\xed\x8e\xd4", "\x98\x41\x9c\x57"};
    const char* const kEnglish[] = {"battering rams", "catapults", "heavy armour", "large shields",
                                    "tiger armour", "chariots", "repeating crossbows"};
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const std::string lord = "My lord " + std::string(pcPerson(kPlayerSovereign)->strGetFullName()) + ", I am ";
    const std::string city = pcCity(kPlayerCity)->strGetName();
    for (int32_t arm = -1; arm <= 8; ++arm) {
        SCOPED_TRACE(arm);
        Officer(64, 0, kPlayerCity).Location(256 + 52);
        const EHouse h = eWorkedFacility(kPlayerCity, 0, HOUSE_DESIGN_KIND_KOUBOU, 64, 52, 3, arm);
        mes_transcript::Clear();
        ClearCreatedMessages();
        ShowBushouKaiwa(pcCity(kPlayerCity), pcPerson(kPlayerSovereign), h);
        const SMesTranscriptEntry* e = mes_transcript::pGetEntry(0);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->message.nMessage, 11467);
        std::string named = "(none)";
        for (uint32_t a = 0; a < e->message.uiArgCount; ++a) {
            if (e->message.aArg[a].eKind == CMsgArgs::ARG_STR && e->message.aArg[a].nSlot == 0) {
                named = e->message.aArg[a].szText;
            }
        }
        const bool known = arm >= 0 && arm <= 6;
        EXPECT_EQ(named, known ? kArms[arm] : "");
        EXPECT_EQ(content.strShown(pGetCreatedMessage(0)),
                  lord + (known ? "making " + std::string(kEnglish[arm]) + " in " + city + "."
                                : "at work in the workshop of " + city + "."));
    }
}

}  // namespace conversation_test
