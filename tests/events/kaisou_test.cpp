// The reminiscence: its selection (entries no longer true, each overlap rule, ties on points, more than
// eight candidates, none at all, the bonuses) against hand-computed oracles, and its playback on the
// stepped clock (the entries at their seconds, fewer than two entries, music 33).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "event_presentation_fixture.h"
#include "events/event_map_view.h"
#include "events/exec_kaisou.h"
#include "events/kaisou_window.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/stand_in_journal.h"
#include "support/content_messages.h"
#include "support/kaisou_records.h"
#include "rules/quorfunc.h"
#include "text/msg_args.h"
#include "text/str_enum_text.h"
#include "ui/framework/window_system.h"

namespace {

using namespace kaisou_records;

constexpr int32_t kOtherOfficer = 30;

class KaisouTest : public event_test::EventPresentationTest {
protected:
    void SetUp() override {
        EventPresentationTest::SetUp();
        g_GameData.cGetKaisouDataElement()->Bind();
        g_GameData.cGetKaisouDataKindElement()->Bind();
        Clear();
    }
    static std::vector<int32_t> Selected() {
        EKaisouData order[kaisou::kChosenNum];
        kaisou::SelectKaisou(order);
        return std::vector<int32_t>(order, order + kaisou::kChosenNum);
    }
};

// ======== selection ========

TEST_F(KaisouTest, TheBestEightByPointsInDateOrder) {
    struct SCase {
        const char* pszName;
        void (*fill)();
        std::vector<int32_t> order;
    };
    const SCase cases[] = {
        {"none at all", [] {}, {-1, -1, -1, -1, -1, -1, -1, -1}},
        // Eleven entries of 50 points, one of 80 and one of 90 (category 12, sorted a turn late): the
        // two best, then the lowest places of the ties; a later date sorts later, and among equal
        // sort dates the lower place goes first.
        {"ties, more than eight, a later category",
         [] {
             Kind(40, 30, 50);
             Kind(41, 31, 80);
             Kind(42, 12, 90);
             for (int32_t p = 0; p < 10; ++p) {
                 Put(p, 40, 10 - p);
             }
             Put(4, 40, 4);
             Put(10, 41, 3);
             Put(11, 42, 3);
         },
         {10, 4, 11, 5, 3, 2, 1, 0}},
        // Everything worth 10 points: entries no longer true and entries covered drop out.
        {"invalid entries and each overlap rule",
         [] {
             Kind(40, 30, 10);
             Kind(44, 30, 10, true);
             Kind(45, 8, 10);
             Kind(46, 7, 10);
             Kind(47, 24, 10);
             Kind(48, 10, 10);
             Kind(49, 17, 10);
             Kind(50, 25, 10);
             Put(0, 43, 1);                                      // a kind not in use
             Put(1, 44, 1);                                      // the player's only, not the player's
             Put(2, 44, 1, true);                                // the player's, but no opening entry
             Put(3, 45, 2, false, kPlayerForce, kOtherOfficer);  // recruited by a force he is not in
             Put(4, 45, 7, false, kPlayerForce, kSovereign);     // covered by the Koukin moment (9)
             Put(5, 46, 2, false, kPlayerForce);                 // half the land: one city is not
             Put(6, 47, 5);                                      // a son's death
             Put(7, 48, 5, false, 5, 233);                       // a ruin about officer 233 that turn
             Put(8, 40, 5);                                      // same turn, a higher number: stays
             Put(9, 49, 7);                                      // the Koukin moment
             Put(10, 45, 7, false, kPlayerForce, kSovereign);    // a higher number than it: stays
             Put(12, 40, 9);                                     // covered by the BijoRenkan moment (13)
             Put(13, 50, 9);
         },
         {6, 8, 9, 10, 13, -1, -1, -1}},
    };
    for (const SCase& c : cases) {
        Clear();
        c.fill();
        EXPECT_EQ(Selected(), c.order) << c.pszName;
    }
}

TEST_F(KaisouTest, PointsAndTheirBonuses) {
    Kind(48, 10, 10);
    Kind(51, 1, 20);
    Kind(52, 13, 30);
    // Two ruins of the player's: the older earns the bonus.
    Put(0, 48, 3, true);
    Put(1, 48, 2, true);
    EXPECT_EQ(kaisou::GetOldestRuinKaisou(), 1);
    EXPECT_EQ(kaisou::nCalcKaisouPoint(Entry(1)), 10 + 100 + 200);
    EXPECT_EQ(kaisou::nCalcKaisouPoint(Entry(0)), 10 + 100);
    // An entry of a kind not in use scores -1.
    Put(2, 60, 1);
    EXPECT_EQ(kaisou::nCalcKaisouPoint(Entry(2)), -1);
    // The newest domination earns nothing while the force holds just the cities it held then.
    CKaisouData* domination = Put(3, 51, 4, false, kPlayerForce);
    domination->SetShihaiCities(kCity, 1);
    EXPECT_EQ(kaisou::GetNewestDominationKaisou(), -1);
    domination->SetShihaiCities(7, 1);
    EXPECT_EQ(kaisou::GetNewestDominationKaisou(), 3);
    EXPECT_EQ(kaisou::nCalcKaisouPoint(Entry(3)), 20 + 200);
    // The newest enthronement of the player's.
    Put(4, 52, 1, true);
    Put(5, 52, 6, true);
    Put(6, 52, 6, true);
    EXPECT_EQ(kaisou::GetNewestEnthronementKaisou(), 5);
    EXPECT_EQ(kaisou::GetOldestDominationKaisou(), -1);  // the domination entry is not the player's
}

TEST_F(KaisouTest, AProvinceIsHeldWhenEveryCityInUseOfItIs) {
    Kind(56, 6, 20);  // category 6: province 5
    const CKaisouData* entry = Put(0, 56, 1, false, kPlayerForce);
    auto province = [](int32_t city, int32_t p) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(city))->Set<SCitySaveData::kProvince>(p);
    };
    // A province without cities passes.
    EXPECT_TRUE(kaisou::IsValidKaisouProvince(entry, 5));
    province(kCity, 5);
    EXPECT_TRUE(kaisou::IsValidKaisou(entry));
    // Force 5 holds city 7.
    province(7, 5);
    EXPECT_FALSE(kaisou::IsValidKaisou(entry));
    // A force not in use holds nothing.
    Put(1, 56, 1, false, 9);
    EXPECT_FALSE(kaisou::IsValidKaisouProvince(Entry(1), 4));
}

// ======== playback ========

class KaisouPlayback : public KaisouTest {
protected:
    void SetUp() override {
        KaisouTest::SetUp();
        Kind(40, 30, 10, false, 141, true);
        Kind(48, 10, 10, false, -1, true);
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        if (m_pWindow != nullptr) {
            m_pWindow->Close();
            delete m_pWindow;
        }
        KaisouTest::TearDown();
    }
    void Open(std::vector<int32_t> entries) {
        entries.resize(CKaisouWin::kEntryNum, -1);
        for (int32_t k = 0; k < CKaisouWin::kEntryNum; ++k) {
            m_aeEntry[k] = static_cast<EKaisouData>(entries[static_cast<size_t>(k)]);
        }
        m_pWindow = new CKaisouWin(m_aeEntry, nullptr);
        m_pWindow->Open();
    }
    // One frame ms after the last: the callback's and the window's updates.
    void Frame(uint32_t ms) {
        AdvanceMs(ms);
        m_pWindow->pGetCallback()->Update();
        m_pWindow->Update(static_cast<float>(ms) / 1000.0f);
    }
    // Frames of ms until second t of the sequence.
    void PlayUntil(int32_t t, uint32_t ms = 250) {
        while (!m_pWindow->isFinished() && m_pWindow->pGetCallback()->uiGetElapsed() < static_cast<uint32_t>(t) * 1000) {
            Frame(ms);
        }
    }
    bool Done(int32_t step, int32_t k) const { return m_pWindow->pGetCallback()->isStepDone(step, k); }
    // The first message made with the number the category's line has (5090 + category), or null.
    static const SCreatedMessage* pcToldLine(int32_t category) {
        for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
            if (made->args.uiGetMessageNumber() == 5090u + static_cast<uint32_t>(category)) {
                return made;
            }
        }
        return nullptr;
    }

    EKaisouData m_aeEntry[CKaisouWin::kEntryNum];
    CKaisouWin* m_pWindow = nullptr;
};

TEST_F(KaisouPlayback, EntriesComeAtTheirSecondsAndTheLastStaysUntilTheClosingFade) {
    for (int32_t p = 0; p < 8; ++p) {
        Put(p, 40, p, true, kPlayerForce, kSovereign, kCity)->SetShihaiCities(kCity, 1);
    }
    Open({0, 1, 2, 3, 4, 5, 6, 7});
    ASSERT_NE(m_pWindow->pGetCallback(), nullptr);
    const int32_t music = g_StandInJournal.nFind("sndmgrChangeBGM");
    ASSERT_GE(music, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(music))->anArg[0], 33);
    Frame(1);
    // Entry 1 starts at second 8: its tint and point at 9, its narration and pictures at 10.
    PlayUntil(9);
    EXPECT_TRUE(Done(5, 1));
    EXPECT_FALSE(Done(0, 1));
    EXPECT_EQ(m_pWindow->pGetMapView()->eGetAreaForce(kCity), kPlayerForce);
    PlayUntil(10);
    EXPECT_TRUE(Done(0, 1));
    EXPECT_TRUE(Done(2, 1));
    // With eight entries there is no catch-up: the seventh ends at 45, the last starts at 46.
    PlayUntil(45);
    EXPECT_TRUE(Done(6, 6));
    EXPECT_FALSE(Done(5, 7));
    PlayUntil(47);
    EXPECT_TRUE(Done(5, 7));
    PlayUntil(57);
    EXPECT_EQ(m_pWindow->pGetMapView()->nGetFadeState(), 1);
    EXPECT_GE(g_StandInJournal.nFind("sndmgrFadeOutBGM"), 0);
    PlayUntil(66);
    EXPECT_TRUE(m_pWindow->isFinished());
    // The last entry never goes out by itself.
    EXPECT_FALSE(Done(4, 7));
    EXPECT_FALSE(Done(6, 7));
}

TEST_F(KaisouPlayback, WithTwoEntriesTheClockJumpsToTheLastAndWithOneItEndsAtOnce) {
    Put(0, 48, 1, true, kPlayerForce, kSovereign, kCity)->SetShihaiCities(kCity, 1);
    Put(1, 40, 2, false, kPlayerForce, -1, 7);
    Open({0, 1});
    Frame(1);
    PlayUntil(6);
    // A ruin with a portrait changes its look two seconds after it came in.
    EXPECT_TRUE(Done(3, 0));
    PlayUntil(9);
    EXPECT_TRUE(Done(6, 0));
    EXPECT_EQ(m_pWindow->pGetMapView()->eGetAreaForce(kCity), kPlayerForce);
    // Entry 0 over at second 9: the clock jumps to 46 in the same frame.
    EXPECT_GE(m_pWindow->pGetCallback()->uiGetElapsed(), 46000u);
    PlayUntil(47);
    EXPECT_TRUE(Done(5, 1));
    // Not the player's: every tint cleared, none painted.
    EXPECT_EQ(m_pWindow->pGetMapView()->eGetAreaForce(kCity), -1);
    m_pWindow->Close();
    delete m_pWindow;
    m_pWindow = nullptr;

    Open({0});
    Frame(1);
    EXPECT_TRUE(m_pWindow->isFinished());
    EXPECT_EQ(g_StandInJournal.uiCountOf("sndmgrChangeBGM"), 2u);
}

// With seven entries the sixth (start 32) is over at 39 and the clock jumps to the last's 46. The
// narration's year: the scenario's start year plus the entry's months; a year before the era shows
// "紀元前" and its magnitude, year 0 shows "0".
TEST_F(KaisouPlayback, WithSevenEntriesTheClockJumpsAfterTheSixthAndYearsBeforeTheEraShowTheirPrefix) {
    SScenarioHeader* header = g_GameData.pGetScenarioHeader();
    const int32_t savedYear = header->nGet<SScenarioHeader::kStartYear>();
    const int32_t savedMonth = header->nGet<SScenarioHeader::kStartMonth>();
    header->Set<SScenarioHeader::kStartYear>(-3);
    header->Set<SScenarioHeader::kStartMonth>(0);
    // Entry p at turn 12 p: years -3, -2, ..., 3.
    for (int32_t p = 0; p < 7; ++p) {
        Put(p, 40, 12 * p, true, kPlayerForce, kSovereign, kCity);
    }
    ClearCreatedMessages();
    Open({0, 1, 2, 3, 4, 5, 6});
    Frame(1);
    PlayUntil(39);
    EXPECT_TRUE(Done(6, 5)) << "the sixth entry's point is gone at 39";
    EXPECT_GE(m_pWindow->pGetCallback()->uiGetElapsed(), 46000u) << "the clock jumped to the last";
    PlayUntil(49);
    EXPECT_TRUE(Done(0, 6));
    std::vector<std::string> years;
    for (uint32_t i = 0; const SCreatedMessage* made = pGetCreatedMessage(i); ++i) {
        if (made->args.uiGetMessageNumber() != 5090 + 30) {  // kind 40 is of category 30
            continue;
        }
        for (uint32_t a = 0; const CMsgArgs::SArg* arg = made->args.pGetArg(a); ++a) {
            if (arg->eKind == CMsgArgs::ARG_STR && arg->nSlot == 3) {
                years.push_back(arg->pszText != nullptr ? arg->pszText : "");
            }
        }
    }
    const std::string bc = "\x8b\x49\x8c\xb3\x91\x4f";
    EXPECT_EQ(years, (std::vector<std::string>{bc + "3", bc + "2", bc + "1", "0", "1", "2", "3"}));
    header->Set<SScenarioHeader::kStartYear>(savedYear);
    header->Set<SScenarioHeader::kStartMonth>(savedMonth);
}

// Each moment the game records is told in the player's words: who did what, where and when; a year
// before the era reads "BC" after its magnitude, where the program's own year text is Japanese.
TEST_F(KaisouPlayback, EachMomentTheGameRecordsIsToldWithItsYearInEnglish) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    SScenarioHeader* header = g_GameData.pGetScenarioHeader();
    const int32_t savedYear = header->nGet<SScenarioHeader::kStartYear>();
    const int32_t savedMonth = header->nGet<SScenarioHeader::kStartMonth>();
    header->Set<SScenarioHeader::kStartYear>(-3);
    header->Set<SScenarioHeader::kStartMonth>(0);
    const std::string o = pcPerson(kSovereign)->strGetFullName();
    const std::string c = pcCity(kCity)->strGetName();
    const std::string t = "Kou Shin";  // the text the caller gives: a ruler, a title, a kingdom
    // The kinds the game registers, each of its own category, with the texts their callers give.
    struct SCase {
        int32_t nKind;
        int32_t nTurn;  // 0: 3 BC; 60: the year 2
        bool bOfficer;
        std::string strShown;
        int32_t nAbility = -1;  // the ability whose program's name the entry's second text holds
    };
    const SCase cases[] = {
        {0, 0, true, "In 3 BC " + o + " set out from " + c + " to win the realm."},
        {0, 60, false, "In 2 the struggle for the realm began."},
        {3, 60, true, "In 2 " + o + " took " + c + " and held every city of its province."},
        {7, 0, true, "In 3 BC " + o + " took " + c + "; his force held more than half of the land."},
        {8, 60, true, "In 2 the famed " + o + " came to serve " + t + " at " + c + "."},
        {9, 0, true, "In 3 BC " + o + " came to serve " + t + " at " + c + "."},
        // An officer who joined is remembered with his strongest ability, told in English.
        {8, 60, true, "In 2 the famed " + o + ", known for his prowess in war, came to serve " + t + " at " + c + ".", 1},
        {9, 0, true, "In 3 BC " + o + ", known for his skill in politics, came to serve " + t + " at " + c + ".", 3},
        {9, 60, true, "In 2 " + o + ", known for his leadership, came to serve " + t + " at " + c + ".", 0},
        {10, 60, true, "In 2 the great " + o + " lost " + c + ", his last city, to " + t + "."},
        {11, 0, true, "In 3 BC " + o + " lost his last city, " + c + ", to " + t + "."},
        {12, 60, true, "In 2 " + o + " united the realm."},
        {13, 60, true, "In 2 " + o + " took the title of " + t + "."},
        {14, 0, true, "In 3 BC " + o + " took the throne of " + t + "."},
        {15, 60, true, "In 2 " + o + " succeeded " + t + " as ruler of his force."},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.strShown);
        Clear();
        Kind(k.nKind, k.nKind, 10);
        Kind(48, 10, 10);
        CKaisouData* entry = Put(0, k.nKind, k.nTurn, true, kPlayerForce, k.bOfficer ? kSovereign : -1, kCity);
        entry->SetText(0, t.c_str());
        if (k.nAbility >= 0) {
            entry->SetText(1, str::strGetParamPerson(static_cast<EParamPerson>(k.nAbility)));
        }
        Put(1, 48, k.nTurn + 1, true, kPlayerForce, -1, kCity);
        ClearCreatedMessages();
        Open({0, 1});
        Frame(1);
        PlayUntil(66);
        const SCreatedMessage* told = pcToldLine(k.nKind);
        EXPECT_EQ(content.strShown(told), k.strShown);
        m_pWindow->Close();
        delete m_pWindow;
        m_pWindow = nullptr;
    }
    header->Set<SScenarioHeader::kStartYear>(savedYear);
    header->Set<SScenarioHeader::kStartMonth>(savedMonth);
}

// The moments only an event records (an uprising's, a son's death, a lady's schemes): each
// registered as the event's command registers it and told with its year, its officer or without.
TEST_F(KaisouPlayback, TheMomentsOnlyAnEventRecordsAreToldToo) {
    const content_messages::CContentMessages content;
    ASSERT_TRUE(content.bReady());
    const std::string o = pcPerson(kSovereign)->strGetFullName();
    const std::string c = pcCity(kCity)->strGetName();
    struct SCase {
        int32_t nCategory;
        bool bOfficer;
        std::string strShown;
    };
    // The scenario starts in the year 1 (turn 0).
    const SCase cases[] = {
        {17, true, " " + o + " took up arms against the rebels risen across the land."},
        {17, false, " rebels rose across the land, and the old order began to fall."},
        {24, true, " " + o + ", his father's heir, died at " + c + ", and his house's hopes with him."},
        {24, false, " a great house lost its heir, and with him its hopes."},
        {25, true, " a lady's web of schemes brought " + o + " down at " + c + "."},
        {25, false, " a lady's web of schemes set the mighty against each other."},
    };
    for (const SCase& k : cases) {
        SCOPED_TRACE(k.strShown);
        Clear();
        Kind(70, k.nCategory, 10);
        Kind(48, 10, 10);
        quorfunc::RegistKaisou(static_cast<EKaisouDataKind>(70), static_cast<EForce>(kPlayerForce), static_cast<ECity>(kCity),
                               static_cast<EPerson>(k.bOfficer ? kSovereign : -1), 1, 0, nullptr, nullptr, nullptr);
        ASSERT_EQ(Entry(0)->eGetKind(), 70) << "the event's moment is registered";
        Put(1, 48, Entry(0)->nGetTurn() + 1, true, kPlayerForce, -1, kCity);
        ClearCreatedMessages();
        Open({0, 1});
        Frame(1);
        PlayUntil(66);
        const SCreatedMessage* told = pcToldLine(k.nCategory);
        const std::string year = "In " + std::to_string(g_GameData.nGetYearOfTurn(Entry(0)->nGetTurn()));
        EXPECT_EQ(content.strShown(told), year + k.strShown);
        m_pWindow->Close();
        delete m_pWindow;
        m_pWindow = nullptr;
    }
}

}  // namespace
