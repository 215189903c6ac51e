// The edited tactics: the 15 reflected battle values with their clamps and every other byte of the
// game's record carried, the table's copies and resets, the scenario copies' bound, and the refusals
// of short images and failed allocations.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "edit/edit_test_support.h"
#include "edit/mode/tactics_edit_manager.h"

namespace {

using ST = STacticsSaveData;
using Bytes = std::vector<uint8_t>;

class TacticsEditTest : public edit_test::CEditDataTest {
protected:
    void SetUp() override
    {
        CEditDataTest::SetUp();
        LoadTactics(200);
    }
    void TearDown() override
    {
        g_TacticsEditManager.DeleteEditTactics(Heap());
        CEditDataTest::TearDown();
    }
    static ST* Game(uint32_t i) { return g_GameData.cGetTacticsElement()->pGetRecord(i); }
    static ST* Edited(uint32_t i)
    {
        return g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(i))->pGetRecord();
    }
};

TEST_F(TacticsEditTest, FifteenValuesAreReflectedClampedAndEveryOtherByteIsCarried)
{
    struct SCase {
        SRawField field;
        int32_t nEdited;
        int32_t nExpected;
    };
    const SCase cases[] = {
        {ST::kCost, 250, 200},          {ST::kCost, -5, 0},
        {ST::kRangeX, 1500, 1000},      {ST::kRangeY, -1, 0},
        {ST::kTime, 524287, 500000},    {ST::kTime, -7, 0},
        {ST::kTousotsu, -120, -100},    {ST::kBuryoku, -120, -100},
        {ST::kIntelligence, 120, 100},  {ST::kTotalPower, -128, -127},
        {ST::kOffence, -128, -127},     {ST::kHakaiPower, -128, -127},
        {ST::kProtection, 127, 127},    {ST::kMobilePower, -5, 0},
        {ST::kRange, 127, 100},         {ST::kView, -1, 0},
        {ST::kHeiryoku, 120, 100},      {ST::kHeiryoku, -101, -100},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "field at +" << c.field.uiOffset << " bit " << int(c.field.byLow) << " = "
                                        << c.nEdited);
        ST game{};
        std::memset(game.aby, 0x5A, sizeof(game.aby));
        ST edited{};
        std::memset(edited.aby, 0xA5, sizeof(edited.aby));
        SetRawField(edited.aby, c.field, c.nEdited);
        // The edited record's other reflected fields hold in-range values, so the carried bytes can
        // be compared: the game record's values of them are written over.
        CTactics g;
        g.Initialize(STacticsInit{&game});
        CTactics e;
        e.Initialize(STacticsInit{&edited});
        CTacticsEditManager::ReflectEditTactics(&g, &e);
        EXPECT_EQ(nGetRawField(game.aby, c.field), c.nExpected);
    }
    // Untouched: name, reading, explanation, target and range type, distance, attack speed, the
    // +108 group, continuation and tactic type, usable arms.
    ST game{};
    std::memset(game.aby, 0x5A, sizeof(game.aby));
    ST edited{};
    CTactics g;
    g.Initialize(STacticsInit{&game});
    CTactics e;
    e.Initialize(STacticsInit{&edited});
    CTacticsEditManager::ReflectEditTactics(&g, &e);
    const std::vector<std::pair<uint32_t, uint32_t>> carried = {{0, 76}, {101, 1}, {103, 1}, {108, 56}};
    for (const auto& [from, length] : carried) {
        for (uint32_t b = from; b < from + length; ++b) {
            EXPECT_EQ(game.aby[b], 0x5A) << "byte " << b;
        }
    }
    EXPECT_EQ(game.nGet<ST::kTarget>(), nGetRawField(std::vector<uint8_t>(164, 0x5A).data(), ST::kTarget));
    EXPECT_EQ(game.nGet<ST::kDistance>(), nGetRawField(std::vector<uint8_t>(164, 0x5A).data(), ST::kDistance));
    // Missing handles do nothing.
    CTacticsEditManager::ReflectEditTactics(nullptr, &e);
    CTacticsEditManager::ReflectEditTactics(&g, nullptr);
}

TEST_F(TacticsEditTest, TheTableCopiesTheGameResetsFromItsCopiesAndReflectsAll)
{
    Game(3)->Set<ST::kCost>(30);
    ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(Heap()));
    EXPECT_FALSE(g_TacticsEditManager.bCreateEditTactics(Heap()));
    EXPECT_EQ(std::memcmp(Edited(3)->aby, Game(3)->aby, sizeof(ST)), 0);
    // A number the game's table does not hold: a zeroed record of that number.
    EXPECT_EQ(Edited(230)->nGet<ST::kNumber>(), 230);
    EXPECT_EQ(Edited(230)->nGet<ST::kCost>(), 0);

    Edited(3)->Set<ST::kCost>(150);
    Edited(4)->Set<ST::kView>(50);
    g_TacticsEditManager.ReflectEditTactics();
    EXPECT_EQ(Game(3)->nGet<ST::kCost>(), 150);
    EXPECT_EQ(Game(4)->nGet<ST::kView>(), 50);
    // Back to the scenario copy; then everything back to the game as it stands now.
    g_TacticsEditManager.RestoreEditTactics(3);
    EXPECT_EQ(Edited(3)->nGet<ST::kCost>(), 30);
    EXPECT_EQ(g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(3))->nGet<ST::kCost>(), 30);
    g_TacticsEditManager.ClearEditTactics();
    EXPECT_EQ(Edited(4)->nGet<ST::kView>(), 50);
    EXPECT_EQ(Edited(3)->nGet<ST::kCost>(), 150);

    // The game's whole array kept and put back.
    g_TacticsEditManager.BackUp();
    Game(3)->Set<ST::kCost>(1);
    g_TacticsEditManager.Restore();
    EXPECT_EQ(Game(3)->nGet<ST::kCost>(), 150);
}

// Mended: the scenario copies had no bound test, the image loader copied its full size whatever it was
// handed, and the arrays were written through unchecked allocations.
TEST_F(TacticsEditTest, BoundsShortImagesAndFailedAllocationsAreRefused)
{
    Bytes image(CTacticsEditManager::kEditTacticsBytes, 0x77);
    EXPECT_EQ(g_TacticsEditManager.LoadEditTactics(image.data(), static_cast<uint32_t>(image.size())), 0u);
    EXPECT_EQ(g_TacticsEditManager.SaveEditTactics(image.data(), static_cast<uint32_t>(image.size())), 0u);
    EXPECT_EQ(g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(0)), nullptr);
    EXPECT_EQ(g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(0)), nullptr);

    ASSERT_TRUE(g_TacticsEditManager.bCreateEditTactics(Heap()));
    for (int32_t i : {255, 256, -1}) {
        EXPECT_EQ(g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(i)), nullptr) << i;
        EXPECT_EQ(g_TacticsEditManager.pcGetEditTactics(static_cast<ETactics>(i)), nullptr) << i;
    }
    EXPECT_NE(g_TacticsEditManager.pGetEditTacticsSaveDataScenario(static_cast<ETactics>(254)), nullptr);
    Bytes before(CTacticsEditManager::kEditTacticsBytes);
    ASSERT_EQ(g_TacticsEditManager.SaveEditTactics(before.data(), static_cast<uint32_t>(before.size())),
              CTacticsEditManager::kEditTacticsBytes);
    EXPECT_EQ(g_TacticsEditManager.LoadEditTactics(image.data(), CTacticsEditManager::kEditTacticsBytes - 1), 0u);
    Bytes after(CTacticsEditManager::kEditTacticsBytes);
    g_TacticsEditManager.SaveEditTactics(after.data(), static_cast<uint32_t>(after.size()));
    EXPECT_EQ(after, before);
    EXPECT_EQ(g_TacticsEditManager.LoadEditTactics(image.data(), static_cast<uint32_t>(image.size())),
              CTacticsEditManager::kEditTacticsBytes);
    EXPECT_EQ(Edited(100)->aby[50], 0x77);

    CTestHeap small(64u << 10);
    ASSERT_TRUE(small.isReady());
    CTacticsEditManager other;
    EXPECT_FALSE(other.bCreateEditTactics(small.pGet()));
    EXPECT_FALSE(other.isCreated());
    EXPECT_EQ(small.pGet()->GetUsedSize(), 0u);
    // The start-up step on such a heap changes nothing.
    const uint8_t cost = Game(3)->aby[78];
    other.StartupEditTactics(small.pGet());
    EXPECT_EQ(Game(3)->aby[78], cost);
}

}  // namespace
