// The game data's calendar: year, month and season from the scenario's start and the month
// counter (negative start years included), the calendar texts, the counter's limits and the
// monthly step.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "gamedata/game_data.h"

namespace {

class CalendarTest : public ::testing::Test {
protected:
    void SetStart(int32_t year, int32_t month, int32_t turn) {
        gd_->pGetScenarioHeader()->Set<SScenarioHeader::kStartYear>(year);
        gd_->pGetScenarioHeader()->Set<SScenarioHeader::kStartMonth>(month);
        gd_->pGetGameBlock()->Set<SGameBlock::kTurn>(turn);
    }
    std::unique_ptr<CGameData> gd_ = std::make_unique<CGameData>();
};

TEST_F(CalendarTest, YearMonthAndSeasonFromStartAndCounter) {
    struct SCase {
        int32_t startYear, startMonth, turn;
        int32_t year, month, season;
    };
    const SCase cases[] = {
        {200, 9, 3, 201, 0, 0},      // month 10 plus three months: the first month of the next year
        {200, 11, 0, 200, 11, 3},    // the last month is winter
        {200, 2, 1, 200, 3, 1},      // summer begins with month 3
        {-3, 0, 0, -3, 0, 0},        // a start before the common era
        {-3, 11, 1, -2, 0, 0},
        {-1, 5, 30, 1, 11, 3},       // crossing from -1 to 1: -1 + 35 / 12
        {-512, 0, 32767, 2218, 7, 2},
        {0, -2, 1, 0, -1, 0},        // a negative start month: truncation toward zero
        {10, -13, 0, 9, -1, 0},      // -13 / 12 = -1, -13 % 12 = -1
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.startYear << "/" << c.startMonth << "+" << c.turn);
        SetStart(c.startYear, c.startMonth, c.turn);
        EXPECT_EQ(gd_->nGetCurrentYear(), c.year);
        EXPECT_EQ(gd_->eGetCurrentMonth(), c.month);
        EXPECT_EQ(gd_->eGetCurrentSeason(), c.season);
    }
}

TEST_F(CalendarTest, SeasonArithmeticRoundsTowardZero) {
    const int32_t expected[12] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3};
    for (int32_t m = 0; m < 12; ++m) {
        EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(m)), expected[m]) << m;
        EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(m + 12)), expected[m]) << m + 12;
    }
    // (m % 12) keeps the sign; the product is then rounded toward zero, not down.
    EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(-1)), 0);
    EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(-2)), 0);
    EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(-3)), -1);
    EXPECT_EQ(CGameData::eMonthToSeason(static_cast<EMonth>(-11)), -3);
}

TEST_F(CalendarTest, TextsAreShiftJis) {
    SetStart(-3, 0, 0);
    EXPECT_EQ(std::string(gd_->strGetYear()), "\x8b\x49\x8c\xb3\x91\x4f" "3");
    EXPECT_EQ(std::string(gd_->strGetYearNen()), "\x8b\x49\x8c\xb3\x91\x4f" "3" "\x94\x4e");
    SetStart(234, 9, 3);
    EXPECT_EQ(std::string(gd_->strGetYear()), "235");
    EXPECT_EQ(std::string(gd_->strGetYearNen()), "235\x94\x4e");
    EXPECT_EQ(std::string(gd_->strGetMonth()), "1");
    EXPECT_EQ(std::string(gd_->strGetMonthGatsu()), "1\x8c\x8e");
    SetStart(0, 0, 0);
    EXPECT_EQ(std::string(gd_->strGetYear()), "0");
    const char* seasons[] = {"\x8f\x74", "\x89\xc4", "\x8f\x48", "\x93\x7e"};
    for (int32_t m = 0; m < 12; ++m) {
        SetStart(0, m, 0);
        EXPECT_EQ(std::string(gd_->strGetSeason()), seasons[m / 3]) << m;
    }
    SetStart(0, -3, 0);  // season -1: no text
    EXPECT_EQ(std::string(gd_->strGetSeason()), "");
}

TEST_F(CalendarTest, CounterIsClampedAndSaturates) {
    gd_->SetCurrentTurn(-1);
    EXPECT_EQ(gd_->nGetCurrentTurn(), 0);
    gd_->SetCurrentTurn(40'000);
    EXPECT_EQ(gd_->nGetCurrentTurn(), 32'767);
    gd_->SetCurrentTurn(32'766);
    gd_->TurnOperation();
    EXPECT_EQ(gd_->nGetCurrentTurn(), 32'767);
    gd_->TurnOperation();
    EXPECT_EQ(gd_->nGetCurrentTurn(), 32'767);
    // The counter is the top half of word 0; the settings below it are kept.
    gd_->pGetGameBlock()->Set<SGameBlock::kSettings>(0x7FFF);
    gd_->SetCurrentTurn(5);
    EXPECT_EQ(gd_->pGetGameBlock()->nGet<SGameBlock::kSettings>(), 0x7FFF);
}

TEST_F(CalendarTest, MonthlyStepResetsEveryTechniqueEntitysChange) {
    gd_->Initialize();
    CCityTechEntityElement* entities = gd_->cGetCityTechEntityElement();
    entities->SetLoadedCount(10);
    entities->pcGetCityTechEntity(static_cast<ECityTechEntity>(3))->SetChange(2, 1);
    entities->SetLoadedCount(480);
    entities->pcGetCityTechEntity(static_cast<ECityTechEntity>(479))->SetChange(4, 1);
    // Beyond the loaded count too.
    entities->SetLoadedCount(10);
    gd_->TurnOperation();
    entities->SetLoadedCount(480);
    for (int32_t e : {3, 479}) {
        const CCityTechEntity* entity = entities->pcGetCityTechEntity(static_cast<ECityTechEntity>(e));
        EXPECT_EQ(entity->nGetChangeStatus(), -1);
        EXPECT_EQ(entity->nGetChangeFlag(), 0);
    }
}

}  // namespace
