// Disasters: the quarter months, the ends by month and draw, the seasonal ends, spread (and the end
// of a kind that fails to spread), the outbreak rules with their block conditions, the outbreak
// areas, and the damage with its rates held to 0..100, the illness of officers, the victim named and
// the reports.
#include "strategy/turn/turn_disaster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "gamedata/action_unit.h"
#include "gamedata/game_data.h"
#include "rules/quorfunc.h"
#include "text/str_enum_text.h"
#include "turn_realm_test_support.h"

namespace turn_disaster_test {

using turn_realm_test_support::JournalArgs;
using turn_realm_test_support::ResetShown;
using turn_realm_test_support::Shown;
using turn_realm_test_support::ShownNumbers;
using turn_realm_test_support::SoundsPlayed;

constexpr int32_t kPlayerSovereign = 10;
constexpr int32_t kRivalSovereign = 20;
// SetUp hands out cities 0 to 12 only. 39 is also the highest valid city number, so loops and
// tables are tried at their upper end.
constexpr int32_t kNeutralCity = 39;

// Force 0 (the player's) holds cities 0, 1 and 2; force 1 holds cities 3 to 12 (ten cities). City
// 39 belongs to nobody. No city has neighbours until a test links them. Every city starts with 1,000
// soldiers and security 500; every district with 10,000 food.
class CTurnDisasterTest : public turn_realm_test_support::CTurnRealmTest {
protected:
    // Ownership is laid down first and Rebuild follows, before the round figures are filled in: a
    // loss of 10 % reads as 100 soldiers or 1,000 food. The sizes of three and ten cities matter
    // for the locusts, whose food loss depends on the share of a force's cities newly hit.
    void SetUp() override {
        CTurnRealmTest::SetUp();
        AddRealm(0, 0, 0, kPlayerSovereign, true);
        AddCity(1, 0);
        AddCity(2, 0);
        AddRealm(1, 1, 3, kRivalSovereign);
        for (int32_t c = 4; c <= 12; ++c) {
            AddCity(c, 1);
        }
        Rebuild();
        for (int32_t c = 0; c < 40; ++c) {
            pcCity(c)->SetSoldier(1000);
            pcCity(c)->SetSecurity(500);
        }
        // Food is stored by district, not by city. Each force has one district with its own
        // number, so this is the force's whole store.
        pcDistrict(0)->SetFood(10000);
        pcDistrict(1)->SetFood(10000);
    }

    // The cities carrying a kind now, as a set.
    template <class THas>
    static std::set<int32_t> Carrying(THas has) {
        std::set<int32_t> cities;
        for (int32_t c = 0; c < 40; ++c) {
            if (has(*pcCity(c))) {
                cities.insert(c);
            }
        }
        return cities;
    }
    // Plague is stored as a number, and any value but zero counts as infected; the other three
    // kinds are plain flags.
    static std::set<int32_t> Plague() {
        return Carrying([](const CCity& c) { return c.nGetEkibyou() != 0; });
    }
    static std::set<int32_t> Locusts() {
        return Carrying([](const CCity& c) { return c.IsInago(); });
    }
    static std::set<int32_t> Harvest() {
        return Carrying([](const CCity& c) { return c.IsHousaku(); });
    }
    static std::set<int32_t> Flood() {
        return Carrying([](const CCity& c) { return c.IsKouzui(); });
    }
    // Fills the whole array before setting the listed cities, as callers pass arrays that are
    // uninitialised or still hold the previous step's flags.
    static void Flags(const std::set<int32_t>& cities, int32_t (&flags)[40]) {
        std::fill(std::begin(flags), std::end(flags), 0);
        for (int32_t c : cities) {
            flags[c] = 1;
        }
    }
    // Builds the mask expected in the BlinkCities journal: {2, 7} gives 4 + 128 = 132. Cities from
    // 32 up are left out, because the shift would not fit a 32-bit value.
    static int32_t nMask(const std::set<int32_t>& cities) {
        int32_t mask = 0;
        for (int32_t c : cities) {
            mask |= c < 32 ? 1 << c : 0;
        }
        return mask;
    }
    // Every city linked to the next: 0-1-2-...-39.
    void Line() {
        // Stops at 38 so that the last link is 38-39. Cities 0 and 39 end up with one neighbour
        // and all others with two, which the spread and area tests rely on.
        for (int32_t c = 0; c + 1 < 40; ++c) {
            Link(c, c + 1);
        }
    }
    // A transport unit u carrying soldiers to city.
    static CActionUnit* Transport(int32_t u, int32_t city, int32_t soldiers) {
        // Writes the record in place, so calling again with the same u overwrites the unit. The
        // command marks it as a transport and the target is the city whose disaster reaches it;
        // the returned unit is read again after the damage.
        SActionUnitSaveData* r = g_GameData.cGetActionUnitElement()->pGetRecord(static_cast<uint32_t>(u));
        r->Set<SActionUnitSaveData::kNumber>(u);
        r->Set<SActionUnitSaveData::kCommand>(kQuorCmdYusou);
        r->Set<SActionUnitSaveData::kCity>(0);
        r->Set<SActionUnitSaveData::kTarget>(city);
        r->Set<SActionUnitSaveData::kSoldier>(soldiers);
        return g_GameData.cGetActionUnitElement()->pcGetActionUnit(static_cast<EActionUnit>(u));
    }
    // Gates, barrier and formations of both layouts present.
    static void Defences(int32_t c, int32_t gate0, int32_t gate1, int32_t gate2, int32_t barrier) {
        // Gate 0 gets the same value in both layouts, so a test can expect the same wear from
        // either.
        CCity* city = pcCity(c);
        city->SetGateDefense(0, gate0);
        city->SetGateDefense(1, gate1);
        city->SetGateDefense(2, gate2);
        city->SetBarrierDefense(barrier);
        city->SetGateDefense2(0, gate0);
    }
};

// ---- the step's months and the ends ----

TEST_F(CTurnDisasterTest, NothingHappensOutsideTheQuarterMonths) {
    // Every chance is made certain: 11 and 12 for the ends, 13 and 14 for spread, 15, 16, 17 and
    // 588 for outbreaks. If nothing happens, the month alone is the reason.
    for (int32_t p : {11, 12, 13, 14, 15, 16, 17, 588}) {
        SetParam(p, 100);
    }
    Line();
    pcCity(5)->SetEkibyou(1);
    pcCity(20)->SetInago(true);
    for (int32_t month : {1, 2, 4, 5, 7, 8, 10, 11}) {
        SCOPED_TRACE(month);
        // Adding 24 moves past the first year, in which nothing breaks out anyway, and keeps the
        // month: 26 % 12 = 2.
        Turn(24 + month);
        ResetShown();
        TurnDisaster();
        EXPECT_EQ(g_StandInJournal.uiGetCount(), 0u);
        // City 5 has the free neighbours 4 and 6 and city 20 has 19 and 21, so both an end and a
        // spread would show here.
        EXPECT_EQ(Plague(), std::set<int32_t>{5});
        EXPECT_EQ(Locusts(), std::set<int32_t>{20});
        EXPECT_TRUE(Harvest().empty());
        EXPECT_TRUE(Flood().empty());
    }
}

TEST_F(CTurnDisasterTest, PlagueAndLocustsEndByMonthOrDraw) {
    MakeForceMap();
    struct SCase {
        bool bPlague;
        int32_t nMonth;
        int32_t nChance;  // parameter 11 or 12
        bool bEnds;
    };
    // Plague ends in month 0 whatever the chance and in the other quarter months by a draw on
    // parameter 11. Locusts end for certain in month 9, never in month 0 even at chance 100, and
    // by a draw on parameter 12 in months 3 and 6.
    const SCase cases[] = {
        {true, 0, 0, true},    {true, 3, 100, true}, {true, 3, 0, false},  {true, 6, 100, true},
        {true, 9, 0, false},   {true, 9, 100, true}, {false, 9, 0, true},  {false, 0, 100, false},
        {false, 3, 100, true}, {false, 6, 0, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.bPlague ? "plague" : "locusts") << " month " << c.nMonth << " chance "
                                        << c.nChance);
        Turn(c.nMonth);
        SetParam(c.bPlague ? 11 : 12, c.nChance);
        for (int32_t city : {2, 7}) {
            c.bPlague ? pcCity(city)->SetEkibyou(1) : pcCity(city)->SetInago(true);
        }
        int32_t flags[40];
        // The flags and the count handed over must describe the cities marked just above, as the
        // check works from these arguments.
        Flags({2, 7}, flags);
        ResetShown();
        const bool ended = c.bPlague ? bCheckEkibyouCure(flags, 2) : bCheckInagoCure(flags, 2);
        EXPECT_EQ(ended, c.bEnds);
        const std::set<int32_t> left = c.bEnds ? std::set<int32_t>{} : std::set<int32_t>{2, 7};
        EXPECT_EQ(c.bPlague ? Plague() : Locusts(), left);
        if (c.bEnds) {
            EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{c.bPlague ? 10052 : 10053});
            EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{23});
            EXPECT_EQ(JournalArgs("CTacMainBase::BlinkCities"), (std::vector<int32_t>{nMask({2, 7}), 0, 7, 1}));
        } else {
            EXPECT_TRUE(ShownNumbers().empty());
        }
        // A row that does not end its kind leaves the cities marked, and the next row may test the
        // other kind, so both are cleared.
        pcCity(2)->SetEkibyou(0);
        pcCity(7)->SetEkibyou(0);
        pcCity(2)->SetInago(false);
        pcCity(7)->SetInago(false);
    }
    // Nothing to end.
    int32_t none[40] = {};
    // In month 0 plague ends without a draw, so a false result can only come from there being no
    // infected city.
    Turn(0);
    EXPECT_FALSE(bCheckEkibyouCure(none, 0));
}

TEST_F(CTurnDisasterTest, HarvestEndsInMonthNineAndFloodInMonthSix) {
    for (int32_t month = 0; month < 12; ++month) {
        SCOPED_TRACE(month);
        Turn(month);
        // Both marks are set again every month because the ends remove them. In month 6 the flood
        // goes while the harvest stays, in month 9 the reverse, so each end touches its own kind
        // only.
        pcCity(4)->SetHousaku(true);
        pcCity(6)->SetKouzui(true);
        HousakuEnd();
        KouzuiEnd();
        EXPECT_EQ(pcCity(4)->IsHousaku(), month != 9);
        EXPECT_EQ(pcCity(6)->IsKouzui(), month != 6);
    }
}

// ---- spread ----

TEST_F(CTurnDisasterTest, PlagueSpreadsToNeighboursOrEndsWhenEveryDrawFails) {
    // Parameter 18 is the plague's loss in percent, so a newly infected city falls from 1,000 to
    // 900 soldiers. City 3 borders only city 1: starting from city 0 it stays healthy, since a
    // city infected in this call does not pass the plague on at once.
    SetParam(18, 10);
    Link(0, 1);
    Link(0, 2);
    Link(1, 3);
    // Neighbour numbers that name no city are passed over.
    const int32_t bad[] = {40, 127, -2, 1500};
    // Starts at slot 2 to keep the links to cities 1 and 2. The numbers written lie outside 0 to
    // 39, so following one unchecked would read past the city data.
    for (uint32_t slot = 2; slot < 6; ++slot) {
        g_GameData.cGetCityElement()->pGetRecord(0)->SetAt<SCitySaveData::kNearby>(slot, bad[slot - 2]);
    }
    struct SCase {
        const char* pszName;
        std::set<int32_t> infected;
        int32_t nChance;
        int32_t nRuinedCity;  // a candidate at security 0, -1 none
        std::set<int32_t> after;
        std::vector<int32_t> shown;
    };
    // The last two rows differ in whether a draw took place. From {0, 3} the free neighbours 1 and
    // 2 are tried, both fail, and the plague ends everywhere, also in city 3. With all four
    // infected there is no candidate, so no draw fails and the plague stays without a message.
    const std::vector<SCase> cases = {
        {"spreads", {0}, 100, -1, {0, 1, 2}, {10057}},
        {"spreads into a ruined city", {0}, 100, 2, {0, 1, 2}, {10055}},
        {"every draw fails: ends everywhere", {0, 3}, 0, -1, {}, {10052}},
        {"neighbours infected already: nothing", {0, 1, 2, 3}, 0, -1, {0, 1, 2, 3}, {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(13, c.nChance);
        for (int32_t city = 0; city < 40; ++city) {
            pcCity(city)->SetEkibyou(c.infected.count(city) != 0 ? 1 : 0);
            pcCity(city)->SetSoldier(1000);
            // City 2 is newly infected in the second row, and its security of 0 changes the report
            // from 10057 to 10055.
            pcCity(city)->SetSecurity(city == c.nRuinedCity ? 0 : 500);
        }
        int32_t flags[40];
        Flags(c.infected, flags);
        ResetShown();
        EkibyouDenpan(flags, static_cast<int32_t>(c.infected.size()));
        EXPECT_EQ(Plague(), c.after);
        EXPECT_EQ(ShownNumbers(), c.shown);
        // Only newly infected cities are damaged.
        for (int32_t city = 0; city < 4; ++city) {
            const bool hit = c.after.count(city) != 0 && c.infected.count(city) == 0;
            EXPECT_EQ(pcCity(city)->nGetSoldier(), hit ? 900 : 1000) << "city " << city;
        }
    }
}

TEST_F(CTurnDisasterTest, LocustsSpreadAcrossForcesOrEndWithoutBlinkingAnyCity) {
    MakeForceMap();
    // A cap of 100 keeps parameter 592 from limiting the food loss, and equal values in 985 and
    // 986 leave the security draw one result, 10, so that 490 can be expected exactly.
    SetParam(592, 100);
    SetParam(985, 10);
    SetParam(986, 10);
    Link(0, 1);
    Link(0, 3);
    pcCity(0)->SetInago(true);
    int32_t flags[40];
    Flags({0}, flags);
    SetParam(14, 100);
    InagoDenpan(flags, 1);
    EXPECT_EQ(Locusts(), (std::set<int32_t>{0, 1, 3}));
    EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{10062});
    EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{40});
    // The city that already had locusts loses no security; only the two reached in this call do.
    EXPECT_EQ(pcCity(0)->nGetSecurity(), 500);
    EXPECT_EQ(pcCity(1)->nGetSecurity(), 490);
    EXPECT_EQ(pcCity(3)->nGetSecurity(), 490);
    // One new city each: force 0 of 3 cities loses 66 %, force 1 of 10 cities 20 %.
    EXPECT_EQ(pcDistrict(0)->nGetFood(), 10000 - 6600);
    EXPECT_EQ(pcDistrict(1)->nGetFood(), 8000);

    // Cities 1 and 3 have no free neighbour; city 0 has city 2 now: its draw fails, the end blinks
    // no city.
    Link(0, 2);
    SetParam(14, 0);
    ResetShown();
    Flags({0, 1, 3}, flags);
    InagoDenpan(flags, 3);
    EXPECT_TRUE(Locusts().empty());
    EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{10053});
    // The blink call is still made, with mask 0. An end by month or draw passes the mask of the
    // flagged cities instead.
    EXPECT_EQ(JournalArgs("CTacMainBase::BlinkCities"), (std::vector<int32_t>{0, 0, 7, 1}));
}

TEST_F(CTurnDisasterTest, AKindEndedInTheRunDoesNotSpread) {
    // Spread and the locusts' draw are all certain here, so a kind that stays where it is does so
    // because it ended earlier in the same run.
    SetParam(13, 100);
    SetParam(14, 100);
    SetParam(12, 100);
    Link(0, 1);
    Link(4, 5);
    pcCity(0)->SetEkibyou(1);
    pcCity(4)->SetInago(true);
    Turn(0);  // the plague ends in month 0; locusts never do
    TurnDisaster();
    EXPECT_TRUE(Plague().empty());
    // Parameter 12 at 100 would end the locusts by draw, but month 0 has no such draw; they go on
    // and reach city 5.
    EXPECT_EQ(Locusts(), (std::set<int32_t>{4, 5}));
    Turn(3);  // locusts end by the draw, plague has gone
    ResetShown();
    pcCity(6)->SetInago(false);
    // Gives city 5 a free neighbour. Had the ended locusts still been spread, city 6 would now
    // carry them, and a second message would be shown.
    Link(5, 6);
    TurnDisaster();
    EXPECT_TRUE(Locusts().empty());
    EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{10053});
}

// ---- outbreaks ----

TEST_F(CTurnDisasterTest, OutbreakRulesKeepTheirMonthsAndBlockConditions) {
    for (int32_t p : {15, 16, 17, 588}) {
        SetParam(p, 100);
    }
    Line();
    enum ERule { FLOOD, HARVEST, LOCUSTS, PLAGUE };
    struct SCase {
        const char* pszName;
        ERule eRule;
        int32_t nMonth;
        // Numbers of cities already carrying plague, locusts, harvest and flood, in that order.
        // They are handed to the rules as arguments and need not match the marks on the cities.
        int32_t nE, nI, nH, nK;
        bool bCured;
        bool bBroke;
        int32_t nChance;
        bool bBreaks;
    };
    // The rules block unevenly. A flood ignores every count. The harvest is stopped by plague,
    // locusts or flood. Locusts are stopped by a harvest, a flood, locusts present or locusts
    // ended in this run, but not by plague. Plague is stopped in the same way by its own kind,
    // harvest and flood, and also by a locust outbreak in this run, though not by locusts merely
    // present.
    const std::vector<SCase> cases = {
        {"flood in month 3", FLOOD, 3, 1, 1, 1, 1, true, true, 100, true},
        {"flood not in month 6", FLOOD, 6, 0, 0, 0, 0, false, false, 100, false},
        {"flood draw fails", FLOOD, 3, 0, 0, 0, 0, false, false, 0, false},
        {"harvest in month 6", HARVEST, 6, 0, 0, 0, 0, false, false, 100, true},
        {"harvest not in month 9", HARVEST, 9, 0, 0, 0, 0, false, false, 100, false},
        {"harvest after a flood", HARVEST, 6, 0, 0, 0, 1, false, false, 100, false},
        {"harvest with plague", HARVEST, 6, 1, 0, 0, 0, false, false, 100, false},
        {"harvest with locusts", HARVEST, 6, 0, 1, 0, 0, false, false, 100, false},
        {"harvest draw fails", HARVEST, 6, 0, 0, 0, 0, false, false, 0, false},
        {"locusts in month 0", LOCUSTS, 0, 1, 0, 0, 0, false, false, 100, true},
        {"locusts in month 6", LOCUSTS, 6, 0, 0, 0, 0, false, false, 100, true},
        {"locusts not in month 9", LOCUSTS, 9, 0, 0, 0, 0, false, false, 100, false},
        {"locusts with harvest", LOCUSTS, 3, 0, 0, 1, 0, false, false, 100, false},
        {"locusts with flood", LOCUSTS, 3, 0, 0, 0, 1, false, false, 100, false},
        {"locusts with locusts", LOCUSTS, 3, 0, 1, 0, 0, false, false, 100, false},
        {"locusts ended in the run", LOCUSTS, 3, 0, 0, 0, 0, true, false, 100, false},
        {"locusts draw fails", LOCUSTS, 3, 0, 0, 0, 0, false, false, 0, false},
        {"plague in month 9", PLAGUE, 9, 0, 1, 0, 0, false, false, 100, true},
        {"plague not in month 10", PLAGUE, 10, 0, 0, 0, 0, false, false, 100, false},
        {"plague with harvest", PLAGUE, 0, 0, 0, 1, 0, false, false, 100, false},
        {"plague with flood", PLAGUE, 0, 0, 0, 0, 1, false, false, 100, false},
        {"plague with plague", PLAGUE, 0, 1, 0, 0, 0, false, false, 100, false},
        {"plague after locusts broke out", PLAGUE, 0, 0, 0, 0, 0, false, true, 100, false},
        {"plague ended in the run", PLAGUE, 0, 0, 0, 0, 0, true, false, 100, false},
        {"plague draw fails", PLAGUE, 0, 0, 0, 0, 0, false, false, 0, false},
    };
    // Indexed by ERule, so the order must follow the enum: flood 588, harvest 17, locusts 16,
    // plague 15.
    const int32_t paramOf[] = {588, 17, 16, 15};
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        Turn(24 + c.nMonth);
        SetParam(paramOf[c.eRule], c.nChance);
        // The cities start bare even where the row passes a count, so every mark found after the
        // call was set by that call.
        for (int32_t city = 0; city < 40; ++city) {
            pcCity(city)->SetEkibyou(0);
            pcCity(city)->SetInago(false);
            pcCity(city)->SetHousaku(false);
            pcCity(city)->SetKouzui(false);
        }
        // Copies, because the rules write back through these arguments and the row must stay as it
        // is.
        int32_t e = c.nE;
        int32_t i = c.nI;
        int32_t h = c.nH;
        int32_t k = c.nK;
        bool broke = c.bBroke;
        switch (c.eRule) {
            case FLOOD: ExecuteKouzui(e, i, h, k, 2, 3, 4, 50); break;
            case HARVEST: ExecuteHousaku(e, i, h, k, 2, 3, 4, 50); break;
            case LOCUSTS: ExecuteInago(e, i, h, k, 2, 3, 4, 50, c.bCured, broke); break;
            case PLAGUE: ExecuteEkibyou(e, i, h, k, 2, 3, 4, 50, 80, c.bCured, broke); break;
        }
        const std::set<int32_t> hit[] = {Flood(), Harvest(), Locusts(), Plague()};
        EXPECT_EQ(!hit[c.eRule].empty(), c.bBreaks);
        // Puts the chance back to 100 before the early continue, so that a row with a failing draw
        // does not leave its 0 behind.
        SetParam(paramOf[c.eRule], 100);
        if (!c.bBreaks) {
            continue;
        }
        // Also in ERule order. The first row enters with k = 1 and still expects the number of
        // cities hit, so the flood's count is replaced, not added to.
        const int32_t counts[] = {k, h, i, e};
        if (c.eRule != PLAGUE) {
            EXPECT_EQ(counts[c.eRule], static_cast<int32_t>(hit[c.eRule].size()));
        }
        // Of the four rules only a locust outbreak may turn the mark from false to true, which is
        // what later holds back the plague.
        EXPECT_EQ(c.eRule == LOCUSTS, broke && !c.bBroke);
    }
}

TEST_F(CTurnDisasterTest, AFloodFlagsItsBasinAndIsAnnouncedWithItsName) {
    MakeForceMap();
    SetParam(588, 100);
    SetParam(589, 10);
    Turn(3);
    const int32_t keyA = 2;  // forces with a sovereign
    // The draw depends on its keys, so repeating it with the same ones tells which basin the step
    // will choose. The range is inclusive: 0 to 7 for eight basins.
    const int32_t basin = quorfunc::RandI(7, keyA, 0, 0, 0);
    std::set<int32_t> expected;
    for (int32_t slot = 0; slot < 6; ++slot) {
        // -1 marks an unused slot, as a basin may have fewer than six cities.
        if (eGetRyuikiCity(basin, slot) != -1) {
            expected.insert(eGetRyuikiCity(basin, slot));
        }
    }
    // A flooded city at security 0 does not change the message: 10066 is expected all the same,
    // while plague and locusts have separate messages for ruin.
    const int32_t ruined = *expected.begin();
    pcCity(ruined)->SetSecurity(0);
    int32_t e = 0, i = 0, h = 0, k = 0;
    ExecuteKouzui(e, i, h, k, keyA, 0, 0, 0);
    EXPECT_EQ(Flood(), expected);
    EXPECT_EQ(k, static_cast<int32_t>(expected.size()));
    ASSERT_EQ(ShownNumbers(), std::vector<int32_t>{10066});
    EXPECT_EQ(Shown()[0].strText(0), str::strGetRyuikiName(basin));
    EXPECT_EQ(JournalArgs("StillMes"), (std::vector<int32_t>{0, 73, 1, 0}));
    EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{42});
    // The basin table: eight basins, every city in at most one of them, nothing outside.
    std::set<int32_t> seen;
    for (int32_t b = 0; b < 8; ++b) {
        for (int32_t slot = 0; slot < 6; ++slot) {
            const int32_t c = eGetRyuikiCity(b, slot);
            if (c != -1) {
                // insert reports false in second for a city met before, which catches both a
                // repeat within a basin and a city shared by two.
                EXPECT_TRUE(seen.insert(c).second) << "city " << c;
            }
        }
    }
    // One past the last basin, a negative basin and one past the last slot all give -1 instead of
    // reading outside the table.
    EXPECT_EQ(eGetRyuikiCity(8, 0), -1);
    EXPECT_EQ(eGetRyuikiCity(-2, 0), -1);
    EXPECT_EQ(eGetRyuikiCity(0, 6), -1);
    // A basin number beyond the table falls back to the first name, while 7 still has a name of
    // its own.
    EXPECT_STREQ(str::strGetRyuikiName(9), str::strGetRyuikiName(0));
    EXPECT_STRNE(str::strGetRyuikiName(7), str::strGetRyuikiName(0));
}

TEST_F(CTurnDisasterTest, TheStepStartsNothingInTheFirstYearAndAFloodBlocksTheHarvest) {
    for (int32_t p : {15, 16, 17, 588}) {
        SetParam(p, 100);
    }
    SetParam(13, 100);
    Line();
    pcCity(20)->SetEkibyou(1);
    // Turn 3 is month 3 of the first year. With outbreaks at 100 % only the spread from city 20 to
    // 19 and 21 may happen.
    Turn(3);  // first year: the plague spreads, nothing breaks out
    TurnDisaster();
    EXPECT_EQ(Plague(), (std::set<int32_t>{19, 20, 21}));
    EXPECT_TRUE(Flood().empty());
    EXPECT_TRUE(Locusts().empty());

    for (int32_t c = 0; c < 40; ++c) {
        pcCity(c)->SetEkibyou(0);
    }
    // The flood has to be ruled out first, because it would block the locusts that this part
    // needs.
    SetParam(588, 0);
    // 15 % 12 = 3, now in the second year. Plague is at 100 % as well, so its absence shows that
    // locusts are tried before it and hold it back.
    Turn(15);  // month 3 without a flood: locusts break out, so no plague
    TurnDisaster();
    EXPECT_TRUE(Plague().empty());
    EXPECT_FALSE(Locusts().empty());
    // Locusts left from the previous run would still be on the map and spoil the check that the
    // flood lets none appear.
    for (int32_t c = 0; c < 40; ++c) {
        pcCity(c)->SetInago(false);
    }
    SetParam(588, 100);
    Turn(27);  // month 3: a flood, which blocks locusts and plague
    TurnDisaster();
    EXPECT_FALSE(Flood().empty());
    EXPECT_TRUE(Plague().empty());
    EXPECT_TRUE(Locusts().empty());
    // The flood of turn 27 is still on the cities when this run begins. It is removed in month 6,
    // yet the count taken before the removal stops a harvest whose chance is 100.
    Turn(30);  // month 6: the flood ends, but it was counted: no harvest
    TurnDisaster();
    EXPECT_TRUE(Flood().empty());
    EXPECT_TRUE(Harvest().empty());
}

TEST_F(CTurnDisasterTest, OutbreakAreasStayNearTheFirstCityUnlessExpanded) {
    Line();
    bool reachedFurther = false;
    for (int32_t key = 0; key < 40; ++key) {
        SCOPED_TRACE(key);
        // Changes the key that the draws depend on, so the 40 rounds give different first cities
        // and sizes.
        GameKey(key);
        for (const int32_t expansion : {0, 1}) {
            ECity list[40];
            int32_t flags[40];
            int32_t count = 0;
            // The wanted size is the base plus a draw from 0 to the range: 1 to 3 cities without
            // expansion, 4 to 8 with it.
            const int32_t base = expansion != 0 ? 4 : 1;
            const int32_t range = expansion != 0 ? 4 : 2;
            GetHasseiCity(list, flags, count, 5, 7, base, range, expansion);
            // Keys 5 and 7 choose the first city and the size. The same draws are repeated below,
            // so the result can be checked without a fixed table.
            const int32_t target = base + quorfunc::RandI(range, 7, 0, 0, 0);
            const int32_t first = quorfunc::RandI(39, 5, 0, 0, 0);
            ASSERT_GE(count, 1);
            // The area may stay below the wanted size when neighbours run out. Starting at city 0
            // without expansion only city 1 can join, so a target of 3 yields at most 2.
            ASSERT_LE(count, target);
            EXPECT_EQ(list[0], first);
            std::set<int32_t> listed;
            // Walks the whole list: the first count entries must be distinct and flagged, and the
            // rest must hold -1.
            for (int32_t n = 0; n < 40; ++n) {
                if (n < count) {
                    EXPECT_TRUE(listed.insert(list[n]).second);
                    EXPECT_EQ(flags[list[n]], 1);
                } else {
                    EXPECT_EQ(list[n], -1);
                }
            }
            // Equal numbers of flags and list entries mean that no city is flagged without being
            // listed.
            EXPECT_EQ(std::count(flags, flags + 40, 1), count);
            for (int32_t c : listed) {
                // On the line a distance above 1 means the city is no neighbour of the first one,
                // which is allowed only with expansion.
                if (std::abs(c - first) > 1) {
                    EXPECT_NE(expansion, 0) << "city " << c << " is not next to " << first;
                    reachedFurther = true;
                }
            }
        }
    }
    // At least one round has to go beyond the direct neighbours. Without this the test would also
    // pass if expansion had no effect.
    EXPECT_TRUE(reachedFurther);
}

// ---- damage ----

TEST_F(CTurnDisasterTest, AFloodDrownsTwiceTheWoundedAndWearsDefencesDown) {
    // At a rate of 10 the soldiers lose twice the share: 1,000 falls to 800 and the transport's
    // 500 to 400, while 150 are added to the wounded. Parameter 590 is the wear of the defences:
    // 30 % takes 100 to 70 and the barrier from 10 to 7.
    SetParam(589, 10);
    SetParam(590, 30);
    Defences(0, 100, 1, 0, 10);
    // -1 marks a gate that is not there. It has to stay -1 and not be lifted to the minimum of 1
    // that holds for existing gates.
    pcCity(0)->SetGateDefense(2, -1);
    CActionUnit* unit = Transport(5, 0, 500);
    Transport(6, 1, 500);  // bound elsewhere
    DoKouzuiDamage(pcCity(0));
    EXPECT_EQ(pcCity(0)->nGetSoldier(), 800);
    EXPECT_EQ(pcCity(0)->nGetWoundSoldier(), 150);
    EXPECT_EQ(unit->nGetSoldier(), 400);
    EXPECT_EQ(Transport(6, 1, 500)->nGetSoldier(), 500);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(0), 70);
    EXPECT_EQ(pcCity(0)->nGetGateDefense2(0), 70);
    EXPECT_EQ(pcCity(0)->nGetGateDefense(1), 1);  // never below 1
    EXPECT_EQ(pcCity(0)->nGetGateDefense(2), -1);
    EXPECT_EQ(pcCity(0)->nGetBarrierDefense(), 7);
    DoKouzuiDamage(nullptr);
}

TEST_F(CTurnDisasterTest, DamageRatesAreHeldBetweenZeroAndAHundred) {
    struct SCase {
        const char* pszName;
        bool bFlood;
        int32_t nCity;
        bool bProtected;
        std::vector<std::pair<int32_t, int32_t>> params;
        int32_t nSoldiers;
        int32_t nWounded;
        int32_t nGate;
        int32_t nTransport;
    };
    // Protection is subtracted from the rate: 10 - 4 = 6 % leaves 940 soldiers and 470 in the
    // transport. A protection of 30 gives 0, not a gain, and a rate of 250 counts as 100. A city
    // of nobody takes no damage, nor does a transport heading there. Plague leaves the gates at
    // 100; a flood at full rate wears them down to 1.
    const std::vector<SCase> cases = {
        {"plague", false, 0, false, {{18, 10}}, 900, 0, 100, 450},
        {"plague protected", false, 0, true, {{18, 10}, {829, 4}}, 940, 0, 100, 470},
        {"plague protection above the loss", false, 0, true, {{18, 10}, {829, 30}}, 1000, 0, 100, 500},
        {"plague above a hundred", false, 0, false, {{18, 250}}, 0, 0, 100, 0},
        {"plague in a neutral city", false, kNeutralCity, false, {{18, 10}}, 1000, 0, 100, 500},
        {"flood protection above the loss", true, 0, true, {{589, 10}, {831, 50}, {590, 10}, {832, 40}}, 1000, 0, 100,
         500},
        // The flood takes twice its rate: a full rate leaves the transport's "none" mark.
        {"flood above a hundred", true, 0, false, {{589, 300}, {590, 300}}, 0, 1500, 1, -1},
        {"flood in a neutral city", true, kNeutralCity, false, {{589, 10}, {590, 50}}, 1000, 0, 100, 500},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Rows name only the parameters they need, so all six go back to 0 and no protection from
        // an earlier row is left.
        for (int32_t p : {18, 829, 589, 831, 590, 832}) {
            SetParam(p, 0);
        }
        for (const auto& [id, value] : c.params) {
            SetParam(id, value);
        }
        CCity* city = pcCity(c.nCity);
        // Technique 5 is the protecting one; -1 empties the slot again for rows without
        // protection.
        city->SetCityTech(0, static_cast<ECityTech>(c.bProtected ? 5 : -1));
        city->SetSoldier(1000);
        // The flood adds to the wounded, so a value left from an earlier row would be counted in.
        city->SetWoundSoldier(0);
        Defences(c.nCity, 100, 100, 100, 100);
        CActionUnit* unit = Transport(5, c.nCity, 500);
        c.bFlood ? DoKouzuiDamage(city) : DoEkibyouDamage(city);
        EXPECT_EQ(city->nGetSoldier(), c.nSoldiers);
        EXPECT_EQ(city->nGetWoundSoldier(), c.nWounded);
        EXPECT_EQ(city->nGetGateDefense(0), c.nGate);
        EXPECT_EQ(unit->nGetSoldier(), c.nTransport);
    }
}

TEST_F(CTurnDisasterTest, LocustsTakeFoodByNewCitiesLessProtectedOnes) {
    struct SCase {
        const char* pszName;
        int32_t nCap;
        int32_t nNew;
        std::vector<int32_t> protectedInfested;
        int32_t nFood;
        int32_t nFoodAfter;
    };
    // The expected figures follow 100 * (2 * new - protected) / cities percent, held between 0 and
    // the cap. One new of ten is 20 %, and 10 % if that city is protected; three protected against
    // one new would be negative and count as 0. Nine new would be 180 %, held to 100, which
    // empties the store.
    const std::vector<SCase> cases = {
        {"one new city of ten", 50, 1, {}, 10000, 8000},
        {"capped", 15, 1, {}, 10000, 8500},
        {"the new city protected", 50, 1, {3}, 10000, 9000},
        {"more protected than new: no gain", 50, 1, {3, 4, 5}, 10000, 10000},
        {"a large store", 100, 9, {}, 10000000, 0},
        {"a negative cap", -20, 1, {}, 10000, 10000},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(592, c.nCap);
        // Cities 3 to 12 are all that force 1 holds. Marks and techniques are cleared, as
        // protected cities of an earlier row would lower the next loss.
        for (int32_t city = 3; city <= 12; ++city) {
            pcCity(city)->SetInago(false);
            pcCity(city)->SetCityTech(0, static_cast<ECityTech>(-1));
        }
        // A city is given both the locusts and the technique here, as the protected count is about
        // infested cities.
        for (int32_t city : c.protectedInfested) {
            pcCity(city)->SetInago(true);
            Protect(city);
        }
        pcDistrict(1)->SetFood(c.nFood);
        DoInagoDamage(pcForce(1), c.nNew);
        EXPECT_EQ(pcDistrict(1)->nGetFood(), c.nFoodAfter);
    }
    // Neither call may fail: the first has no force, and the second has no cities to divide the
    // loss by.
    DoInagoDamage(nullptr, 1);
    DoInagoDamage(pcForce(5), 1);  // a force without cities
}

TEST_F(CTurnDisasterTest, SecurityLossIsDrawnBetweenBothParametersAndNeverRaisesSecurity) {
    struct SCase {
        const char* pszName;
        int32_t nLow, nHigh;
        bool bProtected;
        int32_t nShare;
    };
    // The two parameters may come in either order, so 30 and 10 draw from the same range as 10 and
    // 30. A negative loss must not raise security. The last row spans 4,294,967,294, more than a
    // 32-bit difference can hold.
    const std::vector<SCase> cases = {
        {"fixed", 30, 30, false, 0},
        {"in order", 10, 30, false, 0},
        {"reversed", 30, 10, false, 0},
        {"protected", 40, 40, true, 50},
        {"negative", -20, -20, false, 0},
        {"extremes", -2147483647, 2147483647, false, 0},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        SetParam(985, c.nLow);
        SetParam(986, c.nHigh);
        SetParam(987, c.nShare);
        // Each row runs on an owned city and on one of nobody. In the protected row the first
        // loses 40 * 50 / 100 = 20, the second the full 40.
        for (int32_t city : {0, kNeutralCity}) {
            pcCity(city)->SetCityTech(0, static_cast<ECityTech>(c.bProtected ? 5 : -1));
            pcCity(city)->SetSecurity(500);
            SubSecurityByDisaster(pcCity(city));
            const int32_t security = pcCity(city)->nGetSecurity();
            EXPECT_LE(security, 500);
            EXPECT_GE(security, 0);
            const int32_t low = std::min(c.nLow, c.nHigh);
            const int32_t high = std::max(c.nLow, c.nHigh);
            // Rows with a negative or huge bound are held only to the limits of 0 and 500 above;
            // the exact range is checked where the loss can be taken in full.
            if (low >= 0 && high <= 500) {
                int32_t loss = 500 - security;
                // Technique 5 works only in a city of a force.
                if (c.bProtected && city == 0) {
                    EXPECT_EQ(loss, low * c.nShare / 100);
                } else {
                    EXPECT_GE(loss, low);
                    EXPECT_LE(loss, high);
                }
            }
        }
    }
    SubSecurityByDisaster(nullptr);
}

TEST_F(CTurnDisasterTest, PlagueMakesHealthyOfficersIllAndPicksThePlayersHighestRank) {
    struct SOfficer {
        int32_t nPerson;
        int32_t nHealth;
        int32_t nRank;
    };
    // Health 0 is healthy, 1 wounded and 2 ill, and a smaller rank number stands higher. 12 and 13
    // tie at 3 ahead of 11 and 14, while 15 and 16 would win with rank 0 if their health did not
    // rule them out.
    const SOfficer officers[] = {{11, 0, 5}, {12, 0, 3}, {13, 0, 3}, {14, 0, 7}, {15, 1, 0}, {16, 2, 0}};
    for (const SOfficer& o : officers) {
        Officer(o.nPerson, 0, 0).Health(o.nHealth).Rank(o.nRank);
    }
    Officer(21, 1, 3).Rank(0);
    // Rank 9 lies behind all the officers above, so the sovereign cannot become the expected pick.
    Person(kPlayerSovereign).Rank(9);
    Rebuild();
    SetParam(591, 100);
    // The pick changes nobody's health; the wounded and the ill are never picked.
    const CPerson* picked = EkibyouByouki(pcCity(0), 1);
    // The tie between 12 and 13 is settled by a draw: 1 lets the later officer replace the earlier
    // one, 0 keeps 12. Repeating the draw with equal keys gives the same answer.
    const int32_t expected = quorfunc::RandI(1, 0, 0, 0, 0) == 1 ? 13 : 12;
    ASSERT_NE(picked, nullptr);
    EXPECT_EQ(picked->eGetNumber(), expected);
    EXPECT_EQ(pcPerson(11)->nGetHealth(), 0);
    // With 1 as second argument the call only names a victim; with 0, as below, it makes officers
    // ill and returns null. City 3 has a healthy officer of rank 0, but he serves the rival.
    EXPECT_EQ(EkibyouByouki(pcCity(3), 1), nullptr);  // not the player's officers
    // The damage makes every healthy officer ill and leaves the wounded wounded.
    EXPECT_EQ(EkibyouByouki(pcCity(0), 0), nullptr);
    for (const SOfficer& o : officers) {
        EXPECT_EQ(pcPerson(o.nPerson)->nGetHealth(), o.nHealth == 0 ? 2 : o.nHealth) << o.nPerson;
    }
    // Chance 0: nobody; a protected city: nobody.
    Officer(17, 0, 1);
    Officer(18, 0, 2);
    Rebuild();
    // Chance 0 is tried on an officer who is healthy and unprotected, so only the failed draw can
    // spare him.
    SetParam(591, 0);
    EkibyouByouki(pcCity(1), 0);
    EXPECT_EQ(pcPerson(17)->nGetHealth(), 0);
    SetParam(591, 100);
    // From here the chance is 100 again and the technique alone keeps the officer of city 2 from
    // being named or made ill.
    Protect(2);
    EXPECT_EQ(EkibyouByouki(pcCity(2), 1), nullptr);
    EkibyouByouki(pcCity(2), 0);
    EXPECT_EQ(pcPerson(18)->nGetHealth(), 0);
    EXPECT_EQ(EkibyouByouki(nullptr, 0), nullptr);
}

TEST_F(CTurnDisasterTest, TheVictimIsTheHigherRankAndADrawOnEqualRanks) {
    Person(11).Rank(2);
    Person(12).Rank(4);
    Person(13).Rank(2);
    CPerson* a = pcPerson(11);
    CPerson* b = pcPerson(12);
    CPerson* c = pcPerson(13);
    // Taken once before the table, because the last row has equal ranks and its expected officer
    // depends on this draw.
    const bool keepChallenger = quorfunc::RandI(1, 0, 0, 0, 0) == 1;
    struct SCase {
        CPerson* pChallenger;
        CPerson* pCurrent;
        CPerson* pExpected;
    };
    // The smaller rank number wins from either side: 11 with rank 2 beats 12 with rank 4 both as
    // challenger and as current. If one of them is null the other is returned.
    const SCase cases[] = {
        {nullptr, nullptr, nullptr}, {a, nullptr, a}, {nullptr, a, a},
        {a, b, a},                   {b, a, a},       {c, a, keepChallenger ? c : a},
    };
    for (const SCase& t : cases) {
        EXPECT_EQ(pCheckNewHiagiDaihyou(t.pChallenger, t.pCurrent), t.pExpected);
    }
}

TEST_F(CTurnDisasterTest, ReportsPickTheirMessageByKindSpreadAndRuin) {
    MakeForceMap();
    Officer(11, 0, 0);
    Rebuild();
    struct SCase {
        bool bPlague;
        int32_t nSpread;
        bool bRuined;
        int32_t nMessage;
    };
    // Within each kind ruin comes first and spread second: a ruined outbreak has the lowest
    // number, a spread adds 1, and a report without ruin adds 2. Plague that spreads without ruin
    // is 10054 + 2 + 1 = 10057.
    const SCase cases[] = {
        {true, 0, true, 10054},  {true, 1, true, 10055},  {true, 0, false, 10056},  {true, 1, false, 10057},
        {false, 0, true, 10059}, {false, 1, true, 10060}, {false, 0, false, 10061}, {false, 1, false, 10062},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.nMessage);
        // City 2 is flagged, so its security decides about ruin. City 39 is at 0 in every row
        // without being flagged and must not turn the report into a ruin message.
        pcCity(2)->SetSecurity(c.bRuined ? 0 : 10);
        pcCity(39)->SetSecurity(0);  // not flagged
        int32_t flags[40];
        Flags({1, 2}, flags);
        ResetShown();
        if (c.bPlague) {
            DoEkibyouHasseiDenpanMsg(flags, c.nSpread, pcPerson(11));
        } else {
            DoInagoHasseiDenpanMsg(flags, c.nSpread);
        }
        // Plague is given a named victim, who adds 10067 as speaker and addresses the sovereign.
        // The locust report takes no officer and stays at one message.
        const std::vector<int32_t> expected =
            c.bPlague ? std::vector<int32_t>{c.nMessage, 10067} : std::vector<int32_t>{c.nMessage};
        EXPECT_EQ(ShownNumbers(), expected);
        EXPECT_EQ(SoundsPlayed(), std::vector<int32_t>{c.bPlague ? 41 : 40});
        EXPECT_EQ(JournalArgs("StillMes"), (std::vector<int32_t>{0, c.bPlague ? 72 : 71, 1, 0}));
        EXPECT_EQ(JournalArgs("CTacMainBase::BlinkCities"), (std::vector<int32_t>{nMask({1, 2}), 0, 7, 1}));
        if (c.bPlague) {
            EXPECT_EQ(Shown()[1].nSpeaker, 11);
            EXPECT_EQ(Shown()[1].nPerson(1), kPlayerSovereign);
        }
    }
    // The protection notice: once, only for a flagged city holding technique 5.
    Protect(1);
    // Two flagged cities now hold the technique, and the notice is still expected once, not once
    // per city.
    Protect(2);
    int32_t flags[40];
    Flags({1, 2}, flags);
    ResetShown();
    ShowDamageReducedMsg(flags);
    EXPECT_EQ(ShownNumbers(), std::vector<int32_t>{5182});
    // City 0 is flagged without the technique, and a null flag array is passed after it; neither
    // may show the notice.
    Flags({0}, flags);
    ResetShown();
    ShowDamageReducedMsg(flags);
    ShowDamageReducedMsg(nullptr);
    EXPECT_TRUE(ShownNumbers().empty());
}

}  // namespace turn_disaster_test
