// The message window's transcript: every way a text is shown adds an entry of its kind with its
// speaker, and a text built from a numbered message carries that message's number and its arguments
// by type; yes/no questions answer from the script and no without one.
#include "text/mes_transcript.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/city.h"
#include "gamedata/stand_in_journal.h"
#include "text/mes_win.h"
#include "text/msg_args.h"
#include "text/narration.h"
#include "text/person_mes.h"
#include "text/still_mes.h"
#include "text/yes_no_narration.h"
#include "ui/widgets/sub_command_window.h"

namespace {

// Bound handles over records of their own with the given numbers.
struct SRecords {
    // The braces value-initialise the records, so the constructor has to set no more than the
    // number by which the tests recognise each object.
    SPersonSaveData personRecord{};
    SCitySaveData cityRecord{};
    SItemSaveData itemRecord{};
    CPerson person;
    CCity city;
    CItem item;
    // Left without Initialize on purpose: the argument test needs an officer handle with no
    // record, which is expected to keep its object kind but give -1 as its number.
    CPerson unbound;

    // The three numbers differ from one another, so an argument or speaker taken from the wrong
    // record shows up as a wrong number. 412 is repeated in the tests' tables and as kOfficer;
    // change them together.
    SRecords() {
        personRecord.Set<SPersonSaveData::kNumber>(412);
        cityRecord.Set<SCitySaveData::kNumber>(17);
        itemRecord.Set<SItemSaveData::kNumber>(233);
        person.Initialize(SPersonInit{&personRecord});
        city.Initialize(SCityInit{&cityRecord});
        item.Initialize(SItemInit{&itemRecord});
    }
};

// The transcript, the journals and the answer script are global, so they are cleared on both sides
// of a test: before it, because other tests may have left entries, and after it, so that nothing
// is handed on.
class MesTranscriptTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    // Static and callable in mid-test: the table-driven tests call it at the start of each case,
    // so that counts start again at 0 and index 0 belongs to the case at hand.
    static void Reset() {
        mes_transcript::Clear();
        ClearCreatedMessages();
        ClearNarrationJournal();
        ClearPersonMesJournal();
        // Drops unused answers along with the recorded questions. The speech and choice cases
        // below push an answer that no question takes, and it must not answer a question in a
        // later case.
        yes_no_script::Clear();
        pGetMesWin()->ResetRecord();
        g_StandInJournal.Clear();
    }
    // Entry indices follow the running count rather than a position in the ring, so count - 1 is
    // the newest entry even after old ones have dropped out. Call this after at least one text has
    // been shown. The result refers to the transcript's own entry and is not a copy.
    static const SMesTranscriptEntry& Last() {
        const SMesTranscriptEntry* entry = mes_transcript::pGetEntry(mes_transcript::uiGetCount() - 1);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }

    // GoogleTest builds a new fixture object for each test, so the records and handles start fresh
    // there; Reset does not touch them.
    SRecords m_r;
};

// Each case shows one text built from message 5033 with one number argument. The expected fields
// use -1 for "does not apply": no speaker, no still picture, or not a question.
TEST_F(MesTranscriptTest, EveryWayOfShowingATextAddsAnEntryOfItsKind) {
    const struct {
        const char* pszLabel;
        // A plain function pointer is enough because the lambdas capture nothing; what they need
        // comes in through the two parameters.
        void (*pfnShow)(const CPerson* speaker, const char* text);
        // False passes a null speaker. Speech then becomes a narration entry, while a question
        // stays a yes/no entry and merely has -1 as its speaker.
        bool bWithSpeaker;
        EMesKind eKind;
        int32_t nSpeaker;
        int32_t nStillKind;
        int32_t nStill;
        // 0 for the questions, since no answer is scripted here and an unscripted question is
        // answered no; -1 for the other kinds.
        int32_t nAnswer;
    } cases[] = {
        {"narration", [](const CPerson*, const char* t) { Narration(t, nullptr, 1, 0); }, false, MES_KIND_NARRATION,
         -1, -1, -1, -1},
        {"speech", [](const CPerson* p, const char* t) { PersonMes(p, t, 1, 0); }, true, MES_KIND_PERSON, 412, -1, -1,
         -1},
        {"speech without an officer", [](const CPerson* p, const char* t) { PersonMes(p, t, 1, 0); }, false,
         MES_KIND_NARRATION, -1, -1, -1, -1},
        {"window speech", [](const CPerson* p, const char* t) { pGetMesWin()->PersonMes(p, t, 1, 0, BUSTUP_POS_CENTRE, 1, -1); },
         true, MES_KIND_PERSON, 412, -1, -1, -1},
        {"window speech without an officer",
         [](const CPerson* p, const char* t) { pGetMesWin()->PersonMes(p, t, 1, 0, BUSTUP_POS_CENTRE, 1, -1); }, false,
         MES_KIND_NARRATION, -1, -1, -1, -1},
        {"window narration", [](const CPerson*, const char* t) { pGetMesWin()->Narration(t, nullptr, 1, 0, 1); }, false,
         MES_KIND_NARRATION, -1, -1, -1, -1},
        {"still", [](const CPerson*, const char* t) { StillMes(7, 3, t, 1, 0); }, false, MES_KIND_STILL, -1, 7, 3, -1},
        {"question", [](const CPerson*, const char* t) { bYesNoNarration(t, nullptr); }, false, MES_KIND_YES_NO, -1, -1,
         -1, 0},
        {"officer's question", [](const CPerson* p, const char* t) { bYesNoPersonMes(p, t); }, true, MES_KIND_YES_NO,
         412, -1, -1, 0},
        {"officer's question without an officer", [](const CPerson* p, const char* t) { bYesNoPersonMes(p, t); },
         false, MES_KIND_YES_NO, -1, -1, -1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        Reset();
        CMsgArgs args(5033);
        args.SetNum(0, 9);
        // The same pointer goes to the function under test and to the text comparison below. The
        // transcript has to get from this text back to message 5033 and its argument.
        const char* text = CreateMessage(args);
        c.pfnShow(c.bWithSpeaker ? &m_r.person : nullptr, text);
        // Exactly one entry shows that a form which passes its work on to another does not record
        // the text twice. It is an ASSERT because Last needs an entry to refer to.
        ASSERT_EQ(mes_transcript::uiGetCount(), 1u);
        const SMesTranscriptEntry& e = Last();
        EXPECT_EQ(e.eKind, c.eKind);
        EXPECT_EQ(e.nSpeaker, c.nSpeaker);
        EXPECT_EQ(e.nStillKind, c.nStillKind);
        EXPECT_EQ(e.nStill, c.nStill);
        EXPECT_EQ(e.nAnswer, c.nAnswer);
        EXPECT_EQ(e.message.nMessage, 5033);
        EXPECT_EQ(e.message.uiArgCount, 1u);
        EXPECT_STREQ(e.szText, text);
    }
}

// The officer's forms of the speech by message number and of the menu, yes/no and choice questions, by number or handle and with a text or
// a message number: the entry names the speaker (never the addressee) or none, and the message shown.
TEST_F(MesTranscriptTest, TheOfficersFormsByNumberOrMessageNameSpeakerAndMessage) {
    // The same number as the record behind m_r.person, so forms called by number and by handle
    // expect the same speaker. The addressee's 7 is no case's expected speaker, so a mix-up of the
    // two fails.
    constexpr EPerson kOfficer = static_cast<EPerson>(412);
    constexpr EPerson kAddressee = static_cast<EPerson>(7);
    constexpr EPerson kNobody = static_cast<EPerson>(-1);
    // Static storage lets the lambdas name the menu without capturing it; a capturing lambda would
    // not convert to the FShow pointer.
    static const CMenuData menu{};
    using FShow = int32_t (*)(const CPerson* officer, const char* text);
    const struct {
        const char* pszLabel;
        FShow pfnShow;
        EMesKind eKind;
        int32_t nSpeaker;
        int32_t nMessage;  // 5033: the text given
        // Menus are expected to give -1 and choices 0; questions give 1 from the scripted yes. The
        // speech forms have no result to check, so their lambdas return -1 themselves.
        int32_t nResult;
    } cases[] = {
        {"speech by handle and message",
         [](const CPerson* p, const char*) { PersonMes(p, 7100u, nullptr, 1, 0); return int32_t{-1}; },
         MES_KIND_PERSON, 412, 7100, -1},
        {"speech to an officer by nobody",
         [](const CPerson* p, const char*) { PersonMes(nullptr, 7110u, p, 1, 0); return int32_t{-1}; },
         MES_KIND_NARRATION, -1, 7110, -1},
        {"menu by number", [](const CPerson*, const char* t) { return dwPersonMes(menu, kOfficer, t); },
         MES_KIND_PERSON, 412, 5033, -1},
        {"menu by nobody's number", [](const CPerson*, const char* t) { return dwPersonMes(menu, kNobody, t); },
         MES_KIND_NARRATION, -1, 5033, -1},
        {"menu by number and message",
         [](const CPerson*, const char*) { return dwPersonMes(menu, kOfficer, 7101u, kAddressee); }, MES_KIND_PERSON,
         412, 7101, -1},
        {"menu by handle and message",
         [](const CPerson* p, const char*) { return dwPersonMes(menu, p, 7102u, nullptr); }, MES_KIND_PERSON, 412,
         7102, -1},
        {"menu to an officer by nobody",
         [](const CPerson* p, const char*) { return dwPersonMes(menu, nullptr, 7103u, p); }, MES_KIND_NARRATION, -1,
         7103, -1},
        {"question by number",
         [](const CPerson*, const char* t) { return int32_t{bYesNoPersonMes(kOfficer, t)}; }, MES_KIND_YES_NO, 412,
         5033, 1},
        {"question by nobody's number",
         [](const CPerson*, const char* t) { return int32_t{bYesNoPersonMes(kNobody, t)}; }, MES_KIND_YES_NO, -1,
         5033, 1},
        {"question by number and message",
         [](const CPerson*, const char*) { return int32_t{bYesNoPersonMes(kOfficer, 7104u, kAddressee)}; },
         MES_KIND_YES_NO, 412, 7104, 1},
        {"question by handle and message",
         [](const CPerson* p, const char*) { return int32_t{bYesNoPersonMes(p, 7105u, nullptr)}; }, MES_KIND_YES_NO,
         412, 7105, 1},
        {"question to an officer by nobody",
         [](const CPerson* p, const char*) { return int32_t{bYesNoPersonMes(nullptr, 7106u, p)}; }, MES_KIND_YES_NO,
         -1, 7106, 1},
        {"choice by number and messages",
         [](const CPerson*, const char*) { return pGetMesWin()->nSelectPersonMes(kOfficer, 7107u, 1u, 2u, kAddressee); },
         MES_KIND_PERSON, 412, 7107, 0},
        {"choice by handle and messages",
         [](const CPerson* p, const char*) { return pGetMesWin()->nSelectPersonMes(p, 7108u, 1u, 2u, nullptr); },
         MES_KIND_PERSON, 412, 7108, 0},
        {"choice to an officer by nobody",
         [](const CPerson* p, const char*) { return pGetMesWin()->nSelectPersonMes(nullptr, 7109u, 1u, 2u, p); },
         MES_KIND_NARRATION, -1, 7109, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        Reset();
        // A yes is scripted because an unscripted question gives no: with 0 as the result, an
        // answer that was lost on the way would look the same as one that arrived.
        yes_no_script::PushAnswer(true);
        // Built in every case, even where the lambda ignores it. A form that takes its own message
        // number must then report that number, such as 7104, and not the 5033 built just before.
        const char* text = CreateMessage(CMsgArgs(5033));
        // The officer's handle is passed in every case; the "by nobody" cases that use it hand it
        // on as the addressee, and the entry must still have -1 as its speaker.
        EXPECT_EQ(c.pfnShow(&m_r.person, text), c.nResult);
        ASSERT_EQ(mes_transcript::uiGetCount(), 1u);
        EXPECT_EQ(Last().eKind, c.eKind);
        EXPECT_EQ(Last().nSpeaker, c.nSpeaker);
        EXPECT_EQ(Last().message.nMessage, c.nMessage);
        // Questions are also kept in the script's own journal, which must name the same message as
        // the transcript entry.
        if (c.eKind == MES_KIND_YES_NO) {
            EXPECT_EQ(Last().nAnswer, 1);
            ASSERT_EQ(yes_no_script::uiGetQuestionCount(), 1u);
            EXPECT_EQ(yes_no_script::pGetQuestion(0)->message.nMessage, c.nMessage);
        }
    }
}

TEST_F(MesTranscriptTest, ArgumentsAreKeptByTypeAsTheyWereWhenTheMessageWasBuilt) {
    char name[16] = "Lu Bu";
    CMsgArgs args(1200);
    args.SetBase(0, &m_r.person);
    // Slot 0 is set a second time, and slot 1 likewise below. Arguments are kept as a list in call
    // order, so the later call adds an entry and does not replace the earlier one: seven calls,
    // seven entries.
    args.SetBase(0, &m_r.city);
    args.SetBase(1, &m_r.item);
    args.SetBase(1, &m_r.unbound);  // an officer handle not bound to a record
    // A null object keeps its slot but has neither kind nor number (-1, -1), unlike the unbound
    // handle above, whose kind is still known.
    args.SetBase(2, nullptr);
    args.SetNum(0, -250);
    args.SetStr(0, name);
    const char* text = CreateMessage(args);
    // The order matters: the change falls between building the message and showing it, so "Lu Bu"
    // can be found below only if the characters were copied by the time CreateMessage returned.
    std::strcpy(name, "changed");  // the caller's text changes after the message was built
    PersonMes(&m_r.person, text, 1, 0);

    const SMesTranscriptEntry& e = Last();
    EXPECT_EQ(e.message.nMessage, 1200);
    // One row per Set call, in call order. Fields that do not belong to the argument's kind are
    // expected at their defaults: -1 for the object fields, 0 for the value and an empty text.
    const struct {
        CMsgArgs::EArgKind eKind;
        int32_t nSlot;
        int32_t nObjectKind;
        int32_t nObjectNumber;
        int32_t nValue;
        const char* pszText;
    } expected[] = {
        {CMsgArgs::ARG_BASE, 0, OBJECT_KIND_PERSON, 412, 0, ""},
        {CMsgArgs::ARG_BASE, 0, OBJECT_KIND_CITY, 17, 0, ""},
        {CMsgArgs::ARG_BASE, 1, OBJECT_KIND_ITEM, 233, 0, ""},
        {CMsgArgs::ARG_BASE, 1, OBJECT_KIND_PERSON, -1, 0, ""},
        {CMsgArgs::ARG_BASE, 2, -1, -1, 0, ""},
        {CMsgArgs::ARG_NUM, 0, -1, -1, -250, ""},
        {CMsgArgs::ARG_STR, 0, -1, -1, 0, "Lu Bu"},
    };
    // Stops the test on a wrong count, so the loop does not compare entries that were not filled.
    ASSERT_EQ(e.message.uiArgCount, std::size(expected));
    for (uint32_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const SMesArg& a = e.message.aArg[i];
        EXPECT_EQ(a.eKind, expected[i].eKind);
        EXPECT_EQ(a.nSlot, expected[i].nSlot);
        EXPECT_EQ(a.nObjectKind, expected[i].nObjectKind);
        EXPECT_EQ(a.nObjectNumber, expected[i].nObjectNumber);
        EXPECT_EQ(a.nValue, expected[i].nValue);
        EXPECT_STREQ(a.szText, expected[i].pszText);
    }
}

TEST_F(MesTranscriptTest, TextsAreMatchedToTheRecentMessagesBuiltWithThem) {
    // Messages as a started manager makes them, each its own text.
    const auto made = [](const CMsgArgs& args) {
        // The number is part of the text, so different messages have different texts and a match
        // by content can point to one message only.
        const std::string text = "text of " + std::to_string(args.uiGetMessageNumber());
        mes_transcript::RememberMade(args, text.c_str());
        return text;
    };
    // A text not built from a numbered message has none.
    Narration("plain text", nullptr, 1, 0);
    EXPECT_EQ(Last().message.nMessage, -1);
    EXPECT_EQ(Last().message.uiArgCount, 0u);

    // A copy of a built text (the ring buffer it was built in reused since) still finds its message.
    CMsgArgs args(10);
    args.SetNum(0, 1);
    const std::string copy = made(args);
    // Eight newer messages still leave message 10 among the 64 remembered.
    for (int32_t i = 0; i < 8; ++i) {
        made(CMsgArgs(static_cast<uint32_t>(20 + i)));
    }
    Narration(copy.c_str(), nullptr, 1, 0);
    EXPECT_EQ(Last().message.nMessage, 10);
    EXPECT_EQ(Last().message.uiArgCount, 1u);

    // Messages built long before (more than the 64 remembered) are forgotten.
    CMsgArgs early(77);
    early.SetNum(3, 3);
    const std::string early_text = made(early);
    // Exactly enough to push out message 77: with 1000 to 1063 built after it, it is the 65th
    // newest.
    for (int32_t i = 0; i < 64; ++i) {
        made(CMsgArgs(static_cast<uint32_t>(1000 + i)));
    }
    Narration(early_text.c_str(), nullptr, 1, 0);
    EXPECT_EQ(Last().message.nMessage, -1);
    // Only the link to the message is lost; the text itself is still recorded in full.
    EXPECT_STREQ(Last().szText, early_text.c_str());

    // Without a started manager every text is empty: a shown text is taken for the newest message.
    made(CMsgArgs(30));
    // Messages 31, 32 and 33 share the same empty text, so content alone cannot tell them apart.
    // Expecting 33 fixes the rule that the newest match wins.
    CreateMessage(CMsgArgs(31));
    CreateMessage(CMsgArgs(32));
    Narration(CreateMessage(CMsgArgs(33)), nullptr, 1, 0);
    EXPECT_EQ(Last().message.nMessage, 33);
}

TEST_F(MesTranscriptTest, TheRingKeepsTheNewestEntriesWhileTheCountGoesOn) {
    // Ten more than the ring holds, so entries 0 to 9 drop out and 10 is the oldest left. Message
    // numbers equal entry indices, so an entry read from the wrong place gives itself away.
    const uint32_t total = mes_transcript::kKept + 10;
    for (uint32_t i = 0; i < total; ++i) {
        CMsgArgs args(i);
        Narration(CreateMessage(args), nullptr, 1, 0);
    }
    EXPECT_EQ(mes_transcript::uiGetCount(), total);
    EXPECT_EQ(mes_transcript::pGetEntry(9), nullptr);
    ASSERT_NE(mes_transcript::pGetEntry(10), nullptr);
    EXPECT_EQ(mes_transcript::pGetEntry(10)->message.nMessage, 10);
    EXPECT_EQ(mes_transcript::pGetEntry(total - 1)->message.nMessage, static_cast<int32_t>(total - 1));
    // The count is one past the newest index, so it gives null just as a dropped entry does.
    EXPECT_EQ(mes_transcript::pGetEntry(total), nullptr);

    // A text longer than an entry holds is cut, terminated.
    const std::string longText(400, 'x');
    Narration(longText.c_str(), nullptr, 1, 0);
    // kTextMax counts characters without the terminator; strlen can return it only if a terminator
    // follows the last one kept.
    EXPECT_EQ(std::strlen(Last().szText), SMesTranscriptEntry::kTextMax);
}

TEST_F(MesTranscriptTest, QuestionsTakeScriptedAnswersInOrderAndNoWithoutOne) {
    yes_no_script::PushAnswer(true);
    yes_no_script::PushAnswer(false);
    yes_no_script::PushAnswer(true);
    // Three answers for five questions: the last two find the script used up and are answered no.
    const bool expected[] = {true, false, true, false, false};
    for (uint32_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        CMsgArgs question(600 + i);
        EXPECT_EQ(bYesNoNarration(CreateMessage(question), nullptr), expected[i]);
        EXPECT_EQ(Last().eKind, MES_KIND_YES_NO);
        EXPECT_EQ(Last().nAnswer, expected[i] ? 1 : 0);
        EXPECT_EQ(Last().message.nMessage, static_cast<int32_t>(600 + i));
        // The script's journal is indexed from the first question since Reset, and it also records
        // the questions answered without a script.
        EXPECT_EQ(yes_no_script::pGetQuestion(i)->bAnswer, expected[i]);
    }
}

// A text longer than the records hold is cut before a double-byte character that would not fit whole:
// 150 two-byte characters keep 127 of them (254 bytes), never the first byte of the 128th.
TEST_F(MesTranscriptTest, LongTextsAreCutOnACharacterBoundaryInEveryRecord) {
    // 150 characters of two bytes make 300 bytes. A cut at 255 would keep the lead byte of the
    // 128th character, at index 254, without its second byte; hence the 254 expected below.
    std::string text;
    for (int32_t i = 0; i < 150; ++i) {
        text += "\x88\x9f";
    }
    Narration(text.c_str(), nullptr, 1, 0);
    PersonMes(&m_r.person, text.c_str(), 1, 0);
    EXPECT_FALSE(bYesNoNarration(text.c_str(), nullptr));
    const std::string kept = text.substr(0, 254);
    // Index 0 in each of these journals, because each of the three calls above went to a different
    // one. The transcript receives all three, so its entries 0 to 2 are checked in the loop.
    EXPECT_EQ(std::string(pGetNarrationCall(0)->szText), kept);
    EXPECT_EQ(std::string(pGetPersonMesCall(0)->szText), kept);
    EXPECT_EQ(std::string(yes_no_script::pGetQuestion(0)->szText), kept);
    ASSERT_NE(pGetMesWin()->pGetLastShown(), nullptr);
    EXPECT_EQ(std::string(pGetMesWin()->pGetLastShown()->szText), kept);
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::string(mes_transcript::pGetEntry(i)->szText), kept);
    }
}

TEST_F(MesTranscriptTest, TheWindowIsMadeOnceAndItsCallsAreRecorded) {
    CMesWin* window = pGetMesWin();
    // The window is shared between tests and may already exist. Destroying it first gives a known
    // start, and clearing the journal afterwards keeps that call out of the expected list.
    window->Destroy();
    g_StandInJournal.Clear();
    window->Create(nullptr, 1);
    // The second Create is journalled like the first, but a single Destroy must still leave the
    // window not created.
    window->Create(nullptr, 1);
    EXPECT_TRUE(window->Open(0x10001000, nullptr));
    window->Close();
    window->Destroy();
    EXPECT_FALSE(window->isCreated());
    EXPECT_FALSE(window->IsOpen());
    const char* names[] = {"CMesWin::Create", "CMesWin::Create", "CMesWin::Open", "CMesWin::Close", "CMesWin::Destroy"};
    ASSERT_EQ(g_StandInJournal.uiGetCount(), std::size(names));
    for (uint32_t i = 0; i < std::size(names); ++i) {
        EXPECT_STREQ(g_StandInJournal.pGetCall(i)->pszName, names[i]);
    }
    // Call 2 is the Open, counted from 0 after the two Creates; its first argument must be
    // recorded unchanged.
    EXPECT_EQ(g_StandInJournal.pGetCall(2)->anArg[0], 0x10001000);
}

}  // namespace
