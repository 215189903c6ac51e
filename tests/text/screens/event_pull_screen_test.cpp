// An event asked for by number (trigger kind 5) pulled over the widget screen with the message window
// made from its parts, its pages advanced by scripted presses: while the script plays, the event's
// input window is the modal view and the message window opens under it; the screen's tree at that
// moment and the lines the window showed are kept as a text golden.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "event_builder.h"
#include "events/event_manager.h"
#include "support/screen/screen_test_harness.h"
#include "support/text_golden.h"
#include "text/mes_transcript.h"
#include "text/mes_win.h"
#include "ui/dialogs/modal_script_fixture.h"

namespace {

// A set of every scenario with one event asked for by number 5, its speech and its result line.
const char kKind5Set[] = R"(
set ECF00000
bounds 600 70 300
key 0x00C0FFEE
include 0 1 2 3 4 5
trigger 5 chunk 0 event 5 chapter 0
  condition
    inspect eq var(24) num(5)
  end
  simple
  end
  result
    narration 0 The council is remembered.
  end
end
chunk 0
  narration 0 The lords gather in the great hall.
  soliloquy 0 Who will speak first?
end
)";

class EventPullScreenTest : public modal_script_fixture::ModalScriptFixture {
protected:
    void SetUp() override {
        ModalScriptFixture::SetUp();
        mes_transcript::Clear();
        pGetMesWin()->Create(&m_Heap, 1);
        ASSERT_TRUE(pGetMesWin()->isCreated());
        const evb::SCompileResult compiled = evb::Compile(kKind5Set);
        ASSERT_TRUE(compiled.bOk) << compiled.strError;
        for (const evb::SOutputFile& file : compiled.aFile) {
            const std::filesystem::path path = m_Folders.Content() / file.strName;
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary)
                .write(reinterpret_cast<const char*>(file.aBytes.data()), static_cast<std::streamsize>(file.aBytes.size()));
        }
        Event()->Initialize(static_cast<EPerson>(0), 1);
    }
    void TearDown() override {
        Event()->Terminate();
        pGetMesWin()->Destroy();
        ModalScriptFixture::TearDown();
    }
};

TEST_F(EventPullScreenTest, TheEventsInputWindowIsModalWhileItsMessagesShow) {
    std::string screen;
    bool fired = false;
    Run("wait 3\npress A\nwait 3\npress A\nwait 3\n",
        [&] {
            fired = EventPullTrigger(CEventSituation(EVENT_TRIGGER_DIRECT, 5, 0, 0));
            return 0;
        },
        {{2, [&] { screen = screen_test::strDumpScreen(g_WindowSystem); }}});
    EXPECT_TRUE(fired);
    EXPECT_EQ(g_WindowSystem.pGetModalView(), nullptr);
    EXPECT_EQ(Event()->pGetSoleWindow(), nullptr);
    EXPECT_NE(screen.find("MODAL"), std::string::npos) << screen;

    std::string transcript = "screen while the first message shows:\n" + screen + "messages:\n";
    for (uint32_t i = 0; i < mes_transcript::uiGetCount(); ++i) {
        if (const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(i); entry != nullptr) {
            transcript += "  kind " + std::to_string(entry->eKind) + " speaker " + std::to_string(entry->nSpeaker) +
                          ": " + entry->szText + "\n";
        }
    }
    transcript += "result window: " + std::to_string(CEvResultWin::uiGetLastCount()) + " line(s), first \"" +
                  CEvResultWin::pszGetLastLine(0) + "\"\n";
    EXPECT_TRUE(text_golden::MatchesGolden(std::string(QUOR_GOLDEN_DIR) + "/event_pull_kind5.txt", transcript));
}

}  // namespace
