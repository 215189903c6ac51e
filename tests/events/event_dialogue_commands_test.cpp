// The dialogue commands over assembled scripts: speeches, monologues and narrations shown expanded
// with their voices, yes/no questions whose answer steers the flow, menus in the computer-only game,
// the masked speech and its shown name, and the commands that only fill script strings.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "event_script_fixture.h"
#include "core/system/cafe_system.h"
#include "core/system/system_test_support.h"
#include "message_compiler/msg_compiler.h"
#include "platform/kernel/os_heap.h"
#include "support/test_heap.h"
#include "text/msg_test_manager.h"
#include "text/vqx_msg_mgr.h"
#include "events/event_command_handlers.h"
#include "events/event_manager.h"
#include "gamedata/stand_in_journal.h"
#include "shell/zero_nin_mode.h"
#include "text/mes_win.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/inp_event.h"

namespace {

using event_test::Bytes;

class EventDialogue : public event_test::EventScriptTest {
protected:
    void SetUp() override {
        EventScriptTest::SetUp();
        yes_no_script::Clear();
        g_StandInJournal.Clear();
    }
    void TearDown() override {
        yes_no_script::Clear();
        SetZeroNinMode(false);
        EventScriptTest::TearDown();
    }
    // Plays body as a walking (not counting) player; the player's result.
    int32_t Run(const std::string& body) {
        const Bytes bytes = Chunk(body);
        CEventScriptPlayer player;
        player.Play(bytes.data(), static_cast<uint32_t>(bytes.size()));
        return player.nGetResult();
    }
    static std::string LastText() {
        const CMesWin::SShown* shown = pGetMesWin()->pGetLastShown();
        return shown != nullptr ? shown->szText : "<none>";
    }
    static int32_t LastSpeaker() {
        const CMesWin::SShown* shown = pGetMesWin()->pGetLastShown();
        return shown != nullptr ? static_cast<int32_t>(shown->ePerson) : -99;
    }
};

// "ab" as the expansion widens it.
const char kWideAb[] = "\x82\x81\x82\x82";

TEST_F(EventDialogue, SpeechesAndNarrationsShowTheirExpandedTextsAndPlayTheirVoices) {
    struct SCase {
        const char* pszWhat;
        const char* pszCommand;
        int32_t nSpeaker;
    };
    const SCase cases[] = {
        {"a conversation shows the speaker", "converse 0 12 30 ab", kSovereign},
        {"a monologue has no officer", "soliloquy 0 ab", 1350},
        {"a narration has none either", "narration 0 ab", -1},
        {"a masked speech shows the speaker", "masked 0 12 30 x | y | ab", kSovereign},
    };
    for (const SCase& c : cases) {
        const uint32_t shown = pGetMesWin()->uiGetShownCount();
        Run(c.pszCommand);
        EXPECT_EQ(pGetMesWin()->uiGetShownCount(), shown + 1) << c.pszWhat;
        EXPECT_EQ(LastText(), kWideAb) << c.pszWhat;
        EXPECT_EQ(LastSpeaker(), c.nSpeaker) << c.pszWhat;
    }
    // A text that inserts a message plays that message's voice before it is shown.
    g_StandInJournal.Clear();
    Run("converse 0 12 30 \\%0003ab");
    const int32_t played = g_StandInJournal.nFind("sndmgrPlaySE");
    ASSERT_GE(played, 0);
    EXPECT_EQ(g_StandInJournal.pGetCall(static_cast<uint32_t>(played))->anArg[0], 25003 - 24794);
    // A text without one plays none.
    g_StandInJournal.Clear();
    Run("narration 0 ab");
    EXPECT_EQ(g_StandInJournal.nFind("sndmgrPlaySE"), -1);
}

// A conversation line puts its speaker's portrait at his speaking place and the others at their
// listening places, darkened.
TEST_F(EventDialogue, AConversationMovesTheSpeakersPortraitForward) {
    Event()->InitializeCallback();
    CEventPersonStillManager* persons = Event()->pGetPersonStillManager();
    ASSERT_NE(persons, nullptr);
    persons->SetSituation(2);
    persons->RegistPerson(STILL_POS_LEFT, static_cast<EPerson>(kSovereign));
    persons->RegistPerson(STILL_POS_RIGHT, static_cast<EPerson>(30));
    for (const auto& [speaker, listener] : {std::pair{12, 30}, std::pair{30, 12}}) {
        persons->AllClearOrder();
        Run("converse 0 " + std::to_string(speaker) + " " + std::to_string(listener) + " ab");
        const int32_t speaking = persons->eGetPos(static_cast<EPerson>(speaker));
        const int32_t listening = persons->eGetPos(static_cast<EPerson>(listener));
        const SStillOrder& forward = persons->pGetQueue(speaking)[0];
        const SStillOrder& back = persons->pGetQueue(listening)[0];
        EXPECT_EQ(forward.nKind, STILL_ORDER_MOVE) << speaker;
        EXPECT_FLOAT_EQ(forward.fScale, 1.0f) << speaker;
        EXPECT_EQ(forward.byDarkness, 0) << speaker;
        EXPECT_FLOAT_EQ(back.fScale, 0.8f) << speaker;
        EXPECT_EQ(back.byDarkness, CEventPersonStillManager::kListenDarkness) << speaker;
    }
    Event()->ReleaseCallback();
}

TEST_F(EventDialogue, AYesNoQuestionSteersTheFlow) {
    const char* const questions[] = {"converse 2 12 30 ab", "soliloquy 2 ab", "narration 2 ab", "masked 2 12 30 x | y | ab"};
    for (const char* question : questions) {
        for (bool yes : {true, false}) {
            yes_no_script::PushAnswer(yes);
            Run(std::string(question) + "\nif 1\nsubstitute 40 value num(1)\nend\nelse 1023\nsubstitute 40 value num(2)\nend");
            EXPECT_EQ(Var(40), yes ? 1 : 2) << question << (yes ? " yes" : " no");
        }
    }
}

TEST_F(EventDialogue, MenusInTheComputerOnlyGameTakeTheFirstChoice) {
    SetZeroNinMode(true);
    const uint32_t shown = pGetMesWin()->uiGetShownCount();
    EXPECT_EQ(Run("menu Which? | one | two"), 1);
    EXPECT_EQ(Run("menu Which? | one | two | three"), 1);
    EXPECT_EQ(pGetMesWin()->uiGetShownCount(), shown);
    // One text is a plain narration and leaves the result as a fresh player has it.
    const int32_t fresh = Run("substitute 40 value num(0)");
    EXPECT_EQ(Run("menu ab"), fresh);
    EXPECT_EQ(LastText(), kWideAb);
    // No text at all does nothing.
    EXPECT_EQ(Run("cmd 20 0"), fresh);
    EXPECT_EQ(pGetMesWin()->uiGetShownCount(), shown + 1);
}

// The menu's frame: the skip view's state noted, the third item chosen.
int32_t s_nSkipVisibleInMenu = -1;
int32_t s_nSkipEnabledInMenu = -1;

int32_t ChooseTheThirdItem() {
    if (const CEvSkipView* skip = Event()->pGetSkipView(); skip != nullptr) {
        s_nSkipVisibleInMenu = skip->isVisible();
        s_nSkipEnabledInMenu = skip->isEnable();
    }
    CInpEvent::s_dwValue = 2;
    return 0;
}

TEST_F(EventDialogue, AMenuAsksUnderItsQuestionWithTheSkipViewPutAway) {
    Event()->CreateEvView();
    CEvSkipView* skip = Event()->pGetSkipView();
    skip->SetVisible(1);
    skip->SetEnable(1);
    CInpEvent::SetFrame(ChooseTheThirdItem);
    // Four texts: the first is the question, the other three the menu; the third item is result 3.
    EXPECT_EQ(Run("menu Which road? | north | east | south\nif 3\nsubstitute 40 value num(7)\nend"), 3);
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(Var(40), 7);
    EXPECT_EQ(s_nSkipVisibleInMenu, 0);
    EXPECT_EQ(s_nSkipEnabledInMenu, 0);
    EXPECT_EQ(skip->isVisible(), 1);
    EXPECT_EQ(skip->isEnable(), 1);
    // The question was shown as a narration; the message window's event mode is on again.
    EXPECT_EQ(LastSpeaker(), -1);
    EXPECT_EQ(pGetMesWin()->nGetFastForwardEnabled(), 1);
    // A skip view that was hidden stays hidden.
    skip->SetVisible(0);
    CInpEvent::SetFrame(ChooseTheThirdItem);
    Run("menu Which road? | north | east");
    CInpEvent::SetFrame(nullptr);
    EXPECT_EQ(skip->isVisible(), 0);
    Event()->DestroyEvView();
}

TEST_F(EventDialogue, StringCommandsFillTheirSlotsAndIgnoreSlotsOfTenAndAbove) {
    Run("stringset 2 ab\nstringset 10 cd");
    EXPECT_STREQ(Event()->GetString(static_cast<EEventScriptString>(2)), kWideAb);
    // The message-into-string command (slot 9, message 7151 with officers 12 and none): without message
    // files the text is empty; slot 10 is left alone.
    Event()->SetString(static_cast<EEventScriptString>(9), "old");
    Run("cmd 38 " + std::to_string(10 | 7151 << 8) + " 12 0");
    EXPECT_STREQ(Event()->GetString(static_cast<EEventScriptString>(9)), "old");
    Run("cmd 38 " + std::to_string(9 | 7151 << 8) + " 12 0");
    EXPECT_STREQ(Event()->GetString(static_cast<EEventScriptString>(9)), "");
    // Both act in skip mode too.
    const Bytes bytes = Chunk("stringset 3 ab");
    CEventScriptPlayer player;
    player.SetSkip(1);
    player.Play(bytes.data(), static_cast<uint32_t>(bytes.size()));
    EXPECT_STREQ(Event()->GetString(static_cast<EEventScriptString>(3)), kWideAb);
}

// Under a message manager the message-into-string command fills the message with the officers it
// names: the first two person codes go into the message's officer slots 0 and 1.
TEST_F(EventDialogue, TheMessageIntoStringCommandFillsTheMessagesOfficers) {
    void* block = plat::pHeapAllocAligned(16u << 20, 64);
    ASSERT_NE(block, nullptr);
    const ovra::S_PD_SYS_INIT_PARAMS params = systest::NoFileSystem();
    ASSERT_NE(ovra::CCafeSystem::CreateSystem(block, 16u << 20, &params), nullptr);
    const msgc::SCompileResult compiled =
        msgc::Compile("section 1\nmessage 7151: {officer0.name} greets {officer1.name}.\n");
    ASSERT_TRUE(compiled.bOk) << compiled.strError;
    msg_test::CMemoryFileAccess access;
    for (uint32_t k = 0; k < msgc::kSectionCount; ++k) {
        access.files["Ux/Msg/VQXMSG0" + std::to_string(k) + ".vqx"] = compiled.aSection[k];
    }
    CTestHeap heap;
    ASSERT_NE(InitVQXMSGMGR(heap.pGet(), &access), nullptr);
    Person(kSovereign).Name("Guan", "Lin");
    Person(30).Name("Zhao", "Ren");

    // Person codes 12 and 30 in the command's first two 16-bit person fields.
    Run("cmd 38 " + std::to_string(9 | 7151 << 8) + " " + std::to_string(12 | 30 << 16) + " 0");
    const std::string text = Event()->GetString(static_cast<EEventScriptString>(9));
    EXPECT_NE(text.find("Guan"), std::string::npos) << text;
    EXPECT_NE(text.find(" greets "), std::string::npos) << text;
    EXPECT_NE(text.find("Zhao"), std::string::npos) << text;
    EXPECT_LT(text.find("Guan"), text.find("Zhao")) << text;

    TermVQXMSGMGR();
    systest::DropSystem();
    plat::HeapFree(block);
}

TEST_F(EventDialogue, TheShownNameOfAMaskedSpeechIsCutOnAWholeCharacter) {
    char name[event_commands::kShownNameBytes];
    event_commands::JoinShownName(name, "\x92\xa3", "\x8e\x9c");
    EXPECT_STREQ(name, "\x92\xa3\x8e\x9c");
    const std::string first(200, 'a');
    std::string second;
    for (int32_t i = 0; i < 40; ++i) {
        second += "\x82\xa0";
    }
    event_commands::JoinShownName(name, first.c_str(), second.c_str());
    // 200 + 27 whole characters = 254 bytes; the 28th would leave no room for the terminator.
    EXPECT_EQ(std::strlen(name), 254u);
    EXPECT_EQ(std::string(name + 252), "\x82\xa0");
    event_commands::JoinShownName(name, std::string(300, 'b').c_str(), "c");
    EXPECT_EQ(std::string(name), std::string(255, 'b'));
}

}  // namespace
