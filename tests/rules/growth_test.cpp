// Officer growth with its caps and narrations, the province titles of a force's ruler, marriage, and
// moving a group of officers to a city (district rulers among them), with the realm checked after
// every move.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "growth_fixture.h"
#include "realm_check.h"
#include "rules/quorfunc_growth.h"
#include "shell/game_system.h"
#include "text/msg_args.h"
#include "support/content_messages.h"
#include "support/realm_ids.h"

namespace {

using growth_test::CGrowthTest;
using realm_test::kNone;
namespace family = death_test::family;


// The first built message of the number, or null.
const CMsgArgs* pMessage(uint32_t number) {
    // The scan ends at the null that pGetCreatedMessage gives past the last message. The earliest
    // match wins, so a test that builds the same number twice has to call ClearCreatedMessages in
    // between, or it reads the older message.
    for (uint32_t i = 0; const SCreatedMessage* m = pGetCreatedMessage(i); ++i) {
        if (m->args.uiGetMessageNumber() == number) {
            return &m->args;
        }
    }
    return nullptr;
}
// Number or text argument slot of a message; kNone / "<none>" when it was not set.
int32_t nNumArg(const CMsgArgs* args, int32_t slot) {
    // A null args ends the loop at once, so a message that was not built reads as kNone without a
    // check in the caller. The kind is compared as well as the slot because numbers and texts
    // share slot numbers: message 5156 can hold both a number 0 and a text 0.
    for (uint32_t i = 0; args != nullptr && i < args->uiGetArgCount(); ++i) {
        if (args->pGetArg(i)->eKind == CMsgArgs::ARG_NUM && args->pGetArg(i)->nSlot == slot) {
            return args->pGetArg(i)->nValue;
        }
    }
    return kNone;
}
// A text argument as the message was built with it (the caller's text is gone by now); "<none>" when
// it has no such slot.
std::string strTextArg(const CMsgArgs* args, int32_t slot) {
    for (uint32_t i = 0; args != nullptr && i < args->uiGetArgCount(); ++i) {
        const CMsgArgs::SArg* arg = args->pGetArg(i);
        if (arg->eKind == CMsgArgs::ARG_STR && arg->nSlot == slot) {
            // A slot whose text is null reads as the empty text, which keeps it apart from a slot
            // that was not set. Building a std::string from a null pointer would be undefined
            // behaviour.
            return arg->pszText != nullptr ? arg->pszText : "";
        }
    }
    return "<none>";
}

// ---- growth ----

class GrowUpTest : public CGrowthTest {
protected:
    static constexpr int32_t kOfficer = 20;  // the family realm's retainer, serving sovereign 1
    static constexpr int32_t kSovereign = 1;

    // The three caps are set after the realm is built: 447 limits the growth itself under a
    // petition, 448 limits ability plus growth there, and 449 limits growth from work. The
    // expected numbers in the tests below rest on 30, 100 and 40 unless a test sets its own.
    void SetUp() override {
        CGrowthTest::SetUp();
        BuildFamily(false);
        SetParam(447, 30);
        SetParam(448, 100);
        SetParam(449, 40);
    }
    // Reads the growth back by the same 0 to 3 that is passed as EParamPerson. Values outside that
    // range fall through to the last ability, so callers must stay within 0 to 3.
    static int32_t nGrow(int32_t param) {
        const CPerson* p = pcPerson(kOfficer);
        switch (param) {
            case 0: return p->nGetTousotsuGrow();
            case 1: return p->nGetBuryokuGrow();
            case 2: return p->nGetChiryokuGrow();
            default: return p->nGetSeijiGrow();
        }
    }
    static std::vector<uint32_t> Built() { return Messages(); }
};

// Traced by hand: 25 + 9 = 34 is held to P447's 30. With ability 85, growth may reach 100 - 85 =
// 15, so 10 + 9 stops at 15. Ability 95 with growth 10 already stands at 105, and the growth stays
// at 10 and is not pulled down to 5. Under trigger 1 the sum 85 + 30 = 115 may pass P448, yet the
// cap narration is still expected, because growth has reached P447's 30. Under trigger 2, 35 + 9 =
// 44 is held to P449's 40.
TEST_F(GrowUpTest, GainFollowsTheCapsOfTheTrigger) {
    // Base 50 / growth 10 on every ability unless a case says otherwise; P447 = 30, P448 = 100,
    // P449 = 40.
    const struct {
        const char* pszCase;
        int32_t nParam;
        int32_t nBase;
        int32_t nGrow;
        int32_t nAmount;
        int32_t nTrigger;
        int32_t nGrowAfter;
        bool bCapNarrated;
    } cases[] = {
        {"petition, room under both caps", 0, 50, 10, 5, 0, 15, false},
        {"petition, growth cap P447 binds", 1, 50, 25, 9, 0, 30, true},
        {"petition, ability cap P448 binds", 2, 85, 10, 9, 0, 15, true},
        {"petition, ability already over P448", 3, 95, 10, 4, 0, 10, false},
        {"battle ignores P447 and P448 below P449", 0, 85, 10, 20, 1, 30, true},
        {"production, work cap P449 binds", 1, 20, 35, 9, 2, 40, true},
        {"daily work, growth already at P449", 2, 20, 40, 5, 6, 40, false},
        {"zero amount changes nothing", 3, 50, 10, 0, 3, 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Messages and journal entries pile up across calls. Without clearing both, an earlier
        // row's narration or sound could satisfy a later row's check.
        ClearCreatedMessages();
        g_StandInJournal.Clear();
        // The four abilities get the same numbers, so the single starting growth of the row is
        // also the expected value of the three abilities that must not move.
        Person(kOfficer).Abilities(c.nBase, c.nBase, c.nBase, c.nBase).Grow(c.nGrow, c.nGrow, c.nGrow, c.nGrow);
        // The last two arguments switch the officer's speech and the narrations. Here the speech
        // is off and the narrations are on, so sound 21 of the cap narration is the one sound that
        // can be expected.
        quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(c.nParam), c.nAmount, static_cast<ESkill>(-1),
                                 static_cast<EGrowUpTrigger>(c.nTrigger), 0, 1);
        EXPECT_EQ(nGrow(c.nParam), c.nGrowAfter);
        for (int32_t other = 0; other < 4; ++other) {
            if (other != c.nParam) {
                EXPECT_EQ(nGrow(other), c.nGrow) << "ability " << other;
            }
        }
        // The narration depends on a real change of the growth, not on the amount asked for: 5
        // more on a growth already at its cap of 40 builds nothing.
        const bool grew = c.nGrowAfter != c.nGrow;
        EXPECT_EQ(pMessage(5156) != nullptr, grew);
        EXPECT_EQ(pMessage(5157) != nullptr, c.bCapNarrated);
        EXPECT_EQ(SoundEffects(), c.bCapNarrated ? std::vector<int32_t>{21} : std::vector<int32_t>{});
        if (grew) {
            EXPECT_EQ(nNumArg(pMessage(5156), 0), c.nParam);
            // The message carries the amount passed in, not the part that was granted. With growth
            // 25 and amount 9 only 5 points are gained, but the argument is 9.
            EXPECT_EQ(nNumArg(pMessage(5156), 1), c.nAmount);
        }
    }
}

TEST_F(GrowUpTest, GrowthIsHeldTo120ButTheCapNarrationComparesTheUncappedSum) {
    // P448 and P449 are put out of reach, so the fixed ceiling of 120 is what holds the growth:
    // 115 + 10 = 125 is stored as 120. P447 is 125, which the stored 120 does not reach but the
    // sum of 125 does, so the cap narration must still come. Comparing the stored value would lose
    // it.
    SetParam(447, 125);
    SetParam(448, 1000);
    SetParam(449, 200);
    Person(kOfficer).Abilities(10, 10, 10, 10).Grow(115, 0, 0, 0);
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(0), 10, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(1), 0, 1);
    EXPECT_EQ(pcPerson(kOfficer)->nGetTousotsuGrow(), 120);
    ASSERT_NE(pMessage(5157), nullptr);
    EXPECT_EQ(strTextArg(pMessage(5157), 0), "\x93\x9d\x97\xa6");
    EXPECT_EQ(SoundEffects(), std::vector<int32_t>{21});
}

// With a negative amount the skill argument decides: skill 7 is learned and the growth of the
// named ability stays at 10. The narration then has kind 4, one past the ability kinds 0 to 3,
// with the amount passed on as -3 and the skill's name as text 0.
TEST_F(GrowUpTest, ANegativeAmountGrantsTheSkill) {
    Person(kOfficer).Grow(10, 10, 10, 10);
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(0), -3, static_cast<ESkill>(7),
                             static_cast<EGrowUpTrigger>(4), 0, 1);
    EXPECT_NE(pcPerson(kOfficer)->nGetSkillWord(7), 0);
    EXPECT_EQ(pcPerson(kOfficer)->nGetTousotsuGrow(), 10);
    const CMsgArgs* shown = pMessage(5156);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(nNumArg(shown, 0), 4);
    EXPECT_EQ(nNumArg(shown, 1), -3);
    EXPECT_EQ(strTextArg(shown, 0), "S07");
    EXPECT_EQ(pMessage(5157), nullptr);
}

// Each row stops for a different reason: no skill to grant for a negative amount, a growth of 30
// that equals P447 and leaves a gain of 0, and two officer numbers that name nobody. The last two
// rows pass skill 3 with a positive amount, and the skill must not be granted either.
TEST_F(GrowUpTest, NothingHappensWithoutAGainOrAValidOfficer) {
    const struct {
        const char* pszCase;
        int32_t nPerson;
        int32_t nParam;
        int32_t nAmount;
        int32_t nSkill;
    } cases[] = {
        {"negative amount without a skill", kOfficer, 0, -5, -1},
        {"growth already at P447 under a petition", kOfficer, 0, 5, -1},
        {"officer -1", -1, 0, 5, 3},
        {"officer 1500", 1500, 0, 5, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        ClearCreatedMessages();
        ClearPersonMesJournal();
        g_StandInJournal.Clear();
        Person(kOfficer).Abilities(50, 50, 50, 50).Grow(30, 10, 10, 10);
        // Speech and narrations are both switched on, so the silence checked below comes from the
        // refused gain and not from the flags.
        quorfunc::DoBushouGrowUp(P(c.nPerson), static_cast<EParamPerson>(c.nParam), c.nAmount,
                                 static_cast<ESkill>(c.nSkill), static_cast<EGrowUpTrigger>(0), 1, 1);
        EXPECT_EQ(pcPerson(kOfficer)->nGetTousotsuGrow(), 30);
        EXPECT_EQ(pcPerson(kOfficer)->nGetSkillWord(3), 0);
        EXPECT_TRUE(Built().empty());
        EXPECT_TRUE(SoundEffects().empty());
        EXPECT_EQ(uiGetPersonMesCount(), 0u);
    }
}

// The value 5 matches none of the four abilities, so no growth moves and no cap can be reached.
// The narration's kind falls back to -1 in place of an ability index.
TEST_F(GrowUpTest, AnAbilityOutsideTheFourIsShownAsKindMinusOne) {
    Person(kOfficer).Abilities(50, 50, 50, 50).Grow(10, 10, 10, 10);
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(5), 3, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(2), 0, 1);
    EXPECT_EQ(nNumArg(pMessage(5156), 0), -1);
    EXPECT_EQ(pMessage(5157), nullptr);
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_EQ(nGrow(k), 10);
    }
}

TEST_F(GrowUpTest, TheSpeechNamesTheSovereignTheTriggerAndTheWorkplace) {
    Slots(0, 2);
    PutHouse(0, 1, 2, 3, kOfficer);
    Person(kOfficer).Abilities(50, 50, 50, 50).Grow(10, 10, 10, 10);
    // The flags are the other way round here: the speech is on and the narrations are off. The
    // growth still goes from 10 to 12, so the flags steer only what is shown.
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(1), 2, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(2), 1, 0);
    EXPECT_EQ(nGrow(1), 12);
    const CMsgArgs* speech = pMessage(5149);
    ASSERT_NE(speech, nullptr);
    // Person slot 0 is the officer who grew and slot 1 his sovereign. Number 0 is the trigger,
    // which the speech needs to say what taught him.
    EXPECT_EQ(speech->pGetBase(OBJECT_KIND_PERSON, 0), pcPerson(kOfficer));
    EXPECT_EQ(speech->pGetBase(OBJECT_KIND_PERSON, 1), pcPerson(kSovereign));
    EXPECT_EQ(nNumArg(speech, 0), 2);
    EXPECT_EQ(strTextArg(speech, 0), "D23");
    EXPECT_EQ(uiGetPersonMesCount(), 1u);
    EXPECT_EQ(pGetPersonMesCall(0)->pcSpeaker, pcPerson(kOfficer));
    EXPECT_EQ(pMessage(5156), nullptr) << "narrations are off";
    EXPECT_EQ(SoundEffects(), std::vector<int32_t>{23});

    // Without a workplace the text is empty.
    ClearCreatedMessages();
    Person(kOfficer).House(-1);
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(1), 2, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(2), 1, 0);
    EXPECT_EQ(strTextArg(pMessage(5149), 0), "");
}

// Speech and narrations are both asked for, so the ended game is what silences them. The growth
// itself follows the usual caps: 25 + 9 = 34 is held to 30.
TEST_F(GrowUpTest, AfterTheGameEndedTheGrowthHappensSilently) {
    pGetGame()->GameOver(0);
    Person(kOfficer).Abilities(50, 50, 50, 50).Grow(25, 10, 10, 10);
    quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(0), 9, static_cast<ESkill>(-1),
                             static_cast<EGrowUpTrigger>(0), 1, 1);
    EXPECT_EQ(nGrow(0), 30);
    EXPECT_TRUE(Built().empty());
    EXPECT_EQ(uiGetPersonMesCount(), 0u);
}

// The player reads the growth in the content's own texts: the speech says what taught the officer,
// the narration names the ability that grew and its value now, or the skill learned.
TEST_F(GrowUpTest, TheContentsTextsNameTheAbilityAndItsNewValue) {
    const content_messages::CContentMessages content;
    // The remaining checks compare texts of the loaded content, so the test stops here when it is
    // not ready.
    ASSERT_TRUE(content.bReady());
    const auto shown = [&content](uint32_t number) { return content.strShown(pMessage(number)); };
    const std::string officer = pcPerson(kOfficer)->strGetFullName();
    const std::string sovereign = pcPerson(kSovereign)->strGetFullName();
    // The value shown is ability plus new growth, not the growth alone: 50 + 10 + 2 = 62, 30 + 10
    // + 3 = 43, 20 + 10 + 1 = 31 and 10 + 10 + 1 = 21. The triggers 1, 2, 3, 5 and 0 each select a
    // different wording of the speech. The last row has a negative amount, so its narration names
    // the skill and no value.
    const struct {
        int32_t nParam;
        int32_t nAmount;
        int32_t nSkill;
        int32_t nTrigger;
        std::string strSpeech;
        std::string strNarration;
    } cases[] = {
        {0, 2, -1, 1, "My lord " + sovereign + ", this battle has taught me much.",
         officer + "'s leadership has grown to 62."},
        {1, 3, -1, 2, "My lord " + sovereign + ", the work of production has taught me much.",
         officer + "'s skill in war has grown to 43."},
        {2, 1, -1, 3, "My lord " + sovereign + ", our research has taught me much.",
         officer + "'s intelligence has grown to 31."},
        {3, 1, -1, 5, "My lord " + sovereign + ", my mission abroad has taught me much.",
         officer + "'s politics has grown to 21."},
        {0, -1, 7, 0, "My lord " + sovereign + ", your favour has made me stronger.",
         officer + " has learned the skill S07."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strNarration);
        ClearCreatedMessages();
        // The four abilities differ, so a narration that read the wrong one would show a wrong
        // number.
        Person(kOfficer).Abilities(50, 30, 20, 10).Grow(10, 10, 10, 10);
        quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(c.nParam), c.nAmount,
                                 static_cast<ESkill>(c.nSkill), static_cast<EGrowUpTrigger>(c.nTrigger), 1, 1);
        EXPECT_EQ(shown(5149), c.strSpeech);
        EXPECT_EQ(shown(5156), c.strNarration);
    }
    // The ability that reaches its cap is named in English, not by the program's own word for it.
    const std::string capped[] = {"leadership", "war", "intelligence", "politics"};
    for (int32_t param = 0; param < 4; ++param) {
        SCOPED_TRACE(capped[param]);
        ClearCreatedMessages();
        // Growth 29 + 5 = 34 is cut to P447's 30 for each ability. The highest total is 50 + 30 =
        // 80, below P448, so the growth cap alone brings up the message.
        Person(kOfficer).Abilities(50, 30, 20, 10).Grow(29, 29, 29, 29);
        quorfunc::DoBushouGrowUp(P(kOfficer), static_cast<EParamPerson>(param), 5, static_cast<ESkill>(-1),
                                 static_cast<EGrowUpTrigger>(0), 0, 1);
        EXPECT_EQ(shown(5157), officer + "'s " + capped[param] + " can grow no further.");
    }
}

// ---- titles ----

class TitleTest : public CGrowthTest {
protected:
    static constexpr int32_t kRankShuushishi = 69;
    static constexpr int32_t kRankShuuboku = 56;

    // Ikai gives a rank record its grade, and the rules compare grades, not record numbers: rank
    // 69 has grade 10 and lies below rank 56 with grade 14. Ranks 30, 31 and 32 have grades 9, 10
    // and 12, that is, below, equal to and above rank 69's.
    void SetUp() override {
        CGrowthTest::SetUp();
        BuildFamily(false);  // force 0: districts 0 (cities 0, 3) and 1 (city 1)
        Ikai(kRankShuushishi, 10);
        Ikai(kRankShuuboku, 14);
        Ikai(30, 9);
        Ikai(31, 10);
        Ikai(32, 12);
    }
    // Writes the flag straight into the city's record; the title test reads it without a Rebuild
    // in between.
    static void Principal(int32_t c, bool on) {
        g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c))->Set<SCitySaveData::kPrincipal>(on ? 1 : 0);
    }
};

// The ruler's grade must be strictly below 10, so an equal grade already fails. Cities 3 and 1 lie
// in different districts of the force and both count, while city 2 belongs to another force and
// does not.
TEST_F(TitleTest, ShuushishiNeedsAGradeBelowRank69AndAPrincipalCity) {
    const struct {
        const char* pszCase;
        int32_t nRank;
        int32_t nPrincipalCity;
        bool bExpected;
    } cases[] = {
        {"grade 9 below 10, principal city in the first district", 30, 3, true},
        {"principal city in the second district", 30, 1, true},
        {"no rank record counts as grade 0", -1, 0, true},
        {"grade equal to rank 69's", 31, 0, false},
        {"grade above rank 69's", 32, 0, false},
        {"rank 69 itself", kRankShuushishi, 0, false},
        {"no principal city", 30, kNone, false},
        {"a principal city of another force", 30, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        // Sets the flag on one city and clears it on the other three, so that nothing is left from
        // the row before. kNone matches no city number and clears all four.
        for (int32_t city = 0; city < 4; ++city) {
            Principal(city, city == c.nPrincipalCity);
        }
        Person(family::kSovereign).Rank(c.nRank);
        EXPECT_EQ(quorfunc::IsGettableShuushishi(pcForce(family::kForce)), c.bExpected);
    }
    EXPECT_FALSE(quorfunc::IsGettableShuushishi(nullptr));
}

// Three conditions hold together: the ruler has rank 69 itself, rank 69's grade is strictly below
// rank 56's 14, and the force has at least P390 soldiers. Rank 68 fails even with 900,000
// soldiers, and a grade of 14 fails against 14 even with 9,000.
TEST_F(TitleTest, ShuubokuNeedsRank69ItsGradeAndTheSoldiers) {
    const struct {
        const char* pszCase;
        int32_t nRank;
        int32_t nGrade69;
        int32_t nSoldier;
        bool bExpected;
    } cases[] = {
        {"rank 69, grade below rank 56's, soldiers at P390", kRankShuushishi, 10, 5000, true},
        {"one soldier short", kRankShuushishi, 10, 4999, false},
        {"rank 69 whose grade equals rank 56's", kRankShuushishi, 14, 9000, false},
        {"rank 68 with any number of soldiers", 68, 10, 900000, false},
        {"no rank", -1, 10, 900000, false},
    };
    SetParam(390, 5000);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        Ikai(kRankShuushishi, c.nGrade69);
        Person(family::kSovereign).Rank(c.nRank);
        // Split over two districts: the total counts every district of the force.
        pcCity(0)->SetSoldier(c.nSoldier / 2);
        // The second city takes the remainder, so an odd total is not cut by the division: 4,999
        // becomes 2,499 and 2,500. At 5,000 each city holds 2,500, so neither district meets the
        // threshold alone.
        pcCity(1)->SetSoldier(c.nSoldier - c.nSoldier / 2);
        EXPECT_EQ(quorfunc::IsGettableShuuboku(pcForce(family::kForce)), c.bExpected);
    }
    EXPECT_FALSE(quorfunc::IsGettableShuuboku(nullptr));
    // A force whose ruler has no record.
    AddForce(5, 1500);
    EXPECT_FALSE(quorfunc::IsGettableShuuboku(pcForce(5)));
    EXPECT_FALSE(quorfunc::IsGettableShuushishi(pcForce(5)));
}

// ---- marriage ----

TEST_F(CGrowthTest, MarriageTakesTheHighestFreeSpouseSlotOfEach) {
    // Each partner's slot is looked for on its own, from 2 down to 0: with {43, -1, 44} on one
    // side and an empty list on the other, the slots are 1 and 2. If either side has no free slot,
    // neither list changes, so a marriage cannot be recorded on one side only.
    const struct {
        const char* pszCase;
        int32_t anMatesA[3];
        int32_t anMatesB[3];
        int32_t nSlotA;  // -1: nothing changes
        int32_t nSlotB;
    } cases[] = {
        {"both unmarried", {-1, -1, -1}, {-1, -1, -1}, 2, 2},
        {"a's slot 2 taken", {-1, -1, 40}, {-1, -1, -1}, 1, 2},
        {"b has only slot 0 free", {-1, -1, -1}, {-1, 41, 42}, 2, 0},
        {"a's slots 2 and 0 taken", {43, -1, 44}, {-1, -1, -1}, 1, 2},
        {"a has no free slot", {40, 41, 42}, {-1, -1, -1}, -1, -1},
        {"b has no free slot", {-1, -1, -1}, {40, 41, 42}, -1, -1},
    };
    constexpr int32_t kA = 10;
    constexpr int32_t kB = 11;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszCase);
        for (uint32_t i = 0; i < 3; ++i) {
            Person(kA).Mate(i, c.anMatesA[i]);
            Person(kB).Mate(i, c.anMatesB[i]);
        }
        quorfunc::ExecuteKonin(P(kA), P(kB));
        for (uint32_t i = 0; i < 3; ++i) {
            // A slot of -1 equals no index from 0 to 2, so in the refused rows the expected lists
            // are the starting lists unchanged.
            const int32_t a = static_cast<int32_t>(i) == c.nSlotA ? kB : c.anMatesA[i];
            const int32_t b = static_cast<int32_t>(i) == c.nSlotB ? kA : c.anMatesB[i];
            EXPECT_EQ(pcPerson(kA)->eGetMatePerson(i), a) << "a's slot " << i;
            EXPECT_EQ(pcPerson(kB)->eGetMatePerson(i), b) << "b's slot " << i;
        }
    }
    // A missing officer changes nobody.
    Person(kA).Mate(2, -1);
    // Slot 2 is the one a marriage would fill first, and it has just been emptied, so a half-done
    // marriage with a missing partner would show there. The missing officer is tried on each side,
    // once as -1 and once as 1500.
    quorfunc::ExecuteKonin(P(kA), P(-1));
    quorfunc::ExecuteKonin(P(1500), P(kA));
    EXPECT_EQ(pcPerson(kA)->eGetMatePerson(2), -1);
    // Nor is anybody married to himself.
    quorfunc::ExecuteKonin(P(kA), P(kA));
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_NE(pcPerson(kA)->eGetMatePerson(i), kA) << "slot " << i;
    }
}

// ---- relocation ----

class WarpTest : public CGrowthTest {
protected:
    void SetUp() override {
        CGrowthTest::SetUp();
        BuildFamily(false);
    }
    static void Warp(std::initializer_list<int32_t> persons, int32_t city) {
        std::vector<EPerson> list;
        for (int32_t p : persons) {
            list.push_back(P(p));
        }
        // The array carries no length of its own, so the count goes along with it. The list lives
        // until the call returns.
        quorfunc::WarpBushou(list.data(), static_cast<int32_t>(list.size()), static_cast<ECity>(city));
    }
};

TEST_F(WarpTest, OfficersArriveWithTheirStatusAndTheirUnitsStopped) {
    using namespace family;
    // These two officers are not in active service. Their status must survive the move, so that
    // arriving in a city of the force does not enlist them.
    Person(40).Mibun(kMibunZaiya).Location(1).Born(170);
    Person(41).Mibun(kMibunMihakken).Location(2).Born(170);
    Rebuild();
    Unit(5, 7, 0, 0, 0, {kRetainer});  // a search from city 0
    // Number 1500 names no officer and is passed over; the four others in the list still move.
    Warp({kRetainer, kElderSon, 40, 41, 1500}, 3);
    // The retainer was the only officer of unit 5, so his departure leaves the unit free.
    EXPECT_TRUE(IsFreeUnit(5));
    const struct {
        int32_t nPerson;
        int32_t nMibun;
    } expected[] = {{kRetainer, kMibunGeneki}, {kElderSon, kMibunGeneki}, {40, kMibunZaiya}, {41, kMibunMihakken}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.nPerson);
        EXPECT_EQ(pcPerson(e.nPerson)->eGetLocation(), 3);
        EXPECT_EQ(pcPerson(e.nPerson)->eGetMibun(), e.nMibun);
    }
    // City 3 belongs to district 0, as does the retainer's old city 0, so his district stays the
    // same and neither district changes its ruler.
    EXPECT_EQ(pcPerson(kRetainer)->eGetDistrict(), 0);
    EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereign);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kRuler);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarpTest, ALeavingDistrictRulerIsReplacedByAnOfficerWhoStays) {
    using namespace family;
    // District 1 (city 1): ruler 5 and son 12; a third officer 50 of district 1 moves with the ruler.
    Officer(50, 1, 1, 150).Abilities(99, 99, 99, 99);
    Rebuild();
    // The successor has to be sought outside the whole moving list, not just apart from the ruler.
    // Officer 50 has 99 in each ability but leaves too, so the younger son takes over and city 1
    // stays in district 1.
    Warp({kRuler, 50}, 0);
    EXPECT_EQ(pcDistrict(1)->eGetRuler(), kYoungerSon);
    EXPECT_EQ(pcPerson(kRuler)->eGetLocation(), 0);
    EXPECT_EQ(pcPerson(50)->eGetLocation(), 0);
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 1);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarpTest, ADistrictLeftWithoutOfficersIsMergedAway) {
    using namespace family;
    // Both officers of district 1 leave, so nobody is left to succeed the ruler. The district is
    // dissolved, and its city 1 must pass to district 0 in the same call, or it would point at an
    // empty record.
    Warp({kRuler, kYoungerSon}, 3);
    EXPECT_FALSE(pcDistrict(1)->IsDataValid()) << "district 1 merged into the sovereign's";
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 0);
    EXPECT_EQ(pcPerson(kRuler)->eGetLocation(), 3);
    EXPECT_EQ(pcPerson(kRuler)->eGetDistrict(), 0);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarpTest, TheSovereignTakesTheTargetCityIntoHisDistrict) {
    using namespace family;
    // City 1 starts in district 1. The sovereign does not change districts to go there: the city
    // changes to district 0, which he goes on ruling.
    Warp({kSovereign}, 1);
    EXPECT_EQ(pcCity(1)->eGetDistrict(), 0);
    EXPECT_EQ(pcPerson(kSovereign)->eGetLocation(), 1);
    EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereign);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarpTest, ARulerMovingInsideHisDistrictKeepsIt) {
    using namespace family;
    // Cities 0 and 3 both belong to district 0, so no border is crossed and no successor may be
    // put in his place.
    Warp({kSovereign}, 3);
    EXPECT_EQ(pcDistrict(0)->eGetRuler(), kSovereign);
    EXPECT_EQ(pcCity(3)->eGetDistrict(), 0);
    EXPECT_EQ(pcPerson(kSovereign)->eGetLocation(), 3);
    EXPECT_REALM_CONSISTENT();
}

TEST_F(WarpTest, BadInputChangesNothing) {
    using namespace family;
    const EPerson one[] = {P(kRetainer)};
    quorfunc::WarpBushou(nullptr, 1, static_cast<ECity>(3));
    quorfunc::WarpBushou(one, 0, static_cast<ECity>(3));
    quorfunc::WarpBushou(one, 1, static_cast<ECity>(40));
    quorfunc::WarpBushou(one, 1, static_cast<ECity>(-1));
    EXPECT_EQ(pcPerson(kRetainer)->eGetLocation(), 0);
    EXPECT_TRUE(JournalNames().empty());
    EXPECT_REALM_CONSISTENT();
}

}  // namespace
