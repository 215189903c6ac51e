// The event runtime data gathered from three header files of a content folder: trigger tables per
// kind in identify order, include and proper-file tables, the scenario filter, the tables sized by the
// bounds, a file whose trigger data cannot be read left out, the versioned record saved and loaded
// byte-exact, and the done flags and event flags in the game data's event save data.
#include "events/event_runtime_data.h"

#include <gtest/gtest.h>

#include <string>

#include "event_content_fixture.h"
#include "gamedata/event_save_data.h"
#include "gamedata/game_data.h"
#include "gamedata/save_data_file.h"
#include "platform/fs/fs_client.h"

namespace {

using event_test::Bytes;
using event_test::PutLe32;
using event_test::Trigger;
using event_test::uiLe32;

// The gathered tables hold files in identify order, which here puts scenario 0 first, then
// scenario 1, then the common set. Expected owners and positions in these tests follow from that
// order.
const EvFileIdentify kScenario0Id = GetEventFileIdentify("EC000000");
const EvFileIdentify kScenario1Id = GetEventFileIdentify("EC100000");
const EvFileIdentify kCommonId = GetEventFileIdentify("ECF00000");

class EventRuntimeData : public event_test::EventContentFixture {
protected:
    // The base SetUp has to come first, since Compile writes into the folder it prepares. The
    // common set is compiled first although its identify sorts last, so the order tested below
    // cannot come from the source text. Each column of the bounds lines has its maximum in a
    // different place: 700 and 80 in scenario 1's set, 300 in the common one.
    void SetUp() override {
        EventContentFixture::SetUp();
        // Three sets: every scenario, scenario 0 and scenario 1; event 5 listed by two of them.
        Compile("set ECF00000\nbounds 600 70 300\ninclude 5 6\n" + Trigger(0, 5) + Trigger(3, 6) +
                "set EC000000\nbounds 530 10 10\ninclude 5 7 9999\n" + Trigger(3, 5) + Trigger(3, 7) + Trigger(9, 7) +
                "set EC100000\nbounds 700 80 260\ninclude 8\n" + Trigger(0, 8));
    }
};

TEST_F(EventRuntimeData, HeaderFilesAreGatheredPerKindInIdentifyOrder) {
    CEventDataManager data;
    // The second argument is kept as the proper-file table's reset word, the third picks the
    // scenario. The scenario filters the proper-file table alone: the read info, trigger tables
    // and include info still take in all three files.
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    const CEventReadInfo& info = data.GetReadInfo();
    ASSERT_EQ(info.uiGetCount(), 3u);
    EXPECT_EQ(info.GetFileIdentify(0), kScenario0Id);
    EXPECT_EQ(info.GetFileIdentify(1), kScenario1Id);
    EXPECT_EQ(info.GetFileIdentify(2), kCommonId);
    EXPECT_EQ(info.GetFileIdentify(63), kNoEventFile);

    // Scenario 1's trigger for event 8 is present although scenario 0 was asked for, so whoever
    // walks a trigger table must not take an entry as proof that its event belongs to the running
    // scenario.
    const CEventTriggerData* kind0 = data.pcGetTriggerData(0);
    ASSERT_EQ(kind0->uiGetCount(), 2u);
    EXPECT_EQ(kind0->GetFileIdentify(0), kScenario1Id);
    EXPECT_EQ(kind0->GetFileIdentify(1), kCommonId);
    EXPECT_EQ(kind0->GetFileIdentify(2), kNoEventFile);
    // The records of a kind follow each other: the second is the common set's, for event 5.
    const auto* second =
        reinterpret_cast<const EventFileHeader::SEventTriggerHeader*>(kind0->pbyGetData() + kind0->uiGetBytes() / 2);
    // Half the byte count is where the second record starts because both records of this kind have
    // the same length. A trigger with a longer record in either set would break this arithmetic.
    EXPECT_EQ(EventFileHeader::uiGetTriggerEvent(second), 5u);
    const CEventTriggerData* kind3 = data.pcGetTriggerData(3);
    ASSERT_EQ(kind3->uiGetCount(), 3u);
    EXPECT_EQ(kind3->GetFileIdentify(0), kScenario0Id);
    EXPECT_EQ(kind3->GetFileIdentify(2), kCommonId);
    EXPECT_EQ(data.pcGetTriggerData(9)->uiGetCount(), 1u);
    // A kind without triggers still has a table, with count 0. Null is the answer past the last
    // kind, so 5 and 10 differ.
    EXPECT_EQ(data.pcGetTriggerData(5)->uiGetCount(), 0u);
    EXPECT_EQ(data.pcGetTriggerData(10), nullptr);

    const CIncludeEventInfoManager& includes = data.GetIncludeInfo();
    ASSERT_EQ(includes.uiGetCount(), 3u);
    EXPECT_EQ(includes.pcGetIncludeEventInfo(0)->GetFileIdentify(), kScenario0Id);
    // The include list is kept as written, even 9999, which lies past the event bound. Reading
    // past the list's end gives 0xFFFFFF instead, so that value marks the end and cannot serve as
    // an event index.
    EXPECT_EQ(includes.pcGetIncludeEventInfo(0)->nEventIndex(2), 9999u);
    EXPECT_EQ(includes.pcGetIncludeEventInfo(0)->nEventIndex(3), 0xFFFFFFu);
    EXPECT_EQ(includes.pcGetIncludeEventInfo(3), nullptr);

    // The first file to register an event owns it; scenario 1's set does not register in scenario 0;
    // an index past the table registers nothing.
    const CCommonProperFileTable& proper = data.GetProperFileTable();
    // The size is the largest bound plus one, so that the bound itself is a valid index: max(600,
    // 530, 700) + 1 = 701.
    ASSERT_EQ(proper.uiGetCount(), 701u);
    EXPECT_EQ(proper.uiGetResetWord(), 0xFFFFFFFFu);
    // Event 5 is listed by scenario 0 and by the common set. Scenario 0 sorts first and keeps it;
    // the later registration does not overwrite.
    EXPECT_EQ(proper.GetFileIdentify(5), kScenario0Id);
    EXPECT_EQ(proper.GetFileIdentify(6), kCommonId);
    EXPECT_EQ(proper.GetFileIdentify(7), kScenario0Id);
    EXPECT_EQ(proper.GetFileIdentify(8), kNoEventFile);
    EXPECT_EQ(proper.GetFileIdentify(9999), kNoEventFile);

    // The tables sized by the bounds of every file read.
    EXPECT_EQ(data.GetFlagB().uiGetCount(), 701u);
    // The second and third bounds give 70, 10, 80 and 300, 10, 260, hence 81 and 301 entries.
    EXPECT_EQ(data.GetFlagA().uiGetCount(), 81u);
    EXPECT_EQ(data.GetChapterState().uiGetCount(), 301u);
    EXPECT_EQ(data.GetChapterState().eGetState(300), 0);
    // State 2 is the answer outside the table, while an entry inside starts at 0. The index
    // 0xFFFFFFFF checks that the range test does not wrap.
    EXPECT_EQ(data.GetChapterState().eGetState(301), 2);
    EXPECT_EQ(data.GetChapterState().eGetState(0xFFFFFFFFu), 2);
    EXPECT_EQ(data.GetSaveNumber().uiGetCount(), 64u);
    EXPECT_EQ(data.GetSaveNumber().nGetNumber(64), 0);
    EXPECT_FALSE(data.GetMissionData().IsEnable());
    EXPECT_STREQ(data.GetMissionData().strGetString(EVENT_MISSION_STRING_2), "");

    // In scenario 1 its own set registers, the common set too, scenario 0's not.
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0, 1));
    // The same object is initialized again, so the table must be rebuilt: event 5 passes to the
    // common set and event 7 loses the owner it had under scenario 0.
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(8), kScenario1Id);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(5), kCommonId);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(7), kNoEventFile);
}

TEST_F(EventRuntimeData, AFileWhoseTriggerDataCannotBeReadIsLeftOut) {
    Bytes bad = Read("Ux/event/EC000000.SEH");
    // The header holds one 8-byte entry per kind from byte 40, and the entry's first word is the
    // offset of that kind's records. For kind 3 it is read at byte 64.
    const size_t record = uiLe32(bad, 40 + 8 * 3);
    PutLe32(bad, record, 3);  // a record shorter than its header
    Write("Ux/event/EC000000.SEH", bad);
    CEventDataManager data;
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    // The damaged file still counts as read, but contributes nothing else. Its kind 9 trigger goes
    // too, though only the kind 3 record was altered, and event 5 falls to the next file that
    // lists it.
    EXPECT_EQ(data.GetReadInfo().uiGetCount(), 3u);
    EXPECT_EQ(data.pcGetTriggerData(3)->uiGetCount(), 1u);
    EXPECT_EQ(data.pcGetTriggerData(3)->GetFileIdentify(0), kCommonId);
    EXPECT_EQ(data.pcGetTriggerData(9)->uiGetCount(), 0u);
    ASSERT_EQ(data.GetIncludeInfo().uiGetCount(), 2u);
    EXPECT_EQ(data.GetIncludeInfo().pcGetIncludeEventInfo(0)->GetFileIdentify(), kScenario1Id);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(5), kCommonId);
    EXPECT_EQ(data.GetProperFileTable().GetFileIdentify(7), kNoEventFile);
}

TEST_F(EventRuntimeData, WithoutHeaderFilesEveryTableIsEmpty) {
    for (const char* name : {"Ux/event/EC000000.SEH", "Ux/event/EC100000.SEH", "Ux/event/ECF00000.SEH"}) {
        Remove(name);
    }
    CEventDataManager data;
    // Mission data is set before bInitialize to show that initializing leaves it alone, unlike the
    // tables, which are rebuilt.
    data.GetMissionData().SetEventMission(3, "kept");
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0xFFFFFFFFu, 0));
    EXPECT_EQ(data.GetReadInfo().uiGetCount(), 0u);
    // With no file read the size is 0, not a bound of 0 plus one, so even chapter 0 is out of
    // range and answers 2.
    EXPECT_EQ(data.GetProperFileTable().uiGetCount(), 0u);
    EXPECT_EQ(data.GetChapterState().eGetState(0), 2);
    EXPECT_EQ(data.pcGetTriggerData(0)->uiGetCount(), 0u);
    EXPECT_TRUE(data.GetMissionData().IsEnable());
}

TEST_F(EventRuntimeData, TheRecordIsSavedAndLoadedByteExact) {
    CEventDataManager data;
    ASSERT_TRUE(data.bInitialize(static_cast<EPerson>(0), 0x12345678u, 0));
    data.GetSaveNumber().SetNumber(63, -9);
    data.GetMissionData().SetEventMission(12, "0123456789ABCDEF");
    data.GetMissionData().SetString(EVENT_MISSION_STRING_2, "a text of more than twenty-four characters");
    // Each string is cut to its own field: 16 characters become 12 in string 0, and string 2 keeps
    // 24.
    EXPECT_STREQ(data.GetMissionData().strGetString(EVENT_MISSION_STRING_0), "0123456789AB");
    EXPECT_STREQ(data.GetMissionData().strGetString(EVENT_MISSION_STRING_2), "a text of more than twen");
    EXPECT_STREQ(data.GetMissionData().strGetString(static_cast<EEventMissionStringKind>(3)), "");

    // The record is written where the test can read it back: the content folder, made writable.
    plat::FsSetVolumeReadOnly(plat::FS_VOLUME_CONTENT, false);
    // The ASSERT macros return without a value, so the lambda must return void. A failure inside
    // ends the lambda, not the test.
    auto save = [](const CEventDataManager& from, const char* name) {
        CSaveDataFile file;
        ASSERT_TRUE(file.bOpenToWrite(name));
        ASSERT_TRUE(from.Save(file));
        file.GetHeader().Set<SSaveHeader::kVersion>(kSaveHeaderVersion);
        ASSERT_TRUE(file.bCloseToWrite());
    };
    save(data, "first.sav");
    CEventDataManager loaded;
    {
        CSaveDataFile file;
        ASSERT_TRUE(file.bOpenToRead("first.sav", false));
        ASSERT_TRUE(loaded.Load(file));
        EXPECT_TRUE(file.bCloseToRead());
    }
    save(loaded, "second.sav");
    // Saving the loaded object again and comparing files also covers parts of the record that have
    // no check of their own below.
    EXPECT_EQ(Read("first.sav"), Read("second.sav"));
    EXPECT_EQ(loaded.GetSaveNumber().nGetNumber(63), -9);
    EXPECT_EQ(loaded.GetMissionData().uiGetNumber(), 12u);
    EXPECT_EQ(loaded.GetProperFileTable().uiGetResetWord(), 0x12345678u);
    // No bInitialize ran on this object, so the owner of event 7 comes from Load.
    EXPECT_EQ(loaded.GetProperFileTable().GetFileIdentify(7), kScenario0Id);
    // The trigger tables and include info come again from the header files the record lists.
    EXPECT_EQ(loaded.pcGetTriggerData(3)->uiGetCount(), 3u);
    EXPECT_EQ(loaded.GetIncludeInfo().uiGetCount(), 3u);
}

TEST_F(EventRuntimeData, DoneFlagsAndEventFlagsLiveInTheGameData) {
    // The flags are written to the bound save table, so Bind comes before the first SetDoneFlag.
    g_GameData.cGetEventSaveDataElement()->Bind();
    CEventDataManager data;
    for (uint32_t e = 0; e < 200; ++e) {
        data.SetDoneFlag(e, 0);
    }
    // Done flags are single bits of truth: 5 is stored as 1. There are 200, so 199 is the last and
    // setting 200 is ignored.
    data.SetDoneFlag(199, 5);
    data.SetDoneFlag(200, 1);
    EXPECT_TRUE(data.bGetDoneFlag(199));
    EXPECT_FALSE(data.bGetDoneFlag(200));
    EXPECT_EQ(pcGetEventSaveRecord()->IsGetIdentify(199), 1);
    // Event flags keep their value, 7 here, and bGetFlag reports whether it is nonzero. The last
    // of the 50 is 49.
    data.SetFlag(49, 7);
    data.SetFlag(50, 7);
    EXPECT_TRUE(data.bGetFlag(49));
    EXPECT_FALSE(data.bGetFlag(50));
    EXPECT_EQ(pcGetEventSaveRecord()->nGetFlag(49), 7);
    data.SetFlag(49, 0);
    EXPECT_FALSE(data.bGetFlag(49));
}

TEST(EventRuntimeTables, AccessorsAnswerBeyondTheirCounts) {
    CIncludeEventInfoManager includes;
    includes.Initialize(2);
    const uint32_t list[] = {4, 5};
    includes.SetIndexTable(2, kCommonId, 2, list);  // beyond the count: ignored
    includes.SetIndexTable(0xFFFFFFFFu, kCommonId, 2, list);
    includes.SetIndexTable(1, kCommonId, 2, list);
    // A slot inside the count that was never filled gives an empty entry, not null.
    EXPECT_EQ(includes.pcGetIncludeEventInfo(0)->uiGetCount(), 0u);
    EXPECT_EQ(includes.pcGetIncludeEventInfo(1)->nEventIndex(1), 5u);
    EXPECT_EQ(includes.pcGetIncludeEventInfo(2), nullptr);

    CEventFlag flags;
    flags.Initialize(33);
    flags.Set(32, true);
    flags.Set(33, true);
    EXPECT_TRUE(flags.bGet(32));
    EXPECT_FALSE(flags.bGet(33));

    CChapterState chapters;
    chapters.Initialize(17);
    chapters.SetState(16, 3);
    chapters.SetState(17, 1);
    EXPECT_EQ(chapters.eGetState(16), 3);
    // The neighbour of the entry just set must stay 0: writing 3 may not spill into it.
    EXPECT_EQ(chapters.eGetState(15), 0);
    EXPECT_EQ(chapters.eGetState(17), 2);

    // Appends past the room are refused whole: records or bytes.
    CEventTriggerData triggers;
    triggers.Initialize(2, 32);
    const uint8_t records[48] = {};
    // An append of no records succeeds with null data and uses up no room.
    EXPECT_TRUE(triggers.bAppendData(kCommonId, 0, 0, nullptr));
    EXPECT_FALSE(triggers.bAppendData(kCommonId, 3, 48, records));
    // One record would fit the room for two, but 48 bytes exceed 32.
    EXPECT_FALSE(triggers.bAppendData(kCommonId, 1, 48, records));
    EXPECT_TRUE(triggers.bAppendData(kCommonId, 1, 16, records));
    // Here the bytes fit, 16 + 16 = 32, but the records do not, 1 + 2 = 3. The next append fills
    // both limits exactly.
    EXPECT_FALSE(triggers.bAppendData(kCommonId, 2, 16, records));
    EXPECT_TRUE(triggers.bAppendData(kScenario0Id, 1, 16, records));
    EXPECT_EQ(triggers.uiGetCount(), 2u);
    // Entries stay in append order, common before scenario 0, so the identify order seen in the
    // gathered tables has to come from the caller.
    EXPECT_EQ(triggers.GetFileIdentify(1), kScenario0Id);
    EXPECT_EQ(triggers.GetFileIdentify(2), kNoEventFile);

    CCommonProperFileTable proper;
    proper.Initialize(4);
    proper.Register(4, kCommonId, 0);
    proper.Register(1, GetEventFileIdentify("EF1123AB"), 0);  // kinds 1-4 never register
    proper.Register(2, GetEventFileIdentify("EP5123AB"), 0);
    EXPECT_EQ(proper.GetFileIdentify(1), kNoEventFile);
    EXPECT_EQ(proper.GetFileIdentify(2), kNoEventFile);
    EXPECT_EQ(proper.GetFileIdentify(4), kNoEventFile);
}

}  // namespace
