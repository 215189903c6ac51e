// The units' formation definitions: the sizes chosen from the troops (with the floors of a battle
// without display), the cell file's layout and the front rank built from it, the readers that take a
// file whole or keep the table, the counts held to the cells present, the arms' formation kind, and
// the load from the bundles that passes the reads of files its tables still hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "battle/field/unit_formation_def.h"
#include "core/fs/input_stream.h"
#include "core/resource/res_manager.h"
#include "core/resource/resource_fixture.h"
#include "gamedata/game_data.h"
#include "gamedata/heika.h"
#include "platform/kernel/os_time.h"
#include "shell/shell_services.h"

#include "battle/battle_heap_support.h"
#include "battle/formation_tables.h"
#include "rules/realm_fixture.h"

namespace unit_formation_def_test {

namespace def = unit_formation_def;
using battle_test::CErrLogCapture;

TEST(FormationDefTest, TheSizeComesFromTheTroopsWithTheMapWarFloors)
{
    struct SCase {
        int32_t nTroops;
        int32_t nSize;
    };
    const SCase cases[] = {
        {26'000, 0}, {25'999, 1}, {22'000, 1}, {10'000, 4}, {7'500, 5}, {2'500, 7},
        {2'499, 8},  {1, 8},      {0, 9},      {-5, 9},     {2'147'483'647, 0},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(def::eGetFormationSize(c.nTroops), c.nSize) << c.nTroops;
        EXPECT_EQ(def::eGetFormationSize(c.nTroops, 0, static_cast<EHeika>(3)), c.nSize) << c.nTroops;
    }
    // Without display the siege arms take at least size 8 and every other arms size 9.
    struct SFloor {
        int32_t nTroops;
        int32_t nArms;
        int32_t nSize;
    };
    const SFloor floors[] = {
        {26'000, 3, 8}, {26'000, 4, 8}, {26'000, 0, 9}, {26'000, 5, 9}, {0, 3, 9}, {1, 4, 8},
    };
    for (const SFloor& f : floors) {
        EXPECT_EQ(def::eGetFormationSize(f.nTroops, 1, static_cast<EHeika>(f.nArms)), f.nSize)
            << f.nTroops << " troops, arms " << f.nArms;
    }
}

// The cell file is [type][kind][size][row][column] words; the front rank of a column is its first
// non-zero cell of rows 0..3, none when those four are empty (a cell deeper down does not count).
TEST(FormationDefTest, TheCellLayoutAndTheFrontRank)
{
    EXPECT_EQ(def::uiCellIndex(0, 0, 0, 0, 0), 0u);
    EXPECT_EQ(def::uiCellIndex(0, 0, 0, 0, 16), 16u);
    EXPECT_EQ(def::uiCellIndex(0, 0, 0, 1, 0), 17u);
    EXPECT_EQ(def::uiCellIndex(0, 0, 1, 0, 0), 289u);
    EXPECT_EQ(def::uiCellIndex(0, 1, 0, 0, 0), 2'890u);
    EXPECT_EQ(def::uiCellIndex(1, 0, 0, 0, 0), 20'230u);
    EXPECT_EQ(def::uiCellIndex(1, 6, 9, 16, 16) * 4 + 4, def::kCellFileBytes);
    EXPECT_EQ(def::kCellFileBytes, 161'840u);
    EXPECT_EQ(def::kCountFileBytes, 280u);

    battle_test::SFormationsCleared cleared;
    content_builder::SFormationTables t = battle_test::EmptyFormations();
    const auto cell = [&](int32_t type, int32_t kind, int32_t size, int32_t row, int32_t column, int32_t code) {
        t.cells[def::uiCellIndex(type, kind, size, row, column)] = code;
    };
    cell(1, 2, 3, 0, 4, def::kCellCommander);  // column 4: row 0
    cell(1, 2, 3, 2, 4, 1);
    cell(1, 2, 3, 3, 5, 7);                    // column 5: row 3
    cell(1, 2, 3, 4, 6, 1);                    // column 6: only row 4, no front rank
    cell(0, 2, 3, 1, 4, 2);                    // another type
    battle_test::LoadFormations(t);
    struct SCase {
        int32_t nType, nRow, nColumn;
        bool bFront;
    };
    const SCase cases[] = {
        {1, 0, 4, true}, {1, 2, 4, false}, {1, 3, 5, true}, {1, 4, 6, false}, {1, 0, 6, false},
        {0, 1, 4, true}, {0, 0, 4, false}, {1, 0, 0, false},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(def::isFrontRank(c.nType, 2, 3, c.nRow, c.nColumn), c.bFront)
            << c.nType << " " << c.nRow << " " << c.nColumn;
    }
    EXPECT_EQ(def::nGetCell(1, 2, 3, 3, 5), 7);
    EXPECT_EQ(def::nGetCell(1, 2, 3, 17, 5), 0) << "outside the grid";
    EXPECT_EQ(def::nGetCell(2, 2, 3, 0, 4), 0) << "outside the types";
}

// A file that is short (or long) leaves the table as it was, with an error-log line; a whole file
// replaces it.
TEST(FormationDefTest, AFileIsReadWholeOrTheTableIsKept)
{
    battle_test::SFormationsCleared cleared;
    content_builder::SFormationTables t = battle_test::EmptyFormations();
    t.cells[def::uiCellIndex(0, 0, 9, 0, 8)] = def::kCellCommander;
    t.counts[9] = 1;
    battle_test::LoadFormations(t);

    content_builder::SFormationTables other = battle_test::EmptyFormations();
    other.cells[def::uiCellIndex(0, 0, 9, 0, 8)] = 5;
    other.counts[9] = 3;
    const content_builder::Bytes cells = content_builder::BuildFormationCellFile(other);
    const content_builder::Bytes counts = content_builder::BuildFormationCountFile(other);
    struct SCase {
        const char* pszName;
        const content_builder::Bytes* pFile;
        uint32_t uiSize;
        bool (*pfnRead)(ovra::IInputStream*, uint32_t);
    };
    const SCase cases[] = {
        {"cells, half", &cells, def::kCellFileBytes / 2, &def::bReadCells},
        {"cells, one word short", &cells, def::kCellFileBytes - 4, &def::bReadCells},
        {"counts, short", &counts, def::kCountFileBytes - 1, &def::bReadCounts},
        {"counts, empty", &counts, 0, &def::bReadCounts},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        CErrLogCapture log;
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(c.pFile->data(), 0, c.uiSize));
        EXPECT_FALSE(c.pfnRead(&stream, c.uiSize));
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(def::nGetCell(0, 0, 9, 0, 8), def::kCellCommander);
        EXPECT_EQ(def::nGetCount(0, 9), 1);
    }
    // A stream that gives out before the size it claims keeps the table too.
    {
        CErrLogCapture log;
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(cells.data(), 0, 1'000));
        EXPECT_FALSE(def::bReadCells(&stream, def::kCellFileBytes));
        EXPECT_EQ(def::nGetCell(0, 0, 9, 0, 8), def::kCellCommander);
    }
    battle_test::LoadFormations(other);
    EXPECT_EQ(def::nGetCell(0, 0, 9, 0, 8), 5);
}

// A count beyond the cells a formation has is held to them; a negative one is 0.
TEST(FormationDefTest, CountsAreHeldToTheCellsPresent)
{
    battle_test::SFormationsCleared cleared;
    content_builder::SFormationTables t = battle_test::EmptyFormations();
    for (int32_t column = 6; column <= 10; ++column) {
        t.cells[def::uiCellIndex(0, 1, 4, 2, column)] = 1;
    }
    t.cells[def::uiCellIndex(1, 1, 4, 0, 0)] = 1;  // the column type's cells do not count
    t.counts[1 * 10 + 4] = 400;
    t.counts[1 * 10 + 5] = -3;
    t.counts[1 * 10 + 6] = 0;
    battle_test::LoadFormations(t);
    EXPECT_EQ(def::nGetCount(1, 4), 5);
    EXPECT_EQ(def::nGetCount(1, 5), 0);
    EXPECT_EQ(def::nGetCount(1, 6), 0);
    EXPECT_EQ(def::nGetCount(7, 0), 0) << "outside the kinds";
    EXPECT_EQ(def::nGetCount(1, -1), 0) << "outside the sizes";
}

// The sample content's shapes: every formation has its commander, its count equals its cells, and the
// largest one is nine wide and five deep.
TEST(FormationDefTest, TheSampleShapesHoldTheirCounts)
{
    battle_test::SFormationsCleared cleared;
    battle_test::LoadFormations(content_builder::MakeSampleFormations());
    for (int32_t kind = 0; kind < def::kKindNum; ++kind) {
        for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
            int32_t commanders = 0;
            int32_t cells = 0;
            for (int32_t row = 0; row < def::kGridSide; ++row) {
                for (int32_t column = 0; column < def::kGridSide; ++column) {
                    const int32_t code = def::nGetCell(FORMATION_TYPE_NORMAL, kind, size, row, column);
                    commanders += code == def::kCellCommander ? 1 : 0;
                    cells += code != def::kCellEmpty ? 1 : 0;
                }
            }
            EXPECT_EQ(commanders, 1) << kind << " " << size;
            EXPECT_EQ(def::nGetCount(kind, size), cells) << kind << " " << size;
        }
    }
    EXPECT_EQ(def::nGetCount(0, 0), 45);
    EXPECT_EQ(def::nGetCount(0, 9), 1);
}

// The arms record's signed kind byte picks the kind; a kind outside 0..6 is taken as 0 with an
// error-log line, and an arms type without a record is kind 0.
class FormationKindTest : public realm_test::CRealmTest {};

TEST_F(FormationKindTest, AKindOutsideTheTablesIsTakenAsZero)
{
    CHeikaElement* heika = g_GameData.cGetHeikaElement();
    heika->SetLoadedCount(std::max(heika->nGetLoadedCount(), 6));
    heika->Bind();
    struct SCase {
        int32_t nArms;
        int32_t nByte;
        int32_t nKind;
        size_t uLogLines;
    };
    const SCase cases[] = {{0, 0, 0, 0}, {1, 6, 6, 0}, {2, 3, 3, 0}, {3, 7, 0, 1}, {4, -1, 0, 1}, {5, -128, 0, 1}};
    for (const SCase& c : cases) {
        heika->pGetRecord(static_cast<uint32_t>(c.nArms))->Set<SHeikaSaveData::kFormation>(c.nByte);
    }
    for (const SCase& c : cases) {
        CErrLogCapture log;
        EXPECT_EQ(def::nGetKind(static_cast<EHeika>(c.nArms)), c.nKind) << c.nArms;
        EXPECT_EQ(log.Lines().size(), c.uLogLines) << c.nArms;
    }
    CErrLogCapture log;
    EXPECT_EQ(def::nGetKind(static_cast<EHeika>(200)), 0);
    EXPECT_EQ(def::nGetKind(static_cast<EHeika>(-1)), 0);
    EXPECT_TRUE(log.Lines().empty());
}

// The formation files read from the bundles by LoadFormationDefs, with the stepped clock running.
class FormationDefsLoadTest : public restest::ResourceFixture {
protected:
    // Every table as the lookups give it.
    struct STables {
        std::vector<int32_t> anCell;
        std::vector<bool> abFront;
        std::vector<int32_t> anCount;
        bool operator==(const STables&) const = default;
    };
    struct SCost {
        int64_t nTicks;
        uint32_t uiReads;
    };

    void SetUp() override
    {
        ResourceFixture::SetUp();
        plat::SteppedClockStart(OSMillisecondsToTicks(1000000));
        RecordMainThread();
        Put(content_builder::MakeSampleFormations());
        StartResources();
    }
    void TearDown() override
    {
        def::Clear();
        plat::SteppedClockStop();
        ResourceFixture::TearDown();
    }
    // The bundles' formation files made from tables.
    void Put(const content_builder::SFormationTables& tables)
    {
        m_Resources[def::kCellResource] = content_builder::BuildFormationCellFile(tables);
        m_Resources[def::kCountResource] = content_builder::BuildFormationCountFile(tables);
    }
    static STables Tables()
    {
        STables t;
        for (int32_t type = 0; type < FORMATION_TYPE_NUM; ++type) {
            for (int32_t kind = 0; kind < def::kKindNum; ++kind) {
                for (int32_t size = 0; size < FORMATION_SIZE_NUM; ++size) {
                    for (int32_t row = 0; row < def::kGridSide; ++row) {
                        for (int32_t column = 0; column < def::kGridSide; ++column) {
                            t.anCell.push_back(def::nGetCell(type, kind, size, row, column));
                            t.abFront.push_back(def::isFrontRank(type, kind, size, row, column));
                        }
                    }
                    t.anCount.push_back(type == 0 ? def::nGetCount(kind, size) : 0);
                }
            }
        }
        return t;
    }
    // One file given to one of the readers.
    static void ReadThrough(bool (*read)(ovra::IInputStream*, uint32_t), const content_builder::Bytes& file)
    {
        ovra::CByteArrayInputStream stream;
        ASSERT_TRUE(stream.Open(file.data(), 0, static_cast<uint32_t>(file.size())));
        ASSERT_TRUE(read(&stream, static_cast<uint32_t>(file.size())));
    }
    static SCost Load()
    {
        restest::CReadCounter reads;
        const int64_t before = OSGetTime();
        def::LoadFormationDefs();
        return SCost{OSGetTime() - before, reads.uiReads()};
    }
};

// A load of the files the tables still hold from the same opening of the bundles leaves every table
// as a fresh load makes it, taking the fresh load's platform reads and stepped-clock time; tables
// written by anything else, or bundles opened anew, are loaded afresh.
TEST_F(FormationDefsLoadTest, AFileTheTablesStillHoldIsPassedAndTheTablesStay)
{
    Load();
    const STables sample = Tables();
    ASSERT_EQ(sample.anCount[0], 45);
    def::Clear();
    const SCost fresh = Load();
    ASSERT_EQ(Tables(), sample);
    ASSERT_GT(fresh.nTicks, 0) << "the reads take passes of the stepped clock";
    const SCost again = Load();
    EXPECT_EQ(Tables(), sample);
    EXPECT_EQ(again.nTicks, fresh.nTicks);
    EXPECT_EQ(again.uiReads, fresh.uiReads);
    EXPECT_EQ(Load().nTicks, fresh.nTicks) << "a third load";

    // Every other writer of the tables ends the hold: the next load reads the files again.
    content_builder::SFormationTables other = battle_test::EmptyFormations();
    other.cells[def::uiCellIndex(0, 2, 4, 1, 8)] = def::kCellCommander;
    other.counts[2 * FORMATION_SIZE_NUM + 4] = 1;
    struct SWriter {
        const char* pszName;
        void (*pfnWrite)(const content_builder::SFormationTables&);
    };
    const SWriter writers[] = {
        {"both readers", [](const content_builder::SFormationTables& t) { battle_test::LoadFormations(t); }},
        {"the cells' reader",
         [](const content_builder::SFormationTables& t) {
             ReadThrough(&def::bReadCells, content_builder::BuildFormationCellFile(t));
         }},
        {"the counts' reader",
         [](const content_builder::SFormationTables& t) {
             ReadThrough(&def::bReadCounts, content_builder::BuildFormationCountFile(t));
         }},
        {"clear", [](const content_builder::SFormationTables&) { def::Clear(); }},
    };
    for (const SWriter& w : writers) {
        SCOPED_TRACE(w.pszName);
        w.pfnWrite(other);
        ASSERT_NE(Tables(), sample);
        const SCost cost = Load();
        EXPECT_EQ(Tables(), sample);
        EXPECT_EQ(cost.nTicks, fresh.nTicks);
        EXPECT_EQ(cost.uiReads, fresh.uiReads);
    }

    // Bundles opened anew with other files give those files.
    TermResManager();
    Put(other);
    StartResources();
    Load();
    EXPECT_EQ(def::nGetCell(0, 2, 4, 1, 8), def::kCellCommander);
    EXPECT_EQ(def::nGetCell(0, 0, 0, 0, 8), def::kCellEmpty);
    const STables otherTables = Tables();
    EXPECT_NE(otherTables, sample);
    Load();
    EXPECT_EQ(Tables(), otherTables) << "loaded again from the new bundles";
    // Without bundles nothing is read and the tables stay.
    TermResManager();
    Load();
    EXPECT_EQ(Tables(), otherTables);
}

}  // namespace unit_formation_def_test
