// Test support of the script player, command and pull tests: the small realm of the environment
// tests with a temporary content folder, event sets compiled into it by the event builder, script
// chunks read back through the game's script file, and walks of them by a player.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "evb_content.h"
#include "event_builder.h"
#include "event_realm_fixture.h"
#include "events/event_file_name.h"
#include "events/event_script_file.h"
#include "events/event_script_player.h"
#include "support/event_set_folder.h"
#include "support/temp_dir.h"

namespace event_test {

using Bytes = std::vector<uint8_t>;

// The head of a set of every scenario; its chunks and triggers follow.
inline const char kSetHead[] = "set ECF00000\nbounds 600 70 300\nkey 0x1234ABCD\ninclude 0 1 2 3 4 5\n";

class EventScriptTest : public EventRealmTest {
protected:
    void SetUp() override {
        EventRealmTest::SetUp();
        ASSERT_TRUE(m_Mount.bMount(m_Folder.str()));
        CEventScriptPlayer::SetConditionFlag(0);
    }
    void TearDown() override {
        m_Mount.Unmount();
        EventRealmTest::TearDown();
    }

    // Compiles source (whole sets) into the content folder.
    void Compile(const std::string& source) { ASSERT_EQ(testsupport::strCompileEventSets(m_Folder.Path(), source), ""); }

    // The bytes of a chunk whose commands are body (without its end), compiled and read back.
    Bytes Chunk(const std::string& body) {
        Compile(std::string(kSetHead) + "chunk 0\n" + body + "\nend\n");
        CScriptFile script;
        if (!script.bRead(GetEventFileIdentify("ECF00000"), 0)) {
            ADD_FAILURE() << "the chunk cannot be read";
            return {};
        }
        return Bytes(script.pbyGetChunk(), script.pbyGetChunk() + script.uiGetChunkSize());
    }

    // A walk of bytes with a player of the block kind, counting.
    static int32_t Play(CEventScriptPlayer& player, const Bytes& bytes) {
        player.SetCounting(1);
        return player.Play(bytes.data(), static_cast<uint32_t>(bytes.size()));
    }

    static int32_t Var(int32_t n) { return EventEnvironment()->GetVariable(static_cast<EEventScriptVariable>(n)); }
    static void SetVar(int32_t n, int32_t v) { EventEnvironmentUpdatable()->SetVariable(static_cast<EEventScriptVariable>(n), v); }

    testsupport::CTempDir m_Folder{"quor_event_scripts"};
    evb::CContentMount m_Mount;
};

}  // namespace event_test
