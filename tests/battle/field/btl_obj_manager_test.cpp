// The object manager over arrangement files in the resource bundles: which files load and which are
// refused, the objects made from the records (camps and their sides, forts with their image slots and
// effect kinds, gates with their barrier), the per-map resources and their absence, the tick and the
// teardown.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "battle/field/btl_map_stage_ids.h"
#include "battle/field/btl_obj_door.h"
#include "battle/field/btl_obj_fort.h"
#include "battle/field/btl_obj_head_quarters.h"
#include "battle/field/btl_obj_manager.h"
#include "battle/scene/btl_scene_manager.h"
#include "content_builder/btl_arr_content.h"
#include "content_builder/btl_stage_content.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/stand_in_journal.h"
#include "platform/kernel/os_time.h"
#include "shell/shell_services.h"

namespace btl_obj_manager_test {

using namespace content_builder;

constexpr uint32_t kCastle = kSampleCastleStage;
constexpr EZoomMode kZoom0 = static_cast<EZoomMode>(0);

class BtlObjManagerTest : public restest::ResourceFixture {
protected:
    void SetUp() override
    {
        restest::ResourceFixture::SetUp();
        m_pSaved = g_pBtlObjManager;
        g_pBtlObjManager = &m_Objects;
    }
    void TearDown() override
    {
        m_Objects.DestroyBtlObj();
        g_pBtlObjManager = m_pSaved;
        restest::ResourceFixture::TearDown();
    }
    // The sample's arrangements and per-map resources, then any a test adds or removes.
    void UseSample()
    {
        for (SContentResource& r : BuildSampleArrangements()) {
            m_Resources[r.uiId] = std::move(r.data);
        }
    }
    bool bCreate(uint32_t stage)
    {
        return m_Objects.CreateBtlObj(kZoom0, stage, 0, &m_Heap, nullptr, 0, 0);
    }
    // n records of a scenery kind.
    static std::vector<SArrRecord> Scenery(int32_t n)
    {
        std::vector<SArrRecord> records;
        for (int32_t i = 0; i < n; ++i) {
            records.push_back(ArrObject({48}, CNPOINT(i % 200, i / 200), 1)[0]);
        }
        return records;
    }

    CBtlObjManager m_Objects;

private:
    CBtlObjManager* m_pSaved = nullptr;
};

// The header decides: "70QV" and "2001", a count of at most 480 whose records the file holds. A count
// above 480 loads no records but is accepted; any other refusal keeps the records held before.
TEST_F(BtlObjManagerTest, TheArrangementFileIsReadOrRefusedWhole)
{
    const uint32_t id = CBtlObjManager::GetArrDataFileID(kCastle);
    struct SCase {
        const char* pszName;
        Bytes file;
        bool bRead;
        int32_t nRecords;  // after the read; 3 = the records held before
    };
    Bytes wrongMagic = BuildArrDataFile(Scenery(5));
    wrongMagic[0] = 'Q';
    Bytes wrongVersion = BuildArrDataFile(Scenery(5));
    wrongVersion[7] = '2';  // "2002"
    Bytes shortRecords = BuildArrDataFile(Scenery(5));
    shortRecords.pop_back();
    const SCase kCases[] = {
        {"480 records", BuildArrDataFile(Scenery(480)), true, 480},
        {"count 481", BuildArrDataFile(Scenery(481)), true, 0},
        {"count 0xFFFFFFFF", BuildArrDataFile(Scenery(2), 0xFFFFFFFFll), true, 0},
        {"no records", BuildArrDataFile({}), true, 0},
        {"wrong magic", wrongMagic, false, 3},
        {"wrong version", wrongVersion, false, 3},
        {"a record cut short", shortRecords, false, 3},
        {"only the magic", Bytes(wrongMagic.begin(), wrongMagic.begin() + 4), false, 3},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        TermResManager();
        m_Resources[id] = BuildArrDataFile(Scenery(3));
        StartResources();
        ASSERT_TRUE(m_Objects.ReadArrData(kCastle, 0, 0));
        ASSERT_EQ(m_Objects.nGetArrDataNum(), 3);
        TermResManager();
        m_Resources[id] = c.file;
        StartResources();
        EXPECT_EQ(m_Objects.ReadArrData(kCastle, 0, 0), c.bRead);
        EXPECT_EQ(m_Objects.nGetArrDataNum(), c.nRecords);
    }
}

// A city's arrangement read again from the same opening of the bundles goes as the read it stands for,
// with or without its pieces still in the piece cache: the same records in the same places, the same
// wait passes on the stepped clock and reads of the bundle, and the same pieces left behind (what they
// cost asked again). Bundles opened anew with another file read the new file.
TEST_F(BtlObjManagerTest, ACityArrangementReadAgainGoesAsItsRead)
{
    constexpr uint32_t kCity = 54;
    const uint32_t city = CBtlObjManager::GetArrDataFileID(kCity);
    m_Resources[city] = BuildArrDataFile(Scenery(200));
    m_Resources[CBtlObjManager::GetArrDataFileID(kCastle)] = BuildArrDataFile(Scenery(7));
    constexpr uint32_t kFiller = 63;
    m_Resources[kFiller] = Bytes(64, 1);
    plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
    RecordMainThread();
    struct SOutcome {
        bool read = false;
        int64_t ticks = 0;
        uint32_t reads = 0;
        std::vector<SBtlArrData> records;
        std::vector<int64_t> againTicks;
    };
    // The city, a battle's stage, then the city again by the same manager or by a fresh one (which
    // reads the file itself).
    auto run = [&](bool pushOut, bool sameManager) {
        SOutcome out;
        StartResources();
        CResManager* rm = pGetResManager();
        EXPECT_TRUE(m_Objects.ReadArrData(kCity, 1, 0));
        EXPECT_TRUE(m_Objects.ReadArrData(kCastle, 0, 0));
        Bytes scratch(200 * CBtlObjManager::kArrRecordBytes);
        uint32_t got = 0;
        for (uint32_t i = 0; pushOut && i < CCafeCacheManager::kPartSlotCount; ++i) {
            EXPECT_TRUE(rm->RequirePart(kFiller, i, 1, scratch.data(), &got, 0));
        }
        auto fresh = std::make_unique<CBtlObjManager>();
        CBtlObjManager& reader = sameManager ? m_Objects : *fresh;
        {
            restest::CReadCounter reads;
            const int64_t before = OSGetTime();
            out.read = reader.ReadArrData(kCity, 1, 0);
            out.ticks = OSGetTime() - before;
            out.reads = reads.uiReads();
        }
        for (int32_t n = 0; n < reader.nGetArrDataNum(); ++n) {
            out.records.push_back(*reader.pcGetArrData(n));
        }
        for (const auto& [offset, size] : {std::pair<uint32_t, uint32_t>{0, CBtlObjManager::kArrHeaderBytes},
                                           {CBtlObjManager::kArrHeaderBytes, 200 * CBtlObjManager::kArrRecordBytes}}) {
            const int64_t before = OSGetTime();
            EXPECT_TRUE(rm->RequirePart(city, offset, size, scratch.data(), &got, 0));
            out.againTicks.push_back(OSGetTime() - before);
        }
        return out;
    };
    for (const bool pushOut : {false, true}) {
        SCOPED_TRACE(pushOut ? "the pieces pushed out of the piece cache" : "the pieces in the piece cache");
        const SOutcome read = run(pushOut, false);
        const SOutcome again = run(pushOut, true);
        EXPECT_TRUE(read.read);
        EXPECT_EQ(again.read, read.read);
        EXPECT_EQ(again.ticks, read.ticks);
        EXPECT_EQ(read.ticks != 0, pushOut);
        EXPECT_EQ(again.reads, read.reads);
        EXPECT_EQ(again.againTicks, read.againTicks);
        ASSERT_EQ(again.records.size(), 200u);
        ASSERT_EQ(read.records.size(), 200u);
        for (size_t n = 0; n < read.records.size(); ++n) {
            EXPECT_EQ(std::memcmp(&again.records[n], &read.records[n], sizeof(SBtlArrData)), 0) << n;
        }
    }
    // Another file, the bundles opened anew: the manager that kept the old records reads it.
    m_Resources[city] = BuildArrDataFile(Scenery(30));
    StartResources();
    ASSERT_TRUE(m_Objects.ReadArrData(kCity, 1, 0));
    EXPECT_EQ(m_Objects.nGetArrDataNum(), 30);
    plat::SteppedClockStop();
}

// A stage without an arrangement file: the read fails (it used to answer true), the battle's objects
// are made from nothing and the battle goes on without them.
TEST_F(BtlObjManagerTest, AMissingArrangementReadsFalseAndMakesNoObjects)
{
    StartResources();
    EXPECT_FALSE(m_Objects.ReadArrData(kCastle, 0, 0));
    EXPECT_TRUE(bCreate(kCastle));
    EXPECT_EQ(m_Objects.nGetArrDataNum(), 0);
    EXPECT_EQ(m_Objects.nGetObjNum(), 0);
    EXPECT_EQ(m_Objects.pcGetHeadQuartersBySide(0), nullptr);
    EXPECT_EQ(m_Objects.nGetGateNum(), 0);
}

// The castle's arrangement: two camps (the lower one side 0's, its wait points ahead of it to the north
// as its direction 6 says), a four-image special fort and a three-image effect fort (starting as the
// defender's, their kinds from the fort-kinds resource), three gates on the defender's side, and scenery
// without objects. Every record of an object links to it.
TEST_F(BtlObjManagerTest, TheCastlesObjectsAreMadeFromItsRecords)
{
    UseSample();
    StartResources();
    const uint32_t heapBefore = m_Heap.GetUsedSize();
    ASSERT_TRUE(bCreate(kCastle));
    const SSampleCastleObjects& o = GetSampleCastleObjects();
    ASSERT_EQ(m_Objects.nGetArrDataNum(), 2 * 2 + 4 + 3 + 3 * 3 + 2);
    EXPECT_EQ(m_Objects.nGetObjNum(), 2 + 2 + 3);
    for (int32_t side = 0; side < 2; ++side) {
        const CBtlObjHeadQuarters* camp = m_Objects.pcGetHeadQuartersBySide(side);
        ASSERT_NE(camp, nullptr);
        EXPECT_EQ(camp->ptGetSquarePos(), o.aHeadQuarters[side]);
        EXPECT_EQ(camp->eGetBattleSide(), side);
        EXPECT_EQ(camp->eGetObjType(), BTL_OBJ_HEADQUARTERS);
    }
    // Direction 6 is (0, -32768): the first wait point six squares north of the centre.
    const CBtlObjHeadQuarters& camp0 = *m_Objects.pcGetHeadQuartersBySide(0);
    EXPECT_EQ(camp0.ptGetWaitPoint(0), CNPOINT(camp0.ptGetCenter().x, camp0.ptGetCenter().y - 307'200));
    const CBtlObjFort& special = *m_Objects.pcGetFort(0);
    EXPECT_EQ(special.ptGetSquarePos(), o.aForts[0]);
    EXPECT_EQ(special.nGetEffectKind(), 0);
    EXPECT_TRUE(special.isSpecial());
    EXPECT_EQ(special.eGetBattleSide(), 1);
    EXPECT_EQ(special.rGetFortEffect().anFlag[0], 1);
    // Kinds 83..86: image slots 0..2 keep records 4..6; record 7 (kind 86) links to the fort all the same.
    for (uint32_t slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(special.uiGetSpriteIndex(slot), 4 + slot);
    }
    EXPECT_EQ(m_Objects.pcGetRecordObj(7), &special);
    EXPECT_EQ(m_Objects.pcGetFort(1)->nGetEffectKind(), 6);
    EXPECT_EQ(m_Objects.pcGetFort(1)->uiGetSpriteIndex(2), 10u);
    EXPECT_EQ(m_Objects.pcGetFort(2), nullptr);
    ASSERT_EQ(m_Objects.nGetGateNum(), 3);
    for (int32_t n = 0; n < 3; ++n) {
        const CBtlObjDoor& gate = *m_Objects.pcGetGate(n);
        EXPECT_EQ(gate.ptGetSquarePos(), o.aGates[n]);
        EXPECT_EQ(gate.nGetOrientation(), n == 0 ? 0 : 2);
        EXPECT_EQ(gate.eGetBattleSide(), 1);
        EXPECT_FALSE(gate.isBarrier()) << "map 1 has no barrier gate";
        EXPECT_EQ(gate.nGetIndex(), n);
    }
    EXPECT_EQ(m_Objects.pcGetRecordObj(11), m_Objects.pcGetGate(0));
    EXPECT_EQ(m_Objects.pcGetRecordObj(20), nullptr) << "scenery";
    EXPECT_EQ(m_Objects.GetSPFortEndurance(), 0);
    m_Objects.pcGetFort(0)->SetEndurance(70);
    m_Objects.pcGetFort(1)->SetEndurance(40);
    EXPECT_EQ(m_Objects.GetSPFortEndurance(), 70) << "only the special fort counts";
    // The teardown gives every object back and empties the tables.
    m_Objects.DestroyBtlObj();
    EXPECT_EQ(m_Objects.nGetObjNum(), 0);
    EXPECT_EQ(m_Objects.pcGetFort(0), nullptr);
    EXPECT_EQ(m_Objects.pcGetHeadQuartersBySide(1), nullptr);
    EXPECT_EQ(m_Heap.GetUsedSize(), heapBefore);
}

// The field stage (map 13, whose barrier is gate 1): a neutral fort (kind 9: empty, no side, endurance
// 0) and an effect fort of kind 7; the second gate is the barrier.
TEST_F(BtlObjManagerTest, TheFieldsNeutralFortAndBarrierGate)
{
    UseSample();
    StartResources();
    ASSERT_TRUE(bCreate(kSampleFieldStage));
    const CBtlObjFort& neutral = *m_Objects.pcGetFort(0);
    EXPECT_EQ(neutral.nGetEffectKind(), 9);
    EXPECT_EQ(neutral.eGetBattleSide(), 2);
    EXPECT_EQ(neutral.nGetEndurance(), 0);
    EXPECT_FALSE(neutral.isAttackTargetable());
    EXPECT_EQ(m_Objects.pcGetFort(1)->nGetEffectKind(), 7);
    EXPECT_EQ(m_Objects.pcGetFort(1)->eGetBattleSide(), 1);
    EXPECT_FALSE(m_Objects.pcGetGate(0)->isBarrier());
    EXPECT_TRUE(m_Objects.pcGetGate(1)->isBarrier());
    EXPECT_EQ(CBtlObjManager::GetBarrierID(14), 1);
}

// Fort kinds: 0..9 are taken, 10, 11, -1 and the absence of the resource mean no effect; a versus stage
// makes every fort neutral whatever the resource says.
TEST_F(BtlObjManagerTest, FortKindsFromTheResourceAndWithoutIt)
{
    struct SCase {
        const char* pszName;
        bool bResource;
        int32_t nKind;
        int32_t nExpected;
    };
    const SCase kCases[] = {
        {"kind 3", true, 3, 3},   {"kind 9", true, 9, 9},         {"kind 10", true, 10, -1},
        {"kind 11", true, 11, -1}, {"kind -1", true, -1, -1},     {"no resource", false, 3, -1},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Objects.DestroyBtlObj();
        TermResManager();
        UseSample();
        std::vector<std::vector<int32_t>> kinds(50, std::vector<int32_t>(6, c.nKind));
        m_Resources[CBtlObjManager::kFortKindFileID] = BuildWordRows(kinds);
        if (!c.bResource) {
            m_Resources.erase(CBtlObjManager::kFortKindFileID);
        }
        StartResources();
        ASSERT_TRUE(bCreate(kCastle));
        for (int32_t n = 0; n < 2; ++n) {
            EXPECT_EQ(m_Objects.pcGetFort(n)->nGetEffectKind(), c.nExpected);
        }
        EXPECT_EQ(m_Objects.pcGetFort(0)->isSpecial(), c.nExpected >= 0 && c.nExpected < 6);
    }
    m_Objects.DestroyBtlObj();
    ASSERT_TRUE(bCreate(kSampleVsStage));
    EXPECT_EQ(m_Objects.pcGetFort(0)->nGetEffectKind(), 9);
    EXPECT_EQ(m_Objects.pcGetFort(1)->eGetBattleSide(), 2);
}

// Without the directions resource both camps face direction 0 (east): their first wait point lies six
// squares east of the centre; the forts' wait points follow side 1's direction.
TEST_F(BtlObjManagerTest, WithoutTheDirectionsEveryCampFacesDirectionZero)
{
    UseSample();
    m_Resources.erase(CBtlObjManager::kHeadQuartersDirFileID);
    StartResources();
    ASSERT_TRUE(bCreate(kCastle));
    for (int32_t side = 0; side < 2; ++side) {
        const CBtlObjHeadQuarters& camp = *m_Objects.pcGetHeadQuartersBySide(side);
        EXPECT_EQ(camp.ptGetWaitPoint(0), CNPOINT(camp.ptGetCenter().x + 307'200, camp.ptGetCenter().y));
        EXPECT_EQ(camp.ptGetWaitFacing(0), CNPOINT(32'768, 0));
    }
    const CBtlObjFort& fort = *m_Objects.pcGetFort(0);
    EXPECT_EQ(fort.ptGetWaitPoint(0), CNPOINT(fort.ptGetCenter().x + 307'200, fort.ptGetCenter().y));
}

// Which camp is side 0's: the lower one on the map, the first made on a tie; stage 36 the other way.
TEST_F(BtlObjManagerTest, TheLowerCampIsSideZerosExceptOnStage36)
{
    struct SCase {
        const char* pszName;
        uint32_t uiStage;
        CNPOINT first;
        CNPOINT second;
        bool bFirstIsSide0;
    };
    const SCase kCases[] = {
        {"the first lower", 0, {10, 100}, {90, 24}, true},
        {"the second lower", 0, {90, 24}, {10, 100}, false},
        {"a tie", 0, {10, 60}, {90, 60}, true},
        {"stage 36: the first lower", 36, {10, 100}, {90, 24}, false},
        {"stage 36: a tie", 36, {10, 60}, {90, 60}, false},
    };
    for (const SCase& c : kCases) {
        SCOPED_TRACE(c.pszName);
        m_Objects.DestroyBtlObj();
        TermResManager();
        std::vector<SArrRecord> records = ArrHeadQuarters(c.first);
        for (const SArrRecord& r : ArrHeadQuarters(c.second)) {
            records.push_back(r);
        }
        m_Resources[CBtlObjManager::GetArrDataFileID(c.uiStage)] = BuildArrDataFile(records);
        StartResources();
        ASSERT_TRUE(bCreate(c.uiStage));
        EXPECT_EQ(m_Objects.pcGetHeadQuartersBySide(0)->ptGetSquarePos(), c.bFirstIsSide0 ? c.first : c.second);
        EXPECT_EQ(m_Objects.pcGetHeadQuartersBySide(1)->ptGetSquarePos(), c.bFirstIsSide0 ? c.second : c.first);
        EXPECT_EQ(m_Objects.pcGetHeadQuarters(0)->ptGetSquarePos(), c.first) << "the creation order stays";
    }
}

// The tick updates every object in creation order; a zoom reaches every record's object.
TEST_F(BtlObjManagerTest, ZoomReachesEveryObjectAndCategoriesAreRanges)
{
    UseSample();
    StartResources();
    ASSERT_TRUE(bCreate(kCastle));
    for (int32_t n = 0; n < m_Objects.nGetObjNum(); ++n) {
        EXPECT_EQ(m_Objects.pcGetObj(n)->eGetZoomMode(), CBtlBaseObj::kNoZoom);
    }
    m_Objects.ChangeZoom(static_cast<EZoomMode>(1));
    for (int32_t n = 0; n < m_Objects.nGetObjNum(); ++n) {
        EXPECT_EQ(m_Objects.pcGetObj(n)->eGetZoomMode(), 1);
        EXPECT_TRUE(m_Objects.pcGetObj(n)->isReLayout());
    }
    struct SCase {
        uint32_t uiKind;
        uint32_t uiCategory;
        bool bIn;
    };
    const SCase kCases[] = {{0, 0, true},    {1, 0, true},    {2, 0, false},  {42, 13, true},
                            {43, 13, false}, {43, 14, true},  {94, 21, true}, {95, 21, false},
                            {82, 18, true},  {83, 19, true},  {5, 22, false}};
    for (const SCase& c : kCases) {
        EXPECT_EQ(CBtlObjManager::isCategory(c.uiKind, c.uiCategory), c.bIn) << c.uiKind << " in " << c.uiCategory;
    }
    EXPECT_EQ(CBtlObjManager::nGetJinNum(), 3);
    EXPECT_EQ(CBtlObjManager::nGetHeihouJinNum(), 4);
}

// The focus pulse: with the flash deadline passed (and forgotten) red and green go 64 -> 128 -> 64 over
// 1,200 ms, blue stays 0x40; before the deadline all three go over 150 ms.
TEST_F(BtlObjManagerTest, TheFocusPulses)
{
    struct SCase {
        uint32_t uiNow;
        uint32_t uiColour;
    };
    m_Objects.SetFlashDeadline(5'000);
    EXPECT_EQ(m_Objects.dwFocusAnimeColor(4'800 + 75), 0x40808080u) << "fast, at its top";
    EXPECT_EQ(m_Objects.dwFocusAnimeColor(4'950), 0x40404040u) << "fast, at its start";
    const SCase kSlow[] = {{6'000, 0x40404040u}, {6'300, 0x40606040u}, {6'600, 0x40808040u}, {6'900, 0x40606040u},
                           {7'199, 0x40414140u}, {7'200, 0x40404040u}};
    for (const SCase& c : kSlow) {
        EXPECT_EQ(m_Objects.dwFocusAnimeColor(c.uiNow), c.uiColour) << c.uiNow;
        EXPECT_EQ(m_Objects.uiGetFlashDeadline(), 0u);
    }
}

// The pointer's focus names an object only for a record of one, and a gate only while it is closed;
// an index past the records reads record 0's place.
TEST_F(BtlObjManagerTest, TheFocusedObjectAndTheScreenPlaces)
{
    UseSample();
    StartResources();
    ASSERT_TRUE(bCreate(kCastle));
    EXPECT_EQ(m_Objects.pcGetFocusObj(), nullptr);
    m_Objects.SetFocus(1, 0);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), m_Objects.pcGetHeadQuarters(0));
    m_Objects.SetFocus(1, 20);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), nullptr) << "scenery";
    m_Objects.SetFocus(1, 11);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), m_Objects.pcGetGate(0));
    // Broken, the gate opens over the running ticks of a scene: no longer a focus.
    CBtlSceneManager scene;
    CBtlSceneManager* savedScene = g_pBtlSceneManager;
    g_pBtlSceneManager = &scene;
    scene.SetStateFlags(CBtlSceneManager::kStateRunning);
    scene.SetMapWar(1);
    m_Objects.pcGetGate(0)->SetEndurance(0);
    m_Objects.pcGetGate(0)->ManagedUpdate();
    EXPECT_EQ(m_Objects.pcGetGate(0)->nGetState(), CBtlObjDoor::kStateHalfOpen);
    EXPECT_EQ(m_Objects.pcGetFocusObj(), nullptr);
    g_pBtlSceneManager = savedScene;
    m_Objects.ClearObjFocus();
    EXPECT_EQ(m_Objects.nGetFocus(1), CBtlObjManager::kNoFocus);
    CNPOINT first;
    CNPOINT past;
    m_Objects.GetObjScrPos(0, first);
    m_Objects.GetObjScrPos(480, past);
    EXPECT_EQ(past, first);
    EXPECT_EQ(first, CNPOINT(GetSampleCastleObjects().aHeadQuarters[0].x * 12,
                             GetSampleCastleObjects().aHeadQuarters[0].y * 21 / 2));
    CNPOINT size;
    m_Objects.GetObjScrSize(481, size);
    EXPECT_EQ(size, CNPOINT(8 * 12, 8 * 21 / 2));
}

}  // namespace btl_obj_manager_test
