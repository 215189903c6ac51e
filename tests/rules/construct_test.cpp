// Tests of completing buildings, running extensions, the research-shortening message and the design
// helpers (result outputs, design types and names).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "domestic_fixture.h"
#include "rules/design_util.h"
#include "rules/quorfunc_domestic.h"
#include "core/lowlib/geometry.h"
#include "gamedata/realm/city_tech.h"
#include "strategy/screen/force_map.h"
#include "strategy/screen/tac_main_base.h"

namespace {

using domestic_test::CDomesticTest;

// Design kinds, in the numbering that PutHouse and Design take. The result and design tables
// further down write the same kinds as plain numbers, so 5 there is kResearch.
constexpr int32_t kResearch = 5;
constexpr int32_t kGold = 0;
constexpr int32_t kBohei = 2;

// SetUpRealm is called by the tests that need districts. Those that work on parameters, on the
// recorded screen or on one bare city leave it out.
class ConstructTest : public CDomesticTest {
protected:
    // The player's force 0 rules district 0 (cities 3 and 4) directly; its district 1 (city 5) is ruled
    // by another officer; force 1 holds district 2 (city 6).
    void SetUpRealm() {
        // The arguments run force, district, city, ruling officer; the closing true makes this
        // force the player's. Force 1 is added without it and so counts as a computer force.
        AddRealm(0, 0, 3, 10, true);
        AddCity(4, 0, 10);
        AddDistrict(1, 0, 11);
        AddCity(5, 1, 11);
        Officer(11, 1, 5);
        AddRealm(1, 2, 6, 12);
        Rebuild();
        // Each city gets four slots in use, 0 to 3. The unique-maximum test relies on this: a
        // house put in slot 5 must lie beyond them and be ignored.
        for (const int32_t c : {3, 4, 5, 6}) {
            Slots(c, 4);
        }
    }
    // Flattens the recorded calls into one line, each as a name with its first four arguments and
    // a trailing space. Comparing the whole text checks the order of the calls and also that no
    // further call was made.
    static std::string Journal() {
        std::string text;
        for (uint32_t i = 0; const SStandInCall* call = g_StandInJournal.pGetCall(i); ++i) {
            text += std::string(call->pszName) + "(" + std::to_string(call->anArg[0]) + "," +
                    std::to_string(call->anArg[1]) + "," + std::to_string(call->anArg[2]) + "," +
                    std::to_string(call->anArg[3]) + ") ";
        }
        return text;
    }
};

TEST_F(ConstructTest, CompletionSumsResearchLevelsAndTellsThePlayer) {
    SetUpRealm();
    SetParam(502, 4);  // research level sum 4 shortens by 1
    SetParam(507, 1);
    // Houses under construction do not count towards the research sum until the pass finishes
    // them, so the sum goes from 3 to 3 + 1 = 4. The market adds nothing to it, being of another
    // kind.
    CHouse* newAcademy = PutHouse(3, 0, kResearch, 1, HOUSE_STATUS_BUILDING);
    PutHouse(4, 1, kResearch, 3);                                          // before 3, after 3
    CHouse* market = PutHouse(4, 2, kGold, 1, HOUSE_STATUS_BUILDING);
    CHouse* otherDistrict = PutHouse(5, 0, kResearch, 1, HOUSE_STATUS_BUILDING);
    CHouse* otherForce = PutHouse(6, 0, kGold, 1, HOUSE_STATUS_BUILDING);

    quorfunc::ConstructHouse(static_cast<EDistrict>(0), nullptr);
    EXPECT_EQ(newAcademy->nGetStatus(), HOUSE_STATUS_COMPLETED);
    EXPECT_EQ(market->nGetStatus(), HOUSE_STATUS_COMPLETED);
    EXPECT_EQ(otherDistrict->nGetStatus(), HOUSE_STATUS_BUILDING) << "only the district's own houses";
    EXPECT_EQ(otherForce->nGetStatus(), HOUSE_STATUS_BUILDING);
    ASSERT_EQ(uiGetCreatedMessageCount(), 1u) << "3 before, 4 after: the threshold 4 was crossed";
    EXPECT_EQ(uiMessage(0), 10180u);
    EXPECT_EQ(nMessageNum(0, 0), 4);
    EXPECT_EQ(nMessageNum(0, 1), 1);
    EXPECT_EQ(uiGetNarrationCount(), 1u);

    // The player's other district tells him too (the force is his), and a computer force's does not.
    ClearCreatedMessages();
    // The sum covers one district, not the whole force: district 1 goes from 0 to 1 and so crosses
    // a threshold of 1. A sum over the force would start at 4, already past it, and no message
    // would come.
    SetParam(502, 1);
    quorfunc::ConstructHouse(static_cast<EDistrict>(1), nullptr);
    EXPECT_EQ(otherDistrict->nGetStatus(), HOUSE_STATUS_COMPLETED);
    EXPECT_EQ(uiGetCreatedMessageCount(), 1u);
    ClearCreatedMessages();
    // This gives district 2 the same crossing from 0 to 1. The silence checked below therefore
    // comes from the force not being the player's, not from a lack of anything to report.
    PutHouse(6, 1, kResearch, 1, HOUSE_STATUS_BUILDING);
    quorfunc::ConstructHouse(static_cast<EDistrict>(2), nullptr);
    EXPECT_EQ(otherForce->nGetStatus(), HOUSE_STATUS_COMPLETED);
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);

    // A district that does not exist, or a number outside the table, changes nothing.
    CHouse* orphan = PutHouse(7, 0, kGold, 1, HOUSE_STATUS_BUILDING);
    // City 7 was put in no district by SetUpRealm. The call with -1 matters most: a pass that only
    // compared district numbers could match a city without a district and finish its house.
    quorfunc::ConstructHouse(static_cast<EDistrict>(9), nullptr);
    quorfunc::ConstructHouse(static_cast<EDistrict>(-1), nullptr);
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(-1), nullptr);
    EXPECT_EQ(orphan->nGetStatus(), HOUSE_STATUS_BUILDING);
}

// A house belongs to the district of the city its record's number names (CHouse::eGetDistrict), not
// to the city whose slot holds it; a number past the last city names none. Both passes take exactly
// the houses the getter places in their district.
TEST_F(ConstructTest, BothPassesTakeTheHousesTheirNumberPlacesInTheDistrict) {
    SetUpRealm();
    struct SHouseCase {
        int32_t nCity;
        int32_t nSlot;
        int32_t nNumber;  // the record's house number
    };
    // The number divided by 12 gives the city and the remainder the slot. 6 * 12 + 1 = 73, and 73
    // / 12 = 6, so the second house counts for district 2 although it stands in city 3. 511 / 12 =
    // 42 is past the cities, and -1 / 12 truncates to 0.
    const SHouseCase houses[] = {
        {3, 0, 3 * 12},      // its own slot: district 0
        {3, 1, 6 * 12 + 1},  // city 6's number: district 2
        {6, 2, 5 * 12 + 2},  // city 5's number: district 1
        {5, 3, 511},         // past the last city: no district
        {4, 3, -1},          // -1 / 12 is city 0
    };
    std::vector<CHouse*> handles;
    for (const SHouseCase& h : houses) {
        CHouse* house = PutHouse(h.nCity, h.nSlot, kGold, 1, HOUSE_STATUS_BUILDING, 2);
        // The record is found by the slot that really holds the house, and only the number inside
        // it changes. This has to follow PutHouse, which is given the true city and slot.
        g_GameData.cGetHouseElement()
            ->pGetRecord(static_cast<uint32_t>(h.nCity * 12 + h.nSlot))
            ->Set<SHouseSaveData::kNumber>(h.nNumber);
        handles.push_back(house);
    }
    // District 3 was never added, so the last round must change nothing.
    for (int32_t d = 0; d < 4; ++d) {
        SCOPED_TRACE(d);
        std::vector<bool> mine;
        std::vector<int32_t> counters;
        std::vector<int32_t> statuses;
        for (const CHouse* house : handles) {
            // The expected owner comes from the getter itself, which ties both passes to it.
            // Counters and statuses are read anew in each round because earlier rounds have
            // already changed the houses of their own districts.
            mine.push_back(house->eGetDistrict() == d);
            counters.push_back(house->nGetConstructCounter());
            statuses.push_back(house->nGetStatus());
        }
        // The counter starts at 2, so one step leaves it at 1 and no extension finishes here. The
        // houses are still under construction at this point, which shows that the countdown does
        // not wait for completion.
        quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(d), nullptr);
        quorfunc::ConstructHouse(static_cast<EDistrict>(d), nullptr);
        for (size_t i = 0; i < handles.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(handles[i]->nGetConstructCounter(), mine[i] ? counters[i] - 1 : counters[i]);
            EXPECT_EQ(handles[i]->nGetStatus(), mine[i] ? HOUSE_STATUS_COMPLETED : statuses[i]);
        }
    }
    EXPECT_EQ(handles[3]->nGetStatus(), HOUSE_STATUS_BUILDING) << "no district takes the house past the cities";
    EXPECT_EQ(handles[1]->nGetStatus(), HOUSE_STATUS_COMPLETED) << "district 2 took city 6's number";
}

TEST_F(ConstructTest, CompletionBlinksTheCitiesWhoseIconGrew) {
    SetUpRealm();
    // City 3 grows from level 1 to 2 (design levels 15, then 20 once the fourth facility is finished);
    // city 4 stays at level 2.
    for (const int32_t slot : {0, 1, 2}) {
        PutHouse(3, slot, kGold, 5);
    }
    PutHouse(3, 3, kGold, 5, HOUSE_STATUS_BUILDING);
    for (const int32_t slot : {0, 1, 2, 3}) {
        PutHouse(4, slot, kGold, 5);
    }
    CTacMainBase main;
    quorfunc::ConstructHouse(static_cast<EDistrict>(0), &main);
    // The first two numbers are a bit mask of flagged cities (0 to 31, then 32 to 39), the next
    // two the same for effects. Here no city is flagged, and 8 = 1 << 3 gives the effect to city 3
    // alone; city 4 would add 16. The map is redrawn after the blinking.
    EXPECT_EQ(Journal(),
              "CTacMainBase::BlinkCities3(0,0,8,0) CTacMainBase::BlinkCities3 args(42,3,1,1) "
              "CTacMainBase::RedrawMap(0,0,0,0) ");

    // Nothing grew: no blinking. A district the player does not rule directly never blinks.
    g_StandInJournal.Clear();
    quorfunc::ConstructHouse(static_cast<EDistrict>(0), &main);
    EXPECT_EQ(Journal(), "");
    for (const int32_t slot : {0, 1, 2}) {
        PutHouse(5, slot, kGold, 5);
    }
    PutHouse(5, 3, kGold, 5, HOUSE_STATUS_BUILDING);
    quorfunc::ConstructHouse(static_cast<EDistrict>(1), &main);
    // Checks that city 5 really grew, from 15 to 20 design levels. Without this the empty journal
    // below could just mean that there was nothing to show.
    EXPECT_EQ(CForceMap::nGetCityIconLevel(static_cast<ECity>(5)), 2);
    EXPECT_EQ(Journal(), "");
}

TEST_F(ConstructTest, ShorteningTakesTheFirstCrossedPairInItsOrder) {
    struct SCase {
        const char* what;
        // Five pairs in the order they are searched, each a threshold followed by the turns it
        // saves: 502 with 507 first, 498 with 503 last.
        int32_t params[10];  // 502, 507, 501, 506, 500, 505, 499, 504, 498, 503
        int32_t before;
        int32_t after;
        int32_t threshold;  // -1: no message
        int32_t shortening;
    };
    // A pair is crossed when before < threshold <= after. From 5 to 11 the thresholds 10, 8 and 6
    // are all crossed and the first one, 10, is reported. From 8 to 9 none is: 10 is not reached,
    // and 8 < 8 fails. A threshold of 0 cannot be crossed from 0, which is how unset pairs are
    // passed over on the way to the fifth.
    const SCase cases[] = {
        {"first pair wins over later crossed ones", {10, 1, 8, 2, 6, 3, 0, 0, 0, 0}, 5, 11, 10, 1},
        {"second pair when the first is not reached", {10, 1, 8, 2, 6, 3, 0, 0, 0, 0}, 7, 9, 8, 2},
        {"already past the threshold before", {10, 1, 8, 2, 6, 3, 0, 0, 0, 0}, 8, 9, -1, 0},
        {"exactly at the threshold after", {10, 1, 8, 2, 6, 3, 0, 0, 0, 0}, 9, 10, 10, 1},
        {"a -1 shortening stops the search", {10, -1, 8, 2, 6, 3, 0, 0, 0, 0}, 5, 11, -1, 0},
        {"the fifth pair", {0, 0, 0, 0, 0, 0, 0, 0, 3, 5}, 2, 3, 3, 5},
        {"missing parameters read 0: nothing is crossed", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, 7, -1, 0},
        {"nothing changed", {10, 1, 8, 2, 6, 3, 0, 0, 0, 0}, 4, 4, -1, 0},
    };
    const int32_t ids[10] = {502, 507, 501, 506, 500, 505, 499, 504, 498, 503};
    for (const SCase& c : cases) {
        // All ten parameters are written for every case, zeros included, so no pair is left over
        // from the case before.
        for (int32_t i = 0; i < 10; ++i) {
            SetParam(ids[i], c.params[i]);
        }
        ClearCreatedMessages();
        quorfunc::ShowTurnShortenMsg(c.before, c.after);
        if (c.threshold == -1) {
            EXPECT_EQ(uiGetCreatedMessageCount(), 0u) << c.what;
            continue;
        }
        ASSERT_EQ(uiGetCreatedMessageCount(), 1u) << c.what;
        EXPECT_EQ(uiMessage(0), 10180u) << c.what;
        EXPECT_EQ(nMessageNum(0, 0), c.threshold) << c.what;
        EXPECT_EQ(nMessageNum(0, 1), c.shortening) << c.what;
    }
}

TEST_F(ConstructTest, ExtensionsCountDownAndRaiseTheDesign) {
    SetUpRealm();
    SetParam(502, 6);
    SetParam(507, 2);
    // The last argument is the number of turns left. At 2 the house only counts down to 1 and
    // keeps its level; at 1 it reaches 0 and the level rises.
    CHouse* waiting = PutHouse(3, 0, kGold, 1, HOUSE_STATUS_COMPLETED, 2);
    CHouse* academy = PutHouse(3, 1, kResearch, 2, HOUSE_STATUS_COMPLETED, 1);  // 2 -> 3: research +1
    CHouse* idle = PutHouse(3, 2, kResearch, 3);                                 // before and after 3
    // The countdown still ends at 0 but the design stays at level 5. City 4 is then missing from
    // the blink mask below, which is 8 for city 3 and not 8 + 16 = 24.
    CHouse* atMax = PutHouse(4, 0, kGold, 5, HOUSE_STATUS_COMPLETED, 1);         // cannot rise
    CTacMainBase main;
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(0), &main);

    EXPECT_EQ(waiting->nGetConstructCounter(), 1);
    EXPECT_EQ(waiting->eGetDesign(), Design(kGold, 1));
    EXPECT_EQ(academy->nGetConstructCounter(), 0);
    EXPECT_EQ(academy->eGetDesign(), Design(kResearch, 3));
    EXPECT_EQ(idle->eGetDesign(), Design(kResearch, 3));
    EXPECT_EQ(atMax->eGetDesign(), Design(kGold, 5));
    EXPECT_EQ(atMax->nGetConstructCounter(), 0);
    EXPECT_EQ(Journal(), "sndmgrPlaySE(23,0,3,0) CTacMainBase::BlinkCities(8,0,3,1) ")
        << "one extension, in city 3; none reached its maximum";
    // The extension is told first and the shortened research after it. The idle academy counts in
    // both sums: 2 + 3 = 5 before, 3 + 3 = 6 after, which reaches the threshold 6.
    ASSERT_EQ(uiGetCreatedMessageCount(), 2u);
    EXPECT_EQ(uiMessage(0), 10179u);
    EXPECT_EQ(uiMessage(1), 10180u) << "5 before, 6 after";
    EXPECT_EQ(nMessageNum(1, 0), 6);
    EXPECT_EQ(nMessageNum(1, 1), 2);
}

TEST_F(ConstructTest, ExtensionToAUniqueMaximumIsAnnounced) {
    SetUpRealm();
    PutHouse(3, 0, kBohei, 4, HOUSE_STATUS_COMPLETED, 1);  // the only level-5 recruiting office of city 3
    PutHouse(4, 0, kBohei, 4, HOUSE_STATUS_COMPLETED, 1);  // city 4 already has one: not unique
    PutHouse(4, 3, kBohei, 5);
    PutHouse(3, 5, kBohei, 5);  // beyond city 3's slots in use: not counted
    PutHouse(4, 1, kGold, 5);   // city 4's design levels 19, then 20: its icon grows to level 2
    PutHouse(4, 2, kGold, 5);
    CTacMainBase main;
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(0), &main);
    // 24 = 8 + 16 flags cities 3 and 4, which both extended a house. The effect mask 16 is city 4,
    // whose icon grew. The last mask, 8, is city 3 alone, the one with the unique maximum.
    EXPECT_EQ(Journal(),
              "sndmgrPlaySE(23,0,3,0) CTacMainBase::BlinkCities3(24,0,16,0) CTacMainBase::BlinkCities3 args(42,3,1,1) "
              "CTacMainBase::RedrawMap(0,0,0,0) CTacMainBase::BlinkCities(8,0,3,1) ");
    // Two houses were extended but 10179 comes once, so it stands for the whole pass. 10178
    // follows for city 3 only, since city 4 already had a level-5 office.
    ASSERT_EQ(uiGetCreatedMessageCount(), 2u);
    EXPECT_EQ(uiMessage(0), 10179u);
    EXPECT_EQ(uiMessage(1), 10178u);

    // Without a screen the same news comes as narrations only.
    PutHouse(3, 1, kBohei, 4, HOUSE_STATUS_COMPLETED, 1);
    // The office raised in the first half is put back to level 1. Otherwise city 3 would hold two
    // at level 5 after this pass, and the new one would not be unique.
    PutHouse(3, 0, kBohei, 1);
    g_StandInJournal.Clear();
    ClearCreatedMessages();
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(0), nullptr);
    // The sound does not depend on the screen: it plays with a null screen too, while the blinking
    // and the redraw drop out.
    EXPECT_EQ(Journal(), "sndmgrPlaySE(23,0,3,0) ");
    EXPECT_EQ(uiGetCreatedMessageCount(), 2u);
}

TEST_F(ConstructTest, OtherDistrictsExtendSilently) {
    SetUpRealm();
    CHouse* own = PutHouse(5, 0, kGold, 1, HOUSE_STATUS_COMPLETED, 1);
    // This house reaches its maximum, which would be news in the player's own district. Both
    // houses are of the gold kind, so no research threshold can bring a message of its own either.
    CHouse* foreign = PutHouse(6, 0, kGold, 4, HOUSE_STATUS_COMPLETED, 1);
    CTacMainBase main;
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(1), &main);
    quorfunc::ProgressZouchikuHouse(static_cast<EDistrict>(2), &main);
    EXPECT_EQ(own->eGetDesign(), Design(kGold, 2));
    EXPECT_EQ(foreign->eGetDesign(), Design(kGold, 5));
    EXPECT_EQ(Journal(), "");
    EXPECT_EQ(uiGetCreatedMessageCount(), 0u);
}

TEST_F(ConstructTest, NarrationsStopOnceTheGameHasEnded) {
    SetUpRealm();
    SetParam(502, 1);
    SetParam(507, 1);
    PutHouse(3, 0, kResearch, 1, HOUSE_STATUS_BUILDING);
    // The game ends before the pass runs. The academy would take the sum from 0 to 1 and cross the
    // threshold, so a narration would be due if the game were still on.
    pGetGame()->GameOver(0);
    quorfunc::ConstructHouse(static_cast<EDistrict>(0), nullptr);
    EXPECT_EQ(uiGetNarrationCount(), 0u);
}

TEST_F(ConstructTest, ScreenRecordsItsCalls) {
    CTacMainBase main;
    int32_t flags[40] = {};
    int32_t effects[40] = {};
    // Cities 0, 31, 32 and 39 are the edges of the two 32-bit masks. Bits 0 and 31 give
    // 0x80000001, printed signed as -2147483647; cities 32 and 39 give 1 + 128 = 129. The value 2
    // for city 31 shows that anything other than zero sets the bit. Effect 5 gives 32.
    flags[0] = 1;
    flags[31] = 2;
    flags[32] = 1;
    flags[39] = 1;
    effects[5] = 1;
    CNPOINT at(7, 9);
    main.BlinkCities3(flags, effects, static_cast<EEffect>(42), 3, &at, 1, 0);
    // Every entry has to start as kNoColour, because 0 is a real colour: city 33 set to 0 still
    // sets its bit, 1 << 1 = 2 in the upper mask. City 2 gives 4 in the lower one.
    uint32_t colours[40];
    for (uint32_t& c : colours) {
        c = CTacMainBase::kNoColour;
    }
    colours[2] = 0xFF0000;
    colours[33] = 0;
    main.DoHisakuBeginingEffectSub(colours, 1);
    // A null list of cities is recorded as two empty masks, while the other two arguments still
    // come through.
    main.BlinkCities(nullptr, 3, 1);
    main.UpdateUI();
    main.RedrawMap(static_cast<EForce>(-1));
    EXPECT_EQ(Journal(),
              "CTacMainBase::BlinkCities3(-2147483647,129,32,0) CTacMainBase::BlinkCities3 args(42,3,1,0) "
              "CTacMainBase::BlinkCities3 position(7,9,0,0) CTacMainBase::DoHisakuBeginingEffectSub(4,2,1,0) "
              "CTacMainBase::BlinkCities(0,0,3,1) CTacMainBase::UpdateUI(0,0,0,0) CTacMainBase::RedrawMap(-1,0,0,0) ");
}

// A city's icon level: 4 with the facilities of any city technology 12 to 15 the city holds, else by
// the design levels of its finished facilities (1 below 20, 2 below 40, 3 from 40); 0 for no city.
TEST_F(ConstructTest, IconLevelFollowsTheFacilities) {
    // All three facility entries of each technology are set to -1, meaning none needed, so that
    // the entry filled in for a case is the only requirement.
    g_GameData.cGetCityTechElement()->Bind();
    g_GameData.cGetCityTechElement()->SetLoadedCount(37);
    for (uint32_t t = 0; t < 37; ++t) {
        SCityTechSaveData* r = g_GameData.cGetCityTechElement()->pGetRecord(t);
        for (uint32_t n = 0; n < 3; ++n) {
            r->SetAt<SCityTechSaveData::kHouse>(n, -1);
        }
    }
    struct SCase {
        const char* pszName;
        std::vector<int32_t> levels;  // finished facilities' design levels, slot by slot
        int32_t nBuilding;            // the level of one more facility still being built (0 none)
        int32_t nTech;                // the city technology the city holds (-1 none)
        int32_t nExpected;
        uint32_t uiTechSlot = 0;      // the city's technology slot that holds it
    };
    // The technology cases ask for one gold facility of level 2: {2} meets that and {1} does not.
    // Technologies 11 and 16 have their facilities and still give 1, because they lie just outside
    // 12 to 15. Slot 11 is the last of the city's twelve, so the search has to reach the end.
    const SCase cases[] = {
        {"no facility", {}, 0, -1, 1},
        {"levels 19", {5, 5, 5, 4}, 0, -1, 1},
        {"levels 20", {5, 5, 5, 5}, 0, -1, 2},
        {"levels 20 with one still being built", {5, 5, 5}, 5, -1, 1},
        {"levels 39", {5, 5, 5, 5, 5, 5, 5, 4}, 0, -1, 2},
        {"levels 40", {5, 5, 5, 5, 5, 5, 5, 5}, 0, -1, 3},
        {"technology 12's facilities", {2}, 0, 12, 4},
        {"technology 15's facilities", {2}, 0, 15, 4},
        {"technology 16's facilities", {2}, 0, 16, 1},
        {"technology 12 without its facilities", {1}, 0, 12, 1},
        {"technology 11's facilities", {2}, 0, 11, 1},
        {"technology 14's facilities, held in the last slot", {2}, 0, 14, 4, 11},
        {"technology 13 without its facilities, in slot 5", {1}, 0, 13, 1, 5},
    };
    const ECity city = static_cast<ECity>(8);
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszName);
        // Clears all twelve slots, since an earlier case may have filled up to eight of them and
        // those levels would be added to this one's.
        for (int32_t slot = 0; slot < 12; ++slot) {
            SHouseSaveData* house = g_GameData.cGetHouseElement()->pGetRecord(static_cast<uint32_t>(8 * 12 + slot));
            house->Set<SHouseSaveData::kDesign>(-1);
        }
        int32_t slot = 0;
        for (const int32_t level : c.levels) {
            PutHouse(city, slot++, kGold, level);
        }
        if (c.nBuilding > 0) {
            PutHouse(city, slot++, kGold, c.nBuilding, HOUSE_STATUS_BUILDING);
        }
        // The slots in use include the facility still being built. It is left out of the sum
        // because of its status: 5 + 5 + 5 = 15, not 20.
        Slots(city, slot);
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(8);
        for (uint32_t n = 0; n < 12; ++n) {
            r->SetAt<SCitySaveData::kCityTech>(n, -1);
        }
        // With no technology this writes -1 over -1, so it needs no condition. A technology record
        // filled for an earlier case keeps its requirement but has no effect, because the city no
        // longer holds that technology.
        r->SetAt<SCitySaveData::kCityTech>(c.uiTechSlot, c.nTech);
        if (c.nTech >= 0) {
            SCityTechSaveData* tech = g_GameData.cGetCityTechElement()->pGetRecord(static_cast<uint32_t>(c.nTech));
            tech->SetAt<SCityTechSaveData::kHouse>(0, kGold);
            tech->SetAt<SCityTechSaveData::kRequiredLv>(0, 2);
        }
        EXPECT_EQ(CForceMap::nGetCityIconLevel(city), c.nExpected);
    }
    EXPECT_EQ(CForceMap::nGetCityIconLevel(static_cast<ECity>(40)), 0);
    EXPECT_EQ(CForceMap::nGetCityIconLevel(static_cast<ECity>(-1)), 0);
}

// ---- design helpers ----

class DesignUtilTest : public CDomesticTest {
protected:
    // A result refers to a design number, not a kind. Each kind takes five numbers in a row, one
    // per level, so kind * 5 is the kind's first design: kind 7 gives 35.
    static void Result(int32_t r, int32_t designKind, int32_t kind, int32_t v1, int32_t v2) {
        SResultSaveData* rec = g_GameData.cGetResultElement()->pGetRecord(static_cast<uint32_t>(r));
        rec->Set<SResultSaveData::kDesign>(designKind * 5);
        rec->Set<SResultSaveData::kKind>(kind);
        rec->SetAt<SResultSaveData::kValue>(0, v1);
        rec->SetAt<SResultSaveData::kValue>(1, v2);
    }
};

TEST_F(DesignUtilTest, ResultOutputsFollowDesignAndResultKinds) {
    using PFN = int32_t (*)(EResult);
    // The order must match the columns of expected below, because the two are compared by index.
    const PFN functions[12] = {
        design_util::nGetGoldResult,   design_util::nGetFoodResult,   design_util::nGetSoldierResult,
        design_util::nGetShoushaResult, design_util::nGetTousekiResult, design_util::nGetJuusouResult,
        design_util::nGetOotateResult, design_util::nGetKogaiResult,  design_util::nGetSenshaResult,
        design_util::nGetRendoResult,  design_util::nGetMeiseiResult, design_util::nGetMeiseiResult,
    };
    struct SCase {
        // v1 is the amount for most results. For design kind 3 with result kind 4 it instead
        // selects which function answers, and v2 is the amount.
        int32_t designKind, kind, v1, v2;
        // gold food soldier shousha touseki juusou ootate kogai sensha rendo meisei (twice)
        int32_t expected[12];
    };
    // Design kinds 0 and 1 give v1 for result kind 3 as well, with 1 for meisei on top; soldiers
    // give nothing for it. Under design kind 3, selectors 0 and 1 answer a plain 1 and ignore the
    // 40 in v2, 2 to 6 return v2, and 7 selects nothing. The 9 in v2 elsewhere would show up if a
    // function read the wrong value.
    const SCase cases[] = {
        {0, 2, 300, 9, {300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 3, 300, 9, {300, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {0, 0, 1, 9, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 0, 0, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {0, 1, 300, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {1, 3, 250, 9, {0, 250, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}},
        {1, 0, 5, 9, {0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 2, 700, 9, {0, 0, 700, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 3, 700, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {2, 0, 3, 9, {0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 4, 0, 40, {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 4, 1, 40, {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
        {3, 4, 2, 40, {0, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 0}},
        {3, 4, 3, 41, {0, 0, 0, 0, 0, 0, 41, 0, 0, 0, 0, 0}},
        {3, 4, 4, 42, {0, 0, 0, 0, 0, 0, 0, 42, 0, 0, 0, 0}},
        {3, 4, 5, 43, {0, 0, 0, 0, 0, 0, 0, 0, 43, 0, 0, 0}},
        {3, 4, 6, 44, {0, 0, 0, 0, 0, 0, 0, 0, 0, 44, 0, 0}},
        {3, 4, 7, 44, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {3, 2, 2, 44, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {7, 2, 15, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 15}},
        {7, 3, 15, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {4, 2, 15, 9, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const SCase& c : cases) {
        Result(17, c.designKind, c.kind, c.v1, c.v2);
        // Every function is asked about every case, so a result that leaked into another kind's
        // figure would be caught as well.
        for (int32_t f = 0; f < 12; ++f) {
            EXPECT_EQ(functions[f](static_cast<EResult>(17)), c.expected[f])
                << "design kind " << c.designKind << ", result kind " << c.kind << ", value " << c.v1
                << ", function " << f;
        }
    }
    // A result outside the table, or one whose design is outside the design table, gives 0.
    Result(18, 0, 2, 300, 0);
    // The record is first a valid gold result worth 300, then only its design is moved past the
    // table. The 0 can therefore come only from the design check.
    g_GameData.cGetResultElement()->pGetRecord(18)->Set<SResultSaveData::kDesign>(45);
    for (int32_t f = 0; f < 12; ++f) {
        EXPECT_EQ(functions[f](static_cast<EResult>(18)), 0);
        EXPECT_EQ(functions[f](static_cast<EResult>(480)), 0);
        EXPECT_EQ(functions[f](static_cast<EResult>(-1)), 0);
    }
}

TEST_F(DesignUtilTest, DesignTypesAndNames) {
    const char* const kIncome = "\x8e\xfb\x93\xfc";
    const char* const kOther = "\x82\xbb\x82\xcc\x91\xbc";
    const struct {
        int32_t kind;
        EDESIGNTYPE type;
        const char* text;
    } kinds[] = {
        {0, DESIGNTYPE_SHUUNYUU, kIncome}, {1, DESIGNTYPE_SHUUNYUU, kIncome}, {2, DESIGNTYPE_SONOTA, kOther},
        {3, DESIGNTYPE_SONOTA, kOther},    {4, DESIGNTYPE_SONOTA, kOther},    {5, DESIGNTYPE_NONE, nullptr},
        {6, DESIGNTYPE_SONOTA, kOther},    {7, DESIGNTYPE_SONOTA, kOther},
    };
    for (const auto& k : kinds) {
        const EHouseDesign d = Design(k.kind, 3);
        // The type is asked for by design, and the text too; the calls further down pass an
        // EDESIGNTYPE, so the casts there choose the other overload.
        EXPECT_EQ(design_util::eGetDesignType(d), k.type) << k.kind;
        const char* text = design_util::pGetDesignTypeStr(d);
        if (k.text == nullptr) {
            EXPECT_EQ(text, nullptr) << k.kind;
        } else {
            ASSERT_NE(text, nullptr) << k.kind;
            EXPECT_STREQ(text, k.text) << k.kind;
        }
    }
    // A kind field outside 0..7 has no type; numbers outside the table have none.
    pDesignRecord(6, 1)->Set<SHouseDesignSaveData::kKind>(9);
    EXPECT_EQ(design_util::eGetDesignType(Design(6, 1)), DESIGNTYPE_NONE);
    EXPECT_EQ(design_util::eGetDesignType(static_cast<EHouseDesign>(-1)), DESIGNTYPE_NONE);
    EXPECT_EQ(design_util::eGetDesignType(static_cast<EHouseDesign>(40)), DESIGNTYPE_NONE);
    EXPECT_EQ(design_util::pGetDesignTypeStr(static_cast<EDESIGNTYPE>(2)), nullptr);
    EXPECT_EQ(design_util::pGetDesignTypeStr(static_cast<EDESIGNTYPE>(-1)), nullptr);

    EXPECT_STREQ(design_util::pGetDesignName(Design(2, 4)), "D24");
    // -1 has a text of its own, while any other number tested outside the table gives an empty
    // string and not null.
    EXPECT_STREQ(design_util::pGetDesignName(static_cast<EHouseDesign>(-1)), "\x8b\xf3\x92\x6e");
    EXPECT_STREQ(design_util::pGetDesignName(static_cast<EHouseDesign>(40)), "");
    EXPECT_STREQ(design_util::pGetDesignName(static_cast<EHouseDesign>(-2)), "");
    // A name that fills its whole field ends at the field.
    std::memcpy(pDesignRecord(1, 1)->pbyGet<SHouseDesignSaveData::kName>(), "ABCDEFG", 7);
    // A read that ran on from the name into this field would return ABCDEFGZ.
    pDesignRecord(1, 1)->pbyGet<SHouseDesignSaveData::kRuby>()[0] = 'Z';
    EXPECT_STREQ(design_util::pGetDesignName(Design(1, 1)), "ABCDEFG");

    char buffer[8];
    std::memset(buffer, 'x', sizeof(buffer));
    // The size includes the terminator: 3 bytes hold D, 2 and the zero at index 2, so index 3 must
    // keep its x.
    design_util::GetDesignNameStr(buffer, 3, Design(2, 4));
    EXPECT_STREQ(buffer, "D2") << "cut to the buffer";
    EXPECT_EQ(buffer[3], 'x') << "nothing written past it";
    design_util::GetDesignNameStr(buffer, sizeof(buffer), static_cast<EHouseDesign>(-1));
    EXPECT_STREQ(buffer, "\x8b\xf3\x92\x6e");
    // An unknown design empties the buffer, so the text of the call before does not stay in it.
    design_util::GetDesignNameStr(buffer, sizeof(buffer), static_cast<EHouseDesign>(77));
    EXPECT_STREQ(buffer, "");
    buffer[0] = 'x';
    // With size 0 there is no room even for the terminator, so the first byte must stay as it was.
    design_util::GetDesignNameStr(buffer, 0, Design(2, 4));
    EXPECT_EQ(buffer[0], 'x');
    // Nothing can be compared here; the call only has to return when given no buffer.
    design_util::GetDesignNameStr(nullptr, 8, Design(2, 4));
}

}  // namespace
