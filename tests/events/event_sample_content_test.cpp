// The sample content's event sets as the build writes them: the game's readers gather them (triggers
// of kinds 0, 3 and 5 from both sets) and their dump gives back the event source they were compiled from;
// no event takes another's result title; the even months' event played in a player's game.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "evb_content.h"
#include "event_builder.h"
#include "event_script_fixture.h"
#include "events/event_manager.h"
#include "events/event_runtime_data.h"
#include "events/event_script_file.h"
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
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(512), GetEventFileIdentify("EC000000"));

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

// Every numbered event of the sample within the title table is named there, so that its result window
// shows a title on its plate and not the blank of a number without an event.
TEST(EventSampleContent, EveryNumberedEventHasItsTitle) {
    std::istringstream source(strEventSource());
    ASSERT_FALSE(source.str().empty());
    int32_t numbered = 0;
    for (std::string line; std::getline(source, line);) {
        std::istringstream words(line);
        std::string trigger, kind, chunk, number, event;
        if (!(words >> trigger >> kind >> chunk >> number >> event) || trigger != "trigger" || event != "event") {
            continue;
        }
        uint32_t id = 0;
        if (!(words >> id) || id >= CEventManager::kTitleNum) {
            continue;
        }
        ++numbered;
        EXPECT_STRNE(CEventManager::pszGetEventTitle(id), " ") << "event " << id;
        EXPECT_STRNE(CEventManager::pszGetEventTitle(id), "") << "event " << id;
    }
    EXPECT_GT(numbered, 0);
}

// The even months' settlement event of every scenario (chunk 1 of ECF00000): after the narration of
// the granaries, the ruler who bids every store be filled is the player's own, not the ruler of force
// 0, which in a player's game of another force is a stranger giving orders to the player's stewards.
class EventSampleContentPlay : public event_test::EventScriptTest {};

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

}  // namespace
