// The sample content's event sets as the build writes them: the game's readers gather them (triggers
// of kinds 0, 3 and 5 from both sets) and their dump gives back the event source they were compiled from;
// no event takes another's result title; the even months' event played in a player's game; the new
// game's opening pulled, its result lines naming the officers its chunk named and the officer it brings
// in standing in a city of his new district.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "evb_content.h"
#include "event_builder.h"
#include "event_script_fixture.h"
#include "events/event_manager.h"
#include "events/event_result_window.h"
#include "events/event_runtime_data.h"
#include "events/event_script_file.h"
#include "platform/kernel/os_time.h"
#include "shell/frame_pump.h"
#include "shell/zero_nin_mode.h"
#include "support/content_messages.h"
#include "text/screens/help_messages.h"
#include "text/mes_win.h"

namespace {

// The event source the sample content is compiled from; empty when it cannot be read.
std::string strEventSource() {
    std::ifstream in(QUOR_EVENT_SOURCE_FILE, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(EventSampleContent, TheGameReadsTheSetsTheSourceDescribes) {
    evb::CContentMount mount;
    ASSERT_TRUE(mount.bMount(QUOR_DEFAULT_CONTENT_DIR));
    CEventDataManager data;
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    ASSERT_EQ(data.GetReadInfo().uiGetCount(), 2u);
    EXPECT_EQ(data.GetIncludeInfo().uiGetCount(), 2u);
    EXPECT_EQ(data.pcGetTriggerData(0)->uiGetCount(), 1u);
    EXPECT_EQ(data.pcGetTriggerData(3)->uiGetCount(), 3u);
    // The events asked for by number: the campaign's opening and the campaign officer's creation.
    EXPECT_EQ(data.pcGetTriggerData(5)->uiGetCount(), 2u);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(5), GetEventFileIdentify("EC000000"));

    std::string dump;
    std::string error;
    ASSERT_TRUE(evb::bDump(dump, error)) << error;
    const std::string source = strEventSource();
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(evb::MeaningfulLines(dump), evb::MeaningfulLines(source));
}

// The result window of an event is titled by its number, and a few numbers name the game's own
// events (the grant of a rank, the pre-ending, the promoted officer's event): the sample's events take
// none of those numbers, so that the opening's and the settlement's results are not headed with
// another event's name.
TEST(EventSampleContent, NoEventIsTitledAsAnotherEvent) {
    evb::CContentMount mount;
    ASSERT_TRUE(mount.bMount(QUOR_DEFAULT_CONTENT_DIR));
    CEventDataManager data;
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    uint32_t events = 0;
    for (uint32_t f = 0; const CIncludeEventInfo* info = data.GetIncludeInfo().pcGetIncludeEventInfo(f); ++f) {
        for (uint32_t j = 0; j < info->uiGetCount(); ++j) {
            const uint32_t number = info->nEventIndex(j);
            EXPECT_NE(number, 0u);
            EXPECT_NE(number, 2u);
            EXPECT_NE(number, CEventManager::kPromotedEvent);
            ++events;
        }
    }
    EXPECT_EQ(events, 5u);
}

// Every numbered event of the sample whose result block narrates, and so ends in a result window, is
// numbered within the title table and named there, so that the window shows a title on its plate and
// not the blank of a number without an event, nor the empty title of a number past the table.
TEST(EventSampleContent, EveryEventEndingInAResultWindowHasItsTitle) {
    std::istringstream source(strEventSource());
    ASSERT_FALSE(source.str().empty());
    // The event number of the trigger read last (-1: none, or "none"), whether its result block is open.
    int64_t number = -1;
    bool inResult = false;
    std::set<int64_t> withResult;
    for (std::string line; std::getline(source, line);) {
        std::istringstream words(line);
        std::string first;
        words >> first;
        if (first == "trigger" || first == "chunk" || first == "set") {
            std::string kind, chunk, word, event;
            number = -1;
            inResult = false;
            if (first == "trigger" && words >> kind >> chunk >> word >> event && event == "event") {
                uint32_t id = 0;
                if (words >> id) {
                    number = id;
                }
            }
        } else if (first == "result") {
            inResult = true;
        } else if (first == "narration" && inResult && number >= 0) {
            withResult.insert(number);
        }
    }
    ASSERT_FALSE(withResult.empty());
    for (const int64_t id : withResult) {
        SCOPED_TRACE("event " + std::to_string(id));
        ASSERT_LT(id, int64_t{CEventManager::kTitleNum});
        EXPECT_STRNE(CEventManager::pszGetEventTitle(static_cast<uint32_t>(id)), " ");
        EXPECT_STRNE(CEventManager::pszGetEventTitle(static_cast<uint32_t>(id)), "");
    }
}

// The sample events played over a small realm.
class EventSampleContentPlay : public event_test::EventScriptTest {
protected:
    void TearDown() override {
        SetRenderSceneHook(nullptr, nullptr);
        m_Texts.Stop();  // before the realm and its message manager go
        EventScriptTest::TearDown();
    }
    // Readies a play of the game's opening over the content's texts and gives the source of its set
    // (empty when the source has none). The portraits fade in and out over frames: the stepped clock
    // goes on a tenth of a second a frame.
    std::string strStartOpening() {
        const std::string source = strEventSource();
        const size_t set = source.find("set ECF00000");
        m_Texts.Start(content_messages::strContentSource());
        SetZeroNinMode(false);
        SetRenderSceneHook([](void*) { plat::SteppedClockAdvance(OSMillisecondsToTicks(100)); }, nullptr);
        return set == std::string::npos ? std::string() : source.substr(set);
    }
    // Pulls the first month's start over the realm as it stands, the opening not yet done.
    void PullOpening(const std::string& set) {
        Rebuild();
        Compile(set);
        Event()->Initialize(static_cast<EPerson>(0), 1);
        Event()->SetDoneFlag(3, 0);
        CEvResultWin::ResetRecord();
        EXPECT_TRUE(EventPullTrigger(CEventSituation(EVENT_TRIGGER_TURN_START)));
    }

    help_messages::CHelpMessages m_Texts;
};

// The even months' settlement event of every scenario (chunk 1 of ECF00000): after the narration of
// the granaries, the ruler who bids every store be filled is the player's own, not the ruler of force
// 0, which in a player's game of another force is a stranger giving orders to the player's stewards.

TEST_F(EventSampleContentPlay, TheEvenMonthsOrderIsGivenByThePlayersOwnRuler) {
    AddRealm(0, 9, 10, 40);  // force 0, a computer force, ruled by officer 40
    Rebuild();
    const std::string source = strEventSource();
    ASSERT_FALSE(source.empty());
    const size_t set = source.find("set ECF00000");
    ASSERT_NE(set, std::string::npos);
    Compile(source.substr(set));
    CScriptFile script;
    ASSERT_TRUE(script.bRead(GetEventFileIdentify("ECF00000"), 1));
    const uint32_t shown = pGetMesWin()->uiGetShownCount();
    CEventScriptPlayer player;
    player.Play(script.pbyGetChunk(), script.uiGetChunkSize());
    ASSERT_EQ(pGetMesWin()->uiGetShownCount(), shown + 2);  // the narration, then the order
    ASSERT_NE(pGetMesWin()->pGetLastShown(), nullptr);
    EXPECT_EQ(static_cast<int32_t>(pGetMesWin()->pGetLastShown()->ePerson), kSovereign);
}


// The new game's opening (trigger 0 of ECF00000, the first month's start), pulled over the content's
// texts: its chunk keeps force 1's ruler, force 2's, the officer it brings in and force 3's ruler in
// the person bank, and its result lines, played after the chunk by the same environment, name them:
// who entered whose service and which two houses are allies. Without an officer to bring in or a
// third force, the lines say so instead of naming whoever the bank last held.
TEST_F(EventSampleContentPlay, TheOpeningsResultLinesNameTheOfficersItsChunkKept) {
    struct SCase {
        bool bStranger;   // an officer not yet found waits in force 1's city
        bool bThirdForce;
        const char* szService;
        const char* szAlliance;
    };
    // (In this order: the second case adds to the first's realm.)
    const SCase cases[] = {
        {false, false, "The stranger found no place in LuHan's house.", "GuanLin's house found no ally."},
        {true, true, "SunTao entered the service of LuHan's house.",
         "GuanLin and MaChao swore an alliance for twelve months."},
    };
    const std::string set = strStartOpening();
    ASSERT_FALSE(set.empty());
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.szService);
        AddRealm(1, 9, 10, 40).Name("Lu", "Han");
        Person(kSovereign).Name("Guan", "Lin");  // force 2's ruler
        if (c.bThirdForce) {
            AddRealm(3, 11, 13, 41).Name("Ma", "Chao");
        }
        if (c.bStranger) {
            Person(50).Name("Sun", "Tao").Mibun(kMibunMihakken).Location(10);
        }
        PullOpening(set);
        EXPECT_EQ(Var(64), 40);
        EXPECT_EQ(Var(65), kSovereign);
        EXPECT_EQ(Var(66), c.bStranger ? 50 : -1);
        ASSERT_EQ(CEvResultWin::uiGetShownCount(), 1u);
        ASSERT_EQ(CEvResultWin::uiGetLastCount(), 2u);
        EXPECT_EQ(content_messages::strPlainText(CEvResultWin::pszGetLastLine(0)), c.szService);
        EXPECT_EQ(content_messages::strPlainText(CEvResultWin::pszGetLastLine(1)), c.szAlliance);
        Event()->Terminate();
    }
}

// The officer the opening brings into force 1 comes to his new lord: wherever he was found (a city
// no force holds, another force's city), he serves force 1's ruler's district and stands in the
// ruler's city, not in a city outside every city of his force.
TEST_F(EventSampleContentPlay, TheOpeningsOfficerStandsInACityOfHisNewDistrict) {
    const std::string set = strStartOpening();
    ASSERT_FALSE(set.empty());
    const int32_t foundIn[] = {20, kCity};  // a neutral city; force 2's city
    for (const int32_t where : foundIn) {
        SCOPED_TRACE("found in city " + std::to_string(where));
        AddRealm(1, 9, 10, 40);
        AddCity(20, realm_test::kNone);
        Person(50).Mibun(kMibunMihakken).Location(where);
        PullOpening(set);
        ASSERT_EQ(Var(66), 50);
        const CPerson* officer = g_GameData.cGetPersonElement()->pcGetPerson(static_cast<EPerson>(50));
        ASSERT_NE(officer, nullptr);
        EXPECT_EQ(static_cast<int32_t>(officer->eGetForce()), 1);
        EXPECT_EQ(static_cast<int32_t>(officer->eGetDistrict()), 9);
        EXPECT_EQ(static_cast<int32_t>(officer->eGetMibun()), kMibunGeneki);
        EXPECT_EQ(static_cast<int32_t>(officer->eGetLocationCity()), 10);
        const CCity* city = g_GameData.cGetCityElement()->pcGetCity(officer->eGetLocationCity());
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(city->eGetDistrict(), officer->eGetDistrict());
        Event()->Terminate();
    }
}

}  // namespace
