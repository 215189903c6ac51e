// The data descriptors against a small realm: per standard kind and selector the value inspected,
// what an update stores (clamps, none, flags), read-only rows left unchanged, and the silent
// failures (an officer index of 1,500, a missing record, a selector without a row, a flag out of
// range); every call consumes 8 bytes.
#include "events/event_valuate_data.h"

#include <gtest/gtest.h>

#include "event_realm_fixture.h"
#include "events/event_runtime_data.h"

namespace {

// Builds the 8-byte descriptor by hand: kind in byte 0, selector in byte 1, operand in bytes 4 to
// 7, while bytes 2 and 3 stay zero. Kind and selector are cut to 8 bits, so they must stay below
// 256.
SEvDescHead Desc(uint32_t kind, uint32_t selector, uint32_t operand) {
    SEvDescHead d{};
    d.aby[0] = static_cast<uint8_t>(kind);
    d.aby[1] = static_cast<uint8_t>(selector);
    // Shifting instead of copying the integer keeps the low byte first on any host: 1500 is 0x5DC
    // and becomes DC 05 00 00.
    for (uint32_t i = 0; i < 4; ++i) {
        d.aby[4 + i] = static_cast<uint8_t>(operand >> (8 * i));
    }
    return d;
}

class EventValuateData : public event_test::EventRealmTest {
protected:
    // A fresh valuator for each call, so the value returned cannot be left over from an earlier
    // inspection. The size is checked here too, which covers the failing descriptors as well.
    int32_t Inspect(const SEvDescHead& d) {
        CEventValuateData v;
        EXPECT_EQ(v.InspectData(&d), 8u);
        return v.nGetValue();
    }
    // The object that writes is discarded, so a later Inspect can see the new value only through
    // the game data.
    void Update(const SEvDescHead& d, int32_t value) {
        CEventValuateData v;
        EXPECT_EQ(v.UpdateData(&d, value), 8u);
    }
};

// One descriptor with the value expected before and after a write. A read-only or missing row is
// expressed by nAfter equal to nBefore, with an nWrite that differs from both.
struct SRowCase {
    const char* pszWhat;
    uint32_t uiKind;
    uint32_t uiSelector;
    uint32_t uiParam;
    int32_t nBefore;  // inspected before the update
    int32_t nWrite;
    int32_t nAfter;   // inspected after it
};

TEST_F(EventValuateData, RowsOfEveryRecordKind) {
    // These records supply the nBefore column of the table below; changing a number here means
    // changing its row. Fields that are not set here, such as the stipend, rely on what the
    // fixture leaves.
    Person(kSovereign).Put<SPersonSaveData::kFace>(100).Abilities(50, 60, 70, 80).Rank(5).Put<SPersonSaveData::kSex>(1);
    Person(kSovereign).Mate(0, 30).Favorite(4, 31).Hate(0, -1).Skill(3, 0);
    pcCity(kCity)->pGetRecord()->Set<SCitySaveData::kShousha>(100);
    pcCity(kCity)->pGetRecord()->Set<SCitySaveData::kSoldier>(5000);
    pcCity(kCity)->pGetRecord()->Set<SCitySaveData::kStage>(-1);
    pcCity(kCity)->pGetRecord()->Set<SCitySaveData::kSecurity>(300);
    pcForce(kPlayerForce)->pGetRecord()->Set<SForceSaveData::kFaith>(400);
    pcForce(kPlayerForce)->pGetRecord()->Set<SForceSaveData::kKingdom>(-1);
    pcDistrict(kDistrict)->pGetRecord()->Set<SDistrictSaveData::kGold>(1000);
    SItemSaveData* item = g_GameData.cGetItemElement()->pGetRecord(5);
    item->Set<SItemSaveData::kOwner>(kSovereign);
    item->Set<SItemSaveData::kKind>(3);
    g_GameData.cGetKingdomElement()->pGetRecord(4)->Set<SKingdomSaveData::kBloodRelation>(300);
    g_GameData.cGetRankElement()->pGetRecord(10)->Set<SRankSaveData::kMeisei>(-20);

    // The rows share one realm and run in order, so some start from what an earlier row stored.
    // The rank goes 5, -1, 81: the second rank row expects -1 because the first wrote it. Likewise
    // the city's shousha goes 100, 500, 0. Moving or removing such a row breaks the one after it.
    const SRowCase cases[] = {
        {"officer index", 78, 0, kSovereign, kSovereign, 5, kSovereign},
        {"player's sovereign, index", 78, 0, 1526, kSovereign, 5, kSovereign},
        {"face clamped to 1,999", 78, 7, kSovereign, 100, 2500, 1999},
        {"leadership clamped to 1", 78, 13, kSovereign, 50, 0, 1},
        {"politics clamped to 100", 78, 16, kSovereign, 80, 150, 100},
        {"sex read only", 78, 6, kSovereign, 1, 0, 1},
        {"rank keeps none", 78, 40, kSovereign, 5, -1, -1},
        {"rank clamped to 81", 78, 40, kSovereign, -1, 90, 81},
        {"status read only", 78, 41, kSovereign, 3, 5, 3},
        {"skill 3 stored", 78, 22, kSovereign, 0, 1, 1},
        {"spouse clamped", 78, 46, kSovereign, 30, 1600, 1499},
        {"favourite 4", 78, 54, kSovereign, 31, -1, -1},
        {"hated 0", 78, 55, kSovereign, -1, 44, 44},
        {"done flag from 2", 78, 70, kSovereign, 0, 2, 1},
        {"stipend clamped", 78, 65, kSovereign, 0, 9000, 5000},
        {"force read only", 78, 75, kSovereign, kPlayerForce, 9, kPlayerForce},
        {"location city read only", 78, 76, kSovereign, kCity, 9, kCity},
        {"location while serving: unchanged", 78, 68, kSovereign, kCity, 9, kCity},
        {"selector without a row", 78, 1, kSovereign, 0, 9, 0},
        {"city shousha clamped to 500", 28, 39, kCity, 100, 600, 500},
        {"city shousha clamped to 0", 28, 39, kCity, 500, -5, 0},
        {"city soldiers", 28, 37, kCity, 5000, 2'000'000, 999'999},
        {"city security", 28, 49, kCity, 300, 1200, 1000},
        {"epidemic from -7", 28, 51, kCity, 0, -7, 1},
        {"locusts", 28, 52, kCity, 0, 3, 1},
        {"gate without a stage", 28, 46, kCity, -1, 0, -1},
        {"barrier keeps none", 28, 50, kCity, -1, -1, -1},
        {"neighbour 1", 28, 9, kCity, 7, 0, 7},
        {"city force", 28, 55, kCity, kPlayerForce, 0, kPlayerForce},
        {"city without a row", 28, 60, kCity, 0, 5, 0},
        {"force faith", 43, 5, kPlayerForce, 400, 12000, 9999},
        {"force kingdom", 43, 4, kPlayerForce, -1, 50, 42},
        {"force player flag read only", 43, 2, kPlayerForce, 1, 0, 1},
        {"technology 0 clamped to 5", 43, 6, kPlayerForce, 0, 9, 5},
        {"player's force's sovereign", 43, 1, 126, kSovereign, 0, kSovereign},
        {"force above 40 has no row", 43, 41, kPlayerForce, 0, 5, 0},
        {"district gold", 35, 3, kDistrict, 1000, -1, 0},
        {"district force read only", 35, 1, kDistrict, kPlayerForce, 9, kPlayerForce},
        {"item owner", 61, 10, 5, kSovereign, 0, kSovereign},
        {"item kind read only", 61, 3, 5, 3, 9, 3},
        {"kingdom's officer", 66, 4, 4, 300, 9, 300},
        {"rank fame", 81, 6, 10, -20, 9, -20},
        {"city 40 does not exist", 28, 37, 40, 0, 5, 0},
        {"item 300 resolves to none", 61, 0, 300, -1, 5, -1},
        {"a plain enumeration", 103, 0, 1570, 1570, 5, 1570},
        {"a kind outside the table", 200, 9, 65535, 65535, 5, 65535},
    };
    // The trace names the row in a failure message. The loop goes on after a failed expectation,
    // so one wrong store can also fail the next row that uses the same field.
    for (const SRowCase& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        const SEvDescHead d = Desc(c.uiKind, c.uiSelector, c.uiParam);
        EXPECT_EQ(Inspect(d), c.nBefore);
        Update(d, c.nWrite);
        EXPECT_EQ(Inspect(d), c.nAfter);
    }
    // The gates of a city with a battle-field stage: below 1 becomes 1, then the city's clamp.
    pcCity(kCity)->pGetRecord()->Set<SCitySaveData::kStage>(0);
    Update(Desc(28, 47, kCity), -3);
    // The city's own maximum is applied last, so the 1 survives only where that maximum is at
    // least 1; otherwise the gate ends at 0.
    EXPECT_EQ(Inspect(Desc(28, 47, kCity)), pcCity(kCity)->CalcMaxGateDef() >= 1 ? 1 : 0);
    // A location is written only while the officer's status is 5 or 6.
    Person(kSovereign).Mibun(5);
    // The same write left the city unchanged in the table, where the officer's status was 3.
    Update(Desc(78, 68, kSovereign), 9);
    EXPECT_EQ(Inspect(Desc(78, 68, kSovereign)), 9);
}

TEST_F(EventValuateData, OfficerIndicesFromVariablesAndMissingRecords) {
    // Operands 1500 and 1501 are not officer numbers here but stand for variables 64 and 65, so
    // they resolve to 1500 and -1.
    Event()->SetVariable(static_cast<EEventScriptVariable>(64), 1500);
    Event()->SetVariable(static_cast<EEventScriptVariable>(65), -1);
    // Selector 0 gives the resolved index, whether or not the officer exists.
    EXPECT_EQ(Inspect(Desc(78, 0, 1500)), 1500);
    EXPECT_EQ(Inspect(Desc(78, 0, 1501)), -1);
    // Officer 1,500 and none are no officer: nothing is read or written.
    EXPECT_EQ(Inspect(Desc(78, 7, 1500)), 0);
    // With no officer to receive it the value is dropped, and the call must still consume its 8
    // bytes.
    Update(Desc(78, 7, 1500), 3);
    EXPECT_EQ(Inspect(Desc(78, 7, 1501)), 0);
    Update(Desc(78, 13, 1501), 3);
    // Without a player force the player's codes find nothing.
    pcForce(kPlayerForce)->pGetRecord()->Set<SForceSaveData::kPlayer>(0);
    // Selector 0 answers with the index itself, so an unresolved force shows as -1; a selector
    // that needs the record gives 0.
    EXPECT_EQ(Inspect(Desc(43, 0, 126)), -1);
    EXPECT_EQ(Inspect(Desc(43, 5, 126)), 0);
}

TEST_F(EventValuateData, NumbersFlagsVariablesAndCircumstances) {
    // Little-endian whatever the machine: bytes 01 00 00 00 are 1.
    EXPECT_EQ(Inspect(Desc(0, 0, 1)), 1);
    // 0xFFFFFFFB is -5 in two's complement. The selector of 9 makes no difference to a plain
    // number.
    EXPECT_EQ(Inspect(Desc(0, 9, 0xFFFFFFFBu)), -5);
    // A number has no storage behind it, so the write changes nothing.
    Update(Desc(0, 0, 1), 5);
    EXPECT_EQ(Inspect(Desc(0, 0, 1)), 1);

    // Reads the saved flags directly, which checks that the update reached the save record and not
    // just the valuator.
    const CEventSaveData* save = g_GameData.cGetEventSaveDataElement()->pcGetEventSaveData(static_cast<EEventSaveData>(0));
    // Kind 3 holds yes or no: the 2 is stored as 1. Index 199 is accepted and 200 is not.
    Update(Desc(3, 0, 199), 2);
    EXPECT_EQ(save->IsGetIdentify(199), 1);
    EXPECT_EQ(Inspect(Desc(3, 0, 199)), 1);
    Update(Desc(3, 0, 199), 0);
    EXPECT_EQ(Inspect(Desc(3, 0, 199)), 0);
    Update(Desc(3, 0, 200), 1);
    EXPECT_EQ(Inspect(Desc(3, 0, 200)), 0);
    // Kind 4 keeps the number itself, 12 staying 12, but a negative one is stored as 0. Index 49
    // is accepted and 50 is not.
    Update(Desc(4, 0, 49), 12);
    EXPECT_EQ(Inspect(Desc(4, 0, 49)), 12);
    Update(Desc(4, 0, 49), -5);
    EXPECT_EQ(save->nGetFlag(49), 0);
    Update(Desc(4, 0, 50), 3);
    EXPECT_EQ(Inspect(Desc(4, 0, 50)), 0);
    // As a signed index this operand is -1, the case below the range.
    Update(Desc(4, 0, 0xFFFFFFFFu), 3);

    Update(Desc(1, 0, 40), 77);
    EXPECT_EQ(Event()->GetVariable(static_cast<EEventScriptVariable>(40)), 77);
    EXPECT_EQ(Inspect(Desc(1, 0, 40)), 77);
    EXPECT_EQ(Inspect(Desc(1, 0, 300)), 0);

    // Forces holding a kingdom: 9 alone; forces whose sovereign holds rank 0: 5 and 9.
    pcForce(kPlayerForce)->pGetRecord()->Set<SForceSaveData::kKingdom>(-1);
    pcForce(5)->pGetRecord()->Set<SForceSaveData::kKingdom>(-1);
    // Officer 30 rules the new force 9, so his rank of 0 counts below, while the player's
    // sovereign at rank 5 does not.
    AddForce(9, 30);
    pcForce(9)->pGetRecord()->Set<SForceSaveData::kKingdom>(3);
    Person(kSovereign).Rank(5);
    Person(30).Rank(0);
    g_GameData.SetCurrentTurn(20);
    SetParam(437, 65);
    // For kind 27 the operand picks the figure: 0 the forces with a kingdom, 1 the turn, 2 the
    // forces whose sovereign holds rank 0, 3 the parameter set above. Operand 4 has no figure and
    // gives 0.
    EXPECT_EQ(Inspect(Desc(27, 0, 0)), 1);
    EXPECT_EQ(Inspect(Desc(27, 0, 1)), 20);
    EXPECT_EQ(Inspect(Desc(27, 0, 2)), 2);
    EXPECT_EQ(Inspect(Desc(27, 0, 3)), 65);
    EXPECT_EQ(Inspect(Desc(27, 0, 4)), 0);
    // These figures are read only, so the turn stays 20.
    Update(Desc(27, 0, 1), 5);
    EXPECT_EQ(g_GameData.nGetCurrentTurn(), 20);

    // The container's form: the descriptor gives kind and selector, the caller the record.
    CEventValuateData v;
    // The operand is 0 but the caller passes 30, so the 321 expected below must come from officer
    // 30.
    const SEvDescHead face = Desc(78, 7, 0);
    Person(30).Put<SPersonSaveData::kFace>(321);
    EXPECT_EQ(v.InspectStandardData(&face, 30), 8u);
    EXPECT_EQ(v.nGetValue(), 321);
    // Even a null descriptor is answered with the 8 bytes of a normal one.
    EXPECT_EQ(v.ValuateData(nullptr), 8u);
}

}  // namespace

namespace {

// A game data whose event save table holds no record: flags read 0 and writes go nowhere.
class EventFlagsWithoutSaveData : public realm_test::CRealmTest {};

TEST_F(EventFlagsWithoutSaveData, ReadZeroAndIgnoreWrites) {
    // The precondition of the whole test: if the fixture supplied a record, the zeros below would
    // prove nothing.
    ASSERT_EQ(pcGetEventSaveRecord(), nullptr);
    // One valuator serves all four calls, so the zeros also show that the 1 given to an update
    // does not come back as the value read.
    CEventValuateData v;
    const SEvDescHead done = Desc(3, 0, 5);
    EXPECT_EQ(v.UpdateData(&done, 1), 8u);
    EXPECT_EQ(v.InspectData(&done), 8u);
    EXPECT_EQ(v.nGetValue(), 0);
    const SEvDescHead flag = Desc(4, 0, 5);
    EXPECT_EQ(v.UpdateData(&flag, 1), 8u);
    EXPECT_EQ(v.InspectData(&flag), 8u);
    EXPECT_EQ(v.nGetValue(), 0);
    // The data manager's own flag calls keep the same rule: without a record a set is dropped and
    // a get answers false.
    CEventDataManager data;
    data.SetDoneFlag(5, 1);
    data.SetFlag(5, 1);
    EXPECT_FALSE(data.bGetDoneFlag(5));
    EXPECT_FALSE(data.bGetFlag(5));
}

}  // namespace
