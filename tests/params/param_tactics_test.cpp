// The tactic columns: cost in whole points against its tenths, the code words, the columns without
// data, the training points, the orders by number and by reading; the editor's sign against the
// scenario copies, and the copies forgotten when the editor closes.
#include <gtest/gtest.h>

#include <vector>

#include "gamedata/tactics.h"
#include "params/catalogue_fixture.h"
#include "params/param_tactics.h"

namespace param_tactics_test {

using catalogue_test::CCatalogueTest;
using catalogue_test::ExpectColumns;
using catalogue_test::kCircle;
using catalogue_test::ObjectRows;
using catalogue_test::PutText;

constexpr char kJibutai[] = "\x8e\xa9\x95\x94\x91\xe0";  // "自部隊"

// Tactics 0 to 2: costs 35, 9 and -15 tenths; tactic 0 targets its own unit, tactic 1 has range type 0.
class ParamTacticsTest : public CCatalogueTest {
protected:
    void SetUp() override
    {
        CCatalogueTest::SetUp();
        const int32_t costs[] = {35, 9, -15};
        const char* readings[] = {"c", "a", "b"};
        for (int32_t t = 0; t < 3; ++t) {
            STacticsSaveData* r = Tactics(t, "T", "E");
            PutText(r, STacticsSaveData::kRuby, readings[t]);
            r->Set<STacticsSaveData::kCost>(costs[t]);
            r->Set<STacticsSaveData::kTarget>(t == 0 ? 3 : 5);
            r->Set<STacticsSaveData::kRangeType>(t == 1 ? 0 : 7);
            r->Set<STacticsSaveData::kContinue>(t == 2 ? 4 : 0);
        }
        SetParam(1262, 40);
    }
    static CTactics* pcTactic(int32_t t)
    {
        return g_GameData.cGetTacticsElement()->pcGetTactics(static_cast<ETactics>(t));
    }
    static std::vector<int32_t> SortedTactics(std::initializer_list<void*> rows, int32_t column, bool ascending)
    {
        return Sorted(ObjectRows(rows), &SParamTactics::GetListParam, column, ascending, &SParamTactics::i_index);
    }
};

TEST_F(ParamTacticsTest, ColumnsAndOrders)
{
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(0),
                  {{3, "3", 35}, {4, kJibutai, 3}, {5, kParamEmptyText, 7}, {14, kParamEmptyText, -1},
                   {19, kParamEmptyText, -1}, {20, "\x81\x7e", 0}, {21, kCircle, 1}, {24, "40", 40}});
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(1),
                  {{3, "0", 9}, {4, kParamEmptyText, 5}, {5, kJibutai, 0}, {24, "0", 0}});
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(2), {{3, "-1", -15}, {20, kCircle, 1}});
    ExpectColumns(&SParamTactics::GetListParam, nullptr, {{24, kParamEmptyText, -1}});
    EXPECT_EQ(SParamTactics::str_cost(nullptr), kParamEmptyText);
    // Cost: a negative stored cost first ascending, last descending.
    EXPECT_EQ(SortedTactics({pcTactic(0), pcTactic(1), pcTactic(2)}, 3, true), (std::vector<int32_t>{2, 1, 0}));
    EXPECT_EQ(SortedTactics({pcTactic(2), pcTactic(1), pcTactic(0)}, 3, false), (std::vector<int32_t>{0, 1, 2}));
    // Name by number, reading by text; training points without a tactic last ascending.
    EXPECT_EQ(SortedTactics({pcTactic(2), pcTactic(0), pcTactic(1)}, 0, true), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ(SortedTactics({pcTactic(0), pcTactic(2), pcTactic(1)}, 1, true), (std::vector<int32_t>{1, 2, 0}));
    std::vector<CSelData> rows = ObjectRows({nullptr, pcTactic(0)});
    EXPECT_GT(SParamTactics::GetListParam(24)->pfnCompare(&rows[0], &rows[1]), 0);
    for (int32_t column : {14, 19}) {
        EXPECT_EQ(SParamTactics::GetListParam(column)->pfnCompare(&rows[0], &rows[1]), 0);
    }
}

// The edit sign reads the editor's scenario copies while its menu is open; when the menu closes it
// clears them, and no tactic then reads through an entry.
TEST_F(ParamTacticsTest, EditSignAgainstTheScenarioCopies)
{
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(0), {{23, kParamEmptyText, 1}});
    std::vector<STacticsSaveData> copies(3);
    for (int32_t t = 0; t < 3; ++t) {
        pcTactic(t)->CopySaveData(copies[static_cast<size_t>(t)]);
        SParamTactics::pScenarioSaveData[t] = &copies[static_cast<size_t>(t)];
    }
    pcTactic(1)->pGetRecord()->Set<STacticsSaveData::kCost>(20);
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(0), {{23, kParamEmptyText, 1}});
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(1), {{23, kCircle, 0}});
    EXPECT_EQ(SortedTactics({pcTactic(0), pcTactic(1)}, 23, true), (std::vector<int32_t>{1, 0}));
    SParamTactics::ClearScenarioSaveData();
    copies.clear();
    copies.shrink_to_fit();
    for (const STacticsSaveData* copy : SParamTactics::pScenarioSaveData) {
        EXPECT_EQ(copy, nullptr);
    }
    ExpectColumns(&SParamTactics::GetListParam, pcTactic(1), {{23, kParamEmptyText, 1}});
}

}  // namespace param_tactics_test
