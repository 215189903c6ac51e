// The batched reports of movements and transports: which block an entry joins (the sovereign's group
// or the others, arrived or sent back), the four first-city slots and the totals, and the message,
// speaker, sound and arguments each block is shown with, read from the transcript.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "move_test_support.h"
#include "strategy/turn/strategy_idou_cmd_msg_manager.h"
#include "strategy/turn/strategy_yusou_cmd_msg_manager.h"
#include "support/content_messages.h"
#include "text/msg_args.h"

namespace move_msg_manager_test {

using namespace move_test_support;

// Short names for the last argument of AddData. With the sovereign's group it picks the block:
// arrivals go to blocks 0 and 1, returns to 2 and 3.
constexpr int32_t kArrived = kMoveMsgArrived;
constexpr int32_t kBack = kMoveMsgSentBack;

// The arguments of one AddData call. Officer and city are plain numbers, cast only at the call, so
// that a case can also hold values outside the tables, such as officer 1500 or city 127.
struct SEntry {
    int32_t nPerson;
    int32_t nCity;
    int32_t nSentBack;
};

// gtest builds a new fixture for each test, so both reports start empty there. A test that loops
// over cases keeps the same two managers and has to call AllClear itself.
class MoveMsgManagerTest : public CMoveRealmTest {
protected:
    CStrategyIdouCmdMsgManager m_Idou;
    CStrategyYusouCmdMsgManager m_Yusou;
};

// Where each entry lands: per block, the first-city slots, their counts, distinct cities and entries.
TEST_F(MoveMsgManagerTest, EntriesJoinTheirBlocksAndSlots) {
    // What one block should hold after a case's entries. Slot i of anCity pairs with slot i of
    // anCount, while nCityNum and nNum also take in cities that found no free slot.
    struct SBlockWant {
        int32_t anCity[4];
        int32_t anCount[4];
        int32_t nCityNum;
        int32_t nNum;
        int32_t nFirstPerson;
    };
    // Unused city slots and the first officer are -1, not 0, because city 0 is a real destination
    // in these cases.
    constexpr SBlockWant kEmpty{{-1, -1, -1, -1}, {0, 0, 0, 0}, 0, 0, -1};
    struct SCase {
        const char* pszName;
        std::vector<SEntry> entries;
        // A is the sovereign's group arrived, B the others arrived, C the sovereign's group sent
        // back, D the others sent back. The position is also the index given to GetData.
        SBlockWant blocks[4];  // A, B, C, D
    };
    // Order within a case matters: an officer joins the sovereign's group only if the sovereign
    // came earlier, to the same city and with the same outcome. In the five-city case the entries
    // go to cities 0, 1, 2, 3, 4, 4, 1. The slots take cities 0 to 3 with counts 1, 2, 1, 1, which
    // is 5 entries; the two for city 4 show only in the totals, 5 cities and 7 entries.
    const SCase cases[] = {
        {"the sovereign first, two officers after him into his city",
         {{kSovereign, 1, kArrived}, {kOfficerA, 1, kArrived}, {kOfficerB, 1, kArrived}},
         {{{1, -1, -1, -1}, {3, 0, 0, 0}, 1, 3, kSovereign}, kEmpty, kEmpty, kEmpty}},
        {"officers before the sovereign stay among the others",
         {{kOfficerA, 1, kArrived}, {kSovereign, 1, kArrived}, {kOfficerB, 1, kArrived}},
         {{{1, -1, -1, -1}, {2, 0, 0, 0}, 1, 2, kSovereign}, {{1, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kOfficerA},
          kEmpty, kEmpty}},
        {"after the sovereign, another city goes to the others",
         {{kSovereign, 1, kArrived}, {kOfficerA, 3, kArrived}},
         {{{1, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kSovereign}, {{3, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kOfficerA},
          kEmpty, kEmpty}},
        {"sent back: the sovereign's group and the others",
         {{kSovereign, 0, kBack}, {kOfficerA, 0, kBack}, {kOfficerB, 2, kBack}},
         {kEmpty, kEmpty, {{0, -1, -1, -1}, {2, 0, 0, 0}, 1, 2, kSovereign},
          {{2, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kOfficerB}}},
        {"an arrival of the sovereign does not gather returns",
         {{kSovereign, 1, kArrived}, {kOfficerA, 1, kBack}},
         {{{1, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kSovereign}, kEmpty, kEmpty,
          {{1, -1, -1, -1}, {1, 0, 0, 0}, 1, 1, kOfficerA}}},
        {"five cities: the fifth counted only in the totals",
         {{kOfficerA, 0, kArrived},
          {kOfficerB, 1, kArrived},
          {kOfficerC, 2, kArrived},
          {kOfficerD, 3, kArrived},
          {kOfficerE, 4, kArrived},
          {kRulerMan, 4, kArrived},
          {kRuler, 1, kArrived}},
         {kEmpty, {{0, 1, 2, 3}, {1, 2, 1, 1}, 5, 7, kOfficerA}, kEmpty, kEmpty}},
        {"officers or cities outside the tables add nothing",
         {{1500, 1, kArrived}, {-2, 1, kArrived}, {kOfficerA, 40, kArrived}, {kOfficerA, 127, kArrived},
          {kOfficerA, -1, kBack}},
         {kEmpty, kEmpty, kEmpty, kEmpty}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Without clearing, the entries and the sovereign of the case before would carry over into
        // this one's blocks.
        m_Idou.AllClear();
        m_Yusou.AllClear();
        for (const SEntry& e : c.entries) {
            m_Idou.AddData(static_cast<EPerson>(e.nPerson), static_cast<ECity>(e.nCity), e.nSentBack);
            // The transport report gets the same entries with no soldiers and no arms, since only
            // the grouping is compared here.
            m_Yusou.AddData(static_cast<EPerson>(e.nPerson), static_cast<ECity>(e.nCity), 0, nullptr, e.nSentBack);
        }
        for (int32_t b = 0; b < 4; ++b) {
            SCOPED_TRACE("block " + std::to_string(b));
            const SBlockWant& want = c.blocks[b];
            // The blocks of both reports are read through the movement block's type, so one set of
            // checks proves that the two managers group alike.
            const SIdouCmdMsgData* reports[] = {&m_Idou.GetData(b), &m_Yusou.GetData(b)};
            for (const SIdouCmdMsgData* data : reports) {
                for (int32_t i = 0; i < 4; ++i) {
                    EXPECT_EQ(data->aeFirstCity[i], want.anCity[i]) << "slot " << i;
                    EXPECT_EQ(data->anCount[i], want.anCount[i]) << "slot " << i;
                }
                EXPECT_EQ(data->nCityNum, want.nCityNum);
                EXPECT_EQ(data->nNum, want.nNum);
                EXPECT_EQ(data->eFirstPerson, want.nFirstPerson);
                // The data flag must agree with the entry count: 1 as soon as the block has an
                // entry, 0 otherwise.
                EXPECT_EQ(data->nIsData, want.nNum > 0 ? 1 : 0);
                // The flags add up to the number of distinct cities, so a second entry into a city
                // must not raise its flag again. With five cities the sum is 5 although only four
                // have slots.
                int32_t flagged = 0;
                for (int32_t city = 0; city < SIdouCmdMsgData::kCityNum; ++city) {
                    flagged += data->anCityFlag[city];
                }
                EXPECT_EQ(flagged, want.nCityNum);
            }
        }
        // The report takes the sovereign of its first entry's officer.
        const bool any = c.blocks[0].nNum + c.blocks[1].nNum + c.blocks[2].nNum + c.blocks[3].nNum > 0;
        // A refused entry must not set the sovereign either. In the last case officer A is valid
        // but his cities are not, and the report still has -1.
        const int32_t sovereign = any ? kSovereign : -1;
        EXPECT_EQ(m_Idou.eGetSovereign(), sovereign);
        EXPECT_EQ(m_Yusou.eGetSovereign(), sovereign);
    }
}

// The movement report: one message per block with data, in block order, with its sound, speaker and
// arguments.
TEST_F(MoveMsgManagerTest, MovementReportMessages) {
    // The entries are added out of block order on purpose: the first one belongs to the block
    // shown last.
    m_Idou.AddData(static_cast<EPerson>(kOfficerA), static_cast<ECity>(0), kBack);  // D
    m_Idou.AddData(static_cast<EPerson>(kOfficerB), static_cast<ECity>(2), kArrived);  // B
    m_Idou.AddData(static_cast<EPerson>(kSovereign), static_cast<ECity>(1), kArrived);  // A
    // Joins block A because the sovereign's arrival in city 1 was added just before.
    m_Idou.AddData(static_cast<EPerson>(kOfficerC), static_cast<ECity>(1), kArrived);  // A
    m_Idou.AddData(static_cast<EPerson>(kOfficerD), static_cast<ECity>(3), kArrived);  // B
    m_Idou.AddData(static_cast<EPerson>(kOfficerE), static_cast<ECity>(2), kArrived);  // B
    // The sovereign can lead both an arrived and a returned group. Officer A was also sent back to
    // city 0, but before this entry, so he stays in D and C counts the sovereign alone.
    m_Idou.AddData(static_cast<EPerson>(kSovereign), static_cast<ECity>(0), kBack);  // C
    m_Idou.Action();

    // One sound for each message: 32 for the two arrival blocks, 25 for the two returned ones.
    EXPECT_EQ(SoundsPlayed(), (std::vector<int32_t>{32, 32, 25, 25}));
    const std::vector<SShown> shown = Shown();
    // An assertion that ends the test, because the four messages are indexed below.
    ASSERT_EQ(ShownNumbers(), (std::vector<int32_t>{10116, 10117, 10118, 10124}));

    const SShown& a = shown[0];
    EXPECT_EQ(a.nSpeaker, kSovereign);
    EXPECT_EQ(a.nPerson(0), kSovereign);
    EXPECT_EQ(a.nPerson(1), kSovereign);
    EXPECT_EQ(a.nCity(0), 1);
    // The count includes the sovereign himself: he and officer C.
    EXPECT_EQ(a.nNum(0), 2);

    const SShown& b = shown[1];
    // For the others' block the speaker is not the sovereign. Person 0 is the speaker, person 1
    // the sovereign, and person 2 the first officer added to the block.
    EXPECT_EQ(b.nSpeaker, kReportSpeaker);
    EXPECT_EQ(b.nPerson(0), kReportSpeaker);
    EXPECT_EQ(b.nPerson(1), kSovereign);
    EXPECT_EQ(b.nPerson(2), kOfficerB);
    EXPECT_EQ(b.nCity(0), 2);
    EXPECT_EQ(b.nCity(1), 3);
    // Numbers 0 to 2 are the counts of the first three slots: officers B and E in city 2, officer
    // D in city 3, and nobody in the third.
    EXPECT_EQ(b.nNum(0), 2);
    EXPECT_EQ(b.nNum(1), 1);
    EXPECT_EQ(b.nNum(2), 0);
    EXPECT_EQ(b.nNum(3), 2);  // distinct cities
    EXPECT_EQ(b.nNum(4), 3);  // entries

    const SShown& cBlock = shown[2];
    EXPECT_EQ(cBlock.nSpeaker, kSovereign);
    EXPECT_EQ(cBlock.nCity(0), 0);
    EXPECT_EQ(cBlock.nNum(0), 1);

    const SShown& d = shown[3];
    EXPECT_EQ(d.nSpeaker, kReportSpeaker);
    EXPECT_EQ(d.nPerson(2), kOfficerA);
    EXPECT_EQ(d.nCity(0), 0);
    EXPECT_EQ(d.nNum(3), 1);
    EXPECT_EQ(d.nNum(4), 1);

    // Showing leaves the report as it was.
    EXPECT_EQ(m_Idou.eGetSovereign(), kSovereign);
    // Since the entries survive Action, later ones would be added on top of them until AllClear is
    // called.
    EXPECT_EQ(m_Idou.GetData(1).nNum, 3);
}

// Five officers into five cities: the summary names the first three cities with their counts, five
// distinct cities and five entries; the fourth slot is filled but never shown.
TEST_F(MoveMsgManagerTest, SummaryOfFiveCities) {
    const int32_t officers[] = {kOfficerA, kOfficerB, kOfficerC, kOfficerD, kOfficerE};
    // Officer i goes to city i, so the slot number, the city and the loop index are the same in
    // the checks below.
    for (int32_t i = 0; i < 5; ++i) {
        m_Idou.AddData(static_cast<EPerson>(officers[i]), static_cast<ECity>(i), kArrived);
    }
    m_Idou.Action();
    const std::vector<SShown> shown = Shown();
    ASSERT_EQ(ShownNumbers(), (std::vector<int32_t>{10117}));
    const SShown& b = shown[0];
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(b.nCity(i), i);
        EXPECT_EQ(b.nNum(i), 1);
    }
    // This differs from the -1 of an empty slot: the message carries no fourth city, even though
    // the block has stored one.
    EXPECT_EQ(b.nCity(3), -2);
    // Number 3 is the total of distinct cities, not the count of the fourth slot, which would be
    // 1.
    EXPECT_EQ(b.nNum(3), 5);
    EXPECT_EQ(b.nNum(4), 5);
    EXPECT_EQ(m_Idou.GetData(1).aeFirstCity[3], 3);
}

// The transport report: the sovereign's delivery names the soldiers, the number of arms carried and
// the lowest of them; the other blocks are shown as the movement report's with their own messages.
TEST_F(MoveMsgManagerTest, TransportReportMessages) {
    // The index is the arm's number and the value its quantity. A and B overlap at arm 2 so that
    // adding up can be told from overwriting.
    const int32_t armsA[7] = {0, 0, 5, 0, 3, 0, 0};
    const int32_t armsB[7] = {0, 0, 1, 0, 0, 0, 9};
    const int32_t armsC[7] = {4, 0, 0, 0, 0, 0, 0};
    m_Yusou.AddData(static_cast<EPerson>(kSovereign), static_cast<ECity>(1), 1000, armsA, kArrived);
    // The same city as the sovereign's earlier delivery, so these soldiers and arms are added to
    // block A.
    m_Yusou.AddData(static_cast<EPerson>(kOfficerA), static_cast<ECity>(1), 250, armsB, kArrived);
    m_Yusou.AddData(static_cast<EPerson>(kOfficerB), static_cast<ECity>(3), 70, armsC, kArrived);
    // A null arms pointer is accepted and stands for a transport without arms.
    m_Yusou.AddData(static_cast<EPerson>(kSovereign), static_cast<ECity>(0), 10, nullptr, kBack);
    m_Yusou.AddData(static_cast<EPerson>(kOfficerC), static_cast<ECity>(2), 20, armsC, kBack);

    EXPECT_EQ(m_Yusou.GetData(0).nSoldier, 1250);
    // Arm 2 comes from both deliveries, 5 + 1; arm 6 comes only from the second.
    EXPECT_EQ(m_Yusou.GetData(0).anHeisou[2], 6);
    EXPECT_EQ(m_Yusou.GetData(0).anHeisou[6], 9);
    EXPECT_EQ(m_Yusou.GetData(1).nSoldier, 70);
    EXPECT_EQ(m_Yusou.GetData(1).anHeisou[0], 4);

    m_Yusou.Action();
    EXPECT_EQ(SoundsPlayed(), (std::vector<int32_t>{31, 31, 25, 25}));
    const std::vector<SShown> shown = Shown();
    ASSERT_EQ(ShownNumbers(), (std::vector<int32_t>{10133, 10134, 10135, 10136}));

    const SShown& a = shown[0];
    EXPECT_EQ(a.nSpeaker, kSovereign);
    EXPECT_EQ(a.nPerson(0), kSovereign);
    EXPECT_EQ(a.nPerson(1), kSovereign);
    EXPECT_EQ(a.nCity(0), 1);
    EXPECT_EQ(a.nNum(0), 2);
    EXPECT_EQ(a.nNum(1), 1250);
    // Kinds of arms are counted, not pieces: the quantities 6, 3 and 9 give 3, not 18.
    EXPECT_EQ(a.nNum(2), 3);  // arms 2, 4 and 6
    EXPECT_EQ(a.strText(0), "\x8f\x64\x91\x95");  // arm 2, heavy armour

    const SShown& b = shown[1];
    EXPECT_EQ(b.nSpeaker, kReportSpeaker);
    EXPECT_EQ(b.nPerson(2), kOfficerB);
    EXPECT_EQ(b.nCity(0), 3);
    EXPECT_EQ(b.nNum(3), 1);
    EXPECT_EQ(b.nNum(4), 1);
    // The block does hold arms, 4 of arm 0, but its message is given no arm name. Only the
    // sovereign's delivery names arms.
    EXPECT_EQ(b.strText(0), "<unset>");

    EXPECT_EQ(shown[2].nSpeaker, kSovereign);
    EXPECT_EQ(shown[2].nCity(0), 0);
    EXPECT_EQ(shown[2].strText(0), "<unset>");
    EXPECT_EQ(shown[3].nSpeaker, kReportSpeaker);
    EXPECT_EQ(shown[3].nPerson(2), kOfficerC);
}

// A delivery without arms names none: the count 0 and the empty name.
TEST_F(MoveMsgManagerTest, TransportOfSoldiersOnly) {
    m_Yusou.AddData(static_cast<EPerson>(kSovereign), static_cast<ECity>(1), 300, nullptr, kArrived);
    m_Yusou.Action();
    const std::vector<SShown> shown = Shown();
    ASSERT_EQ(ShownNumbers(), (std::vector<int32_t>{10133}));
    EXPECT_EQ(shown[0].nNum(1), 300);
    EXPECT_EQ(shown[0].nNum(2), 0);
    EXPECT_EQ(shown[0].strText(0), "");
}

// The transport report as the player reads it: the arms carried named in English by the lowest
// arm's number (the program's own word stays in text 0), the others' and the returns' summaries with
// their officer, cities and counts.
TEST_F(MoveMsgManagerTest, TransportReportsReadInEnglish) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    // Names are read from the realm instead of being written out, so the expected sentences follow
    // whatever names the fixture gives.
    const std::string sovereign = pcPerson(kSovereign)->strGetFullName();
    const std::string officerA = pcPerson(kOfficerA)->strGetFullName();
    const std::string city0 = pcCity(0)->strGetName();
    const std::string city1 = pcCity(1)->strGetName();
    // An array of zeros must read the same as the null pointer used in the tests above.
    constexpr int32_t kNoArms[7] = {};
    constexpr int32_t kCatapults[7] = {0, 4, 0, 0, 0, 0, 0};
    constexpr int32_t kCrossbowsAndMore[7] = {0, 0, 0, 0, 0, 0, 2};
    // Both entries of the case carry this array, so the quantities double to 10, 6 and 2, yet the
    // sentence still speaks of 3 kinds and names arm 2, the lowest.
    constexpr int32_t kThreeArms[7] = {0, 0, 5, 0, 3, 0, 1};
    struct SCase {
        const char* pszName;
        std::vector<SEntry> entries;
        const int32_t* pnArms;  // each entry's arms
        // One sentence for each block with data, in block order. The sovereign turned back from
        // city 1 and officer A from city 0 fill two blocks and so give two sentences.
        std::vector<std::string> shown;
    };
    // The others' wording depends on both totals: one entry names the officer alone, several
    // entries into one city give the number of officers, and several cities give the number of
    // cities with the first one named.
    const SCase cases[] = {
        {"soldiers only", {{kSovereign, 1, kArrived}}, kNoArms,
         {"We have brought 100 soldiers to " + city1 + "."}},
        {"one arm", {{kSovereign, 1, kArrived}}, kCatapults,
         {"We have brought 100 soldiers and their catapults to " + city1 + "."}},
        {"one arm of two words", {{kSovereign, 1, kArrived}}, kCrossbowsAndMore,
         {"We have brought 100 soldiers and their repeating crossbows to " + city1 + "."}},
        {"three arms, the lowest named", {{kSovereign, 1, kArrived}, {kOfficerA, 1, kArrived}}, kThreeArms,
         {"We have brought 200 soldiers and 3 kinds of arms to " + city1 + ", heavy armour among them."}},
        {"an officer's delivery", {{kOfficerA, 0, kArrived}}, kNoArms,
         {"My lord " + sovereign + ", " + officerA + " has delivered his goods to " + city0 + "."}},
        {"two officers into one city", {{kOfficerA, 0, kArrived}, {kOfficerB, 0, kArrived}}, kNoArms,
         {"My lord " + sovereign + ", " + officerA + " and others, 2 in all, have delivered their goods to " +
          city0 + "."}},
        {"two officers into two cities", {{kOfficerA, 0, kArrived}, {kOfficerB, 1, kArrived}}, kNoArms,
         {"My lord " + sovereign + ", 2 transports led by " + officerA + " and others have reached 2 cities, " +
          city0 + " among them."}},
        {"the sovereign and an officer turned back", {{kSovereign, 1, kBack}, {kOfficerA, 0, kBack}}, kNoArms,
         {"The way to " + city1 + " was barred: we have turned back with our goods.",
          "My lord " + sovereign + ", the way to " + city0 + " was barred: " + officerA +
              " has turned back with his goods."}},
        {"two officers turned back from one city", {{kOfficerA, 0, kBack}, {kOfficerB, 0, kBack}}, kNoArms,
         {"My lord " + sovereign + ", 2 transports have turned back: the way to " + city0 + " was barred."}},
        {"two officers turned back", {{kOfficerA, 0, kBack}, {kOfficerB, 1, kBack}}, kNoArms,
         {"My lord " + sovereign + ", 2 transports have turned back: the ways to 2 cities, " + city0 +
          " among them, were barred."}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Soldiers add up as well as entries; without this the second case would report 200
        // instead of 100.
        m_Yusou.AllClear();
        for (const SEntry& e : c.entries) {
            // Every entry brings 100 soldiers, so the number in the sovereign's sentence is 100
            // times the entries in his group.
            m_Yusou.AddData(static_cast<EPerson>(e.nPerson), static_cast<ECity>(e.nCity), 100, c.pnArms,
                            e.nSentBack);
        }
        // The record of messages is separate from the report and is read from its start below, so
        // the sentences of the case before have to go first.
        ClearCreatedMessages();
        m_Yusou.Action();
        std::vector<std::string> shown;
        for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
            shown.push_back(content.strShown(made));
        }
        // Comparing the whole list also catches a message too many, a missing one, or a wrong
        // order.
        EXPECT_EQ(shown, c.shown);
    }
}

// Nothing is shown for an empty report, nor for one whose officers belong to no force.
TEST_F(MoveMsgManagerTest, EmptyReportsShowNothing) {
    // Neither report has been given an entry yet, so this is Action on the state a new manager
    // starts in.
    m_Idou.Action();
    m_Yusou.Action();
    Person(500).Serve(39, 5);  // serving a district that does not exist: no sovereign
    m_Idou.AddData(static_cast<EPerson>(500), static_cast<ECity>(5), kArrived);
    m_Yusou.AddData(static_cast<EPerson>(500), static_cast<ECity>(5), 10, nullptr, kArrived);
    EXPECT_EQ(m_Idou.eGetSovereign(), -1);
    m_Idou.Action();
    m_Yusou.Action();
    // Nothing was cleared since the start of the test, so this covers both the untouched reports
    // and those of the officer without a sovereign.
    EXPECT_TRUE(Shown().empty());
    EXPECT_TRUE(SoundsPlayed().empty());

    // AllClear empties a filled report.
    m_Idou.AddData(static_cast<EPerson>(kOfficerA), static_cast<ECity>(1), kArrived);
    // This has to remove the entry of officer 500 as well, which Action left in place.
    m_Idou.AllClear();
    m_Idou.Action();
    EXPECT_TRUE(Shown().empty());
    EXPECT_EQ(m_Idou.GetData(1).nNum, 0);
    EXPECT_EQ(m_Idou.GetData(1).aeFirstCity[0], -1);
}

}  // namespace move_msg_manager_test
