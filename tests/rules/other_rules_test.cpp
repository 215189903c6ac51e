// Assorted rules: rank appointments, a reward's loyalty gain, destruction and troop-attack targets,
// plan targets, unused kingdoms, the reserve-soldier limit, ability keys and names, and the campaign
// mode's officer lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "gamedata/campaign_stage.h"
#include "gamedata/rank.h"
#include "gamedata/realm/city_tech.h"
#include "modes/campaign/campaign_data.h"
#include "support/campaign_data_scope.h"
#include "realm_fixture.h"
#include "rules/quorfunc_other.h"
#include "rules/sort_func.h"
#include "strategy/commands/strategy_kanshaku_cmd_ctrl.h"
#include "support/case_draw.h"

namespace {

using realm_test::CRealmTest;
using realm_test::kNone;
using V = std::vector<int32_t>;

// Shared ground for the tests below: on top of the realm that CRealmTest sets up, it binds the
// rank, city technology and campaign stage tables and gives them neutral contents, so that a test
// sees just the entries it adds itself. KanshakuTest and PlanTargetTest extend it, and their SetUp
// must call this one first, because PutRank and the rules read the tables bound here.
class OtherRulesTest : public CRealmTest {
protected:
    void SetUp() override {
        CRealmTest::SetUp();
        CGameData& gd = g_GameData;
        gd.cGetRankElement()->Bind();
        // The number of a rank record is its own index; PutRank later fills name, kind, grade and
        // the sovereign flag but leaves the number as set here.
        for (int32_t r = 0; r < CRank::kRankNum; ++r) {
            gd.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r))->Set<SRankSaveData::kNumber>(r);
        }
        gd.cGetCityTechElement()->Bind();
        gd.cGetCityTechElement()->SetLoadedCount(CCityTech::kCityTechNum);
        // This runs over the table's capacity rather than the loaded count set above, so no record
        // is left without a number.
        for (uint32_t t = 0; t < CCityTechElement::kCapacity; ++t) {
            SCityTechSaveData* r = gd.cGetCityTechElement()->pGetRecord(t);
            r->Set<SCityTechSaveData::kNumber>(static_cast<int32_t>(t));
            // A house slot is emptied with -1, since 0 would itself be a usable number.
            for (uint32_t i = 0; i < 3; ++i) {
                r->SetAt<SCityTechSaveData::kHouse>(i, -1);
            }
        }
        gd.cGetCampaignStageElement()->Bind();
        for (uint32_t s = 0; s < CCampaignStageElement::kCapacity; ++s) {
            // The five officer slots of a stage are emptied with -1. Officer numbers start at 0,
            // so zeroed slots would put officer 0 into the stages' lists.
            for (uint32_t i = 0; i < 5; ++i) {
                gd.cGetCampaignStageElement()->pGetRecord(s)->SetAt<SCampaignStageSaveData::kJoinPerson>(i, -1);
            }
        }
    }
    // The campaign scope is a member, so it is built before SetUp and outlives this call; it goes
    // when the fixture object is destroyed.
    void TearDown() override {
        CRealmTest::TearDown();
    }

    // Campaign record 0, empty.
    CCampaignDataScope m_Campaign;

    // Rank r named, of a kind and court grade; the sovereign's rank when sovereign is set.
    static void PutRank(int32_t r, int32_t kind, int32_t grade, bool sovereign = false) {
        SRankSaveData* rec = g_GameData.cGetRankElement()->pGetRecord(static_cast<uint32_t>(r));
        // One non-zero byte is enough to make the name non-empty; the remaining bytes stay as they
        // were.
        rec->pbyGet<SRankSaveData::kName>()[0] = 'R';
        rec->Set<SRankSaveData::kKind>(kind);
        rec->Set<SRankSaveData::kIkai>(grade);
        rec->Set<SRankSaveData::kSovereign>(sovereign ? 1 : 0);
    }

    // Runs the appointment rule for a district and returns the officers given to ranks 0 to 7, the
    // index being the rank; the number of ranks given goes to count. The array is not initialised
    // here, so a rank that stays empty shows as kNone just because the rule writes that itself.
    static V Appointments(int32_t district, int32_t reassign, int32_t* count) {
        EPerson out[quorfunc::kKanshakuRankNum];
        *count = quorfunc::CalcKanshakuShinnin(static_cast<EDistrict>(district), reassign, out);
        return V(out, out + 8);
    }
};

// Force 0 (sovereign 10, holding sovereign rank 0) rules district 0 from city 3. Ranks 1 military,
// 2 civil, 3 both, 4 of no kind, 5 military; officer 23 holds rank 5.
class KanshakuTest : public OtherRulesTest {
protected:
    void SetUp() override {
        OtherRulesTest::SetUp();
        // The grades fall from 15 for the sovereign's rank to 6 for rank 5, so ranks 1 to 5 all
        // lie below the sovereign's.
        PutRank(0, CRank::kKindBoth, 15, true);
        PutRank(1, CRank::kKindMilitary, 10);
        PutRank(2, CRank::kKindCivil, 9);
        PutRank(3, CRank::kKindBoth, 8);
        PutRank(4, CRank::kKindNone, 7);
        PutRank(5, CRank::kKindMilitary, 6);
        AddRealm(0, 0, 3, 10).Rank(0).Abilities(99, 99, 99, 99);
        //                   leadership, war, intelligence, politics
        Officer(20, 0, 3).Abilities(80, 50, 50, 50);
        Officer(21, 0, 3).Abilities(60, 50, 90, 80);
        Officer(22, 0, 3).Abilities(70, 50, 70, 70);
        Officer(23, 0, 3).Abilities(90, 50, 40, 40).Rank(5);
        // Growth makes the bar and the sort key disagree: intelligence 60 becomes 90, so with
        // politics 70 the officer passes the civil bar at 160, yet the civil sort sees the base
        // sum of 130.
        Officer(24, 0, 3).Abilities(50, 50, 60, 70).Grow(0, 0, 30, 0);
        // Comes last, once the ranks, the realm and the officers are in place; the tests that move
        // officers or change their ranks call it again.
        Rebuild();
    }
};

// Ranks are given in ascending order and a chosen officer leaves the pool. When reassigning, rank
// 3 compares 20 at leadership + intelligence 130 with 22 and 24 at 140, so 22 takes it and 20 is
// still free for rank 5. Officer 24 ends without a rank in both rows.
TEST_F(KanshakuTest, RanksGoToTheBestCandidatesByKind) {
    struct Case {
        const char* what;
        int32_t reassign;
        V want;
        int32_t count;
    };
    const Case cases[] = {
        // Without reassigning: rank 5 is held, so not grantable, and its holder is no candidate. The
        // civil rank sorts by base intelligence + politics (21: 170); the both-kind rank ties 22 and
        // 24 at leadership + intelligence 140 and takes the lower number.
        {"keep", 0, {kNone, 20, 21, 22, kNone, kNone, kNone, kNone}, 3},
        // Reassigning: 23 competes and rank 5 is given again. Military ranks need leadership 75
        // (23 first, later 20), civil ranks intelligence + politics 150 with growth (21 and 24 pass;
        // 21 wins by the base values).
        {"reassign", 1, {kNone, 23, 21, 22, kNone, 20, kNone, kNone}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int32_t count = -1;
        EXPECT_EQ(Appointments(0, c.reassign, &count), c.want);
        EXPECT_EQ(count, c.count);
    }
}

TEST_F(KanshakuTest, FilteredOutRankStaysEmptyAndLaterRanksAreStillTried) {
    // Nobody reaches intelligence + politics 150 any more: the civil rank stays empty while the
    // ranks after it are given. Without reassigning, leadership below 75 still wins a military rank
    // (22 with 70), and the civil rank goes to the best base values (24).
    Person(21).Abilities(60, 50, 60, 60);
    // Without the growth 24 falls from 160 to 130, and 21 was just cut to 120. The best sum left
    // is the 140 of officer 22, which misses the bar of 150.
    Person(24).Grow(0, 0, 0, 0);
    int32_t count = -1;
    EXPECT_EQ(Appointments(0, 1, &count), (V{kNone, 23, kNone, 22, kNone, 20, kNone, kNone}));
    EXPECT_EQ(count, 3);

    // With 20 down to leadership 60, officer 22 leads at 70 and gets rank 1. Rank 2 then compares
    // base sums 100, 120 and 130 for 20, 21 and 24, and rank 3 is left to 21 with 120 against 110
    // for 20.
    Person(20).Abilities(60, 50, 50, 50);
    EXPECT_EQ(Appointments(0, 0, &count), (V{kNone, 22, 24, 21, kNone, kNone, kNone, kNone}));
    EXPECT_EQ(count, 3);
}

// The appointment the plain way: every grantable rank in turn sorts the candidates that pass its
// bar by the rank's key (descending) and the number (ascending) and takes the first.
V PlainAppointments(int32_t district, int32_t reassign) {
    // Starts with all ranks empty, so a rank skipped further down needs no entry of its own.
    V out(quorfunc::kKanshakuRankNum, kNone);
    const CDistrict* d = g_GameData.cGetDistrictElement()->pcGetDistrict(static_cast<EDistrict>(district));
    CForce* force = g_GameData.cGetForceElement()->pcGetForce(d->eGetForce());
    // One flag per rank, indexed by the rank number; nCalcJuyoRank marks those that can be granted
    // and returns how many there are.
    int32_t grantable[quorfunc::kKanshakuRankNum] = {};
    int32_t grantableCount = force->nCalcJuyoRank(grantable, 0);
    // Room for two full searches: the clamp holds the officers without a rank to one
    // kSearchPersonNum, and the holders appended below can add as many again. The clamp also turns
    // a negative result into an empty list.
    std::vector<EPerson> candidates(2 * CPerson::kSearchPersonNum);
    int32_t count = std::clamp(CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(force, 1, candidates.data(), 1),
                               0, static_cast<int32_t>(CPerson::kSearchPersonNum));
    // Reassigning puts the present holders back among the candidates and their ranks back among
    // the grantable ones. A holder has no claim to his old rank: he competes by the same keys as
    // the others.
    if (reassign != 0) {
        std::vector<EPerson> holders(CPerson::kSearchPersonNum);
        const int32_t held = CStrategyKanshakuCmdCtrl::nCalcJuyoBoshuKouhoPerson(force, 0, holders.data(), 0);
        for (int32_t i = 0; i < held; ++i) {
            candidates[count++] = holders[i];
            const ERank rank = g_GameData.cGetPersonElement()->pcGetPerson(holders[i])->eGetRank();
            // The unsigned comparison rejects a rank of -1 as well as one past the end, so the
            // index into grantable stays in range.
            if (static_cast<uint32_t>(rank) < static_cast<uint32_t>(quorfunc::kKanshakuRankNum)) {
                grantable[rank] = 1;
                // Two holders of the same rank raise this twice. That does no harm, as the count
                // is only tested for being above 0.
                ++grantableCount;
            }
        }
    }
    candidates.resize(static_cast<size_t>(count));
    // Low rank numbers choose first, and the loop stops as soon as the candidates run out.
    for (int32_t r = 0; r < quorfunc::kKanshakuRankNum && grantableCount > 0 && !candidates.empty(); ++r) {
        const CRank* rank = g_GameData.cGetRankElement()->pcGetRank(static_cast<ERank>(r));
        if (grantable[r] == 0 || rank == nullptr || rank->pGetRecord() == nullptr) {
            continue;
        }
        // The key for a rank of both kinds, leadership + intelligence with growth. The other kinds
        // replace it inside the loop below; it depends on the rank alone, so all candidates lead
        // to the same key.
        E_PERSONSORT key = PERSONSORT_TOUSOTSU_CHIRYOKU_BG;
        std::vector<EPerson> work;
        for (EPerson e : candidates) {
            const CPerson& p = *g_GameData.cGetPersonElement()->pcGetPerson(e);
            bool ok = true;
            // The bars count only when reassigning: leadership 70 is refused a military rank then,
            // but may win it otherwise.
            if (rank->nGetKind() == CRank::kKindMilitary) {
                key = PERSONSORT_TOUSOTSU_BG;
                ok = reassign == 0 || p.nGetTousotsuBG() >= 75;
            } else if (rank->nGetKind() == CRank::kKindCivil) {
                key = PERSONSORT_CHIRYOKU_SEIJI_BASE;
                // The bar uses the values with growth while the key above uses the base values, so
                // an officer can pass the bar thanks to growth and still lose the sort.
                ok = reassign == 0 || p.nGetChiryokuBG() + p.nGetSeijiBG() >= 150;
            } else if (rank->nGetKind() != CRank::kKindBoth) {
                // A rank of no kind takes nobody, so its work list stays empty and the rank is
                // skipped.
                ok = false;
            }
            if (ok) {
                work.push_back(e);
            }
        }
        // Nobody fits this rank, but a later one may have another kind or no bar, so the loop goes
        // on instead of ending.
        if (work.empty()) {
            continue;
        }
        // The number as second key settles ties, which makes the first officer of the sorted list
        // unambiguous.
        const E_PERSONSORT keys[2] = {key, PERSONSORT_NUMBER};
        const int32_t ascending[2] = {0, 1};
        sort_func::bPersonSort(work.data(), static_cast<uint32_t>(work.size()), keys, ascending, 2,
                               static_cast<EPerson>(kNone), nullptr, nullptr);
        out[static_cast<size_t>(r)] = work.front();
        // The winner leaves the pool; otherwise the best officer would collect several ranks.
        candidates.erase(std::remove(candidates.begin(), candidates.end(), work.front()), candidates.end());
    }
    return out;
}

// Realms of many officers with abilities from narrow ranges (so that the keys often tie), some of
// them holding ranks, and ranks of every kind: the appointments are the plain way's.
TEST_F(KanshakuTest, AppointmentsMatchThePlainSortOverManyRealms) {
    // The fixed seed gives the same realms on each run, so a failing trial can be repeated.
    testsupport::CCaseDraw next(12345);
    // Officers 20 to 59 include the five from SetUp, whose abilities, growth and ranks are
    // overwritten. Ranks 1 to 11 are redrawn, while rank 0 stays the sovereign's.
    constexpr int32_t kFirst = 20;
    constexpr int32_t kOfficers = 40;
    constexpr int32_t kRanks = 12;
    for (int32_t trial = 0; trial < 60; ++trial) {
        for (int32_t r = 1; r < kRanks; ++r) {
            PutRank(r, next(4), 10 - r / 2);  // kinds 0..3: none, military, civil, both
        }
        for (int32_t p = kFirst; p < kFirst + kOfficers; ++p) {
            // The ranges lie on both sides of the bars: leadership is 70, 73, 76 or 79 around 75,
            // and intelligence + politics runs from 120 to 170 with growth around 150. About one
            // officer in four holds a rank from 1 to 11, and several may hold the same one.
            Officer(p, 0, 3)
                .Abilities(70 + 3 * next(4), 50, 60 + 5 * next(5), 60 + 5 * next(5))
                .Grow(0, 0, 10 * next(2), 0)
                .Rank(next(4) == 0 ? 1 + next(kRanks - 1) : -1);
        }
        Rebuild();
        for (int32_t reassign = 0; reassign <= 1; ++reassign) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << " reassign " << reassign);
            EPerson out[quorfunc::kKanshakuRankNum];
            // Both ways work on the same realm, one after the other, so the comparison relies on
            // the rule only proposing appointments and leaving the officers' ranks alone.
            const int32_t count = quorfunc::CalcKanshakuShinnin(static_cast<EDistrict>(0), reassign, out);
            const V plain = PlainAppointments(0, reassign);
            EXPECT_EQ(V(out, out + quorfunc::kKanshakuRankNum), plain);
            // The returned count must equal the number of filled entries, not the number of ranks
            // tried.
            EXPECT_EQ(count, static_cast<int32_t>(std::count_if(plain.begin(), plain.end(),
                                                                [](int32_t p) { return p != kNone; })));
        }
    }
}

TEST_F(KanshakuTest, MissingDistrictOrNothingToGrant) {
    EPerson out[quorfunc::kKanshakuRankNum];
    // 77 marks entries the rule has not written. Without a ruling force it returns 0 and leaves
    // the first entry alone.
    std::fill(out, out + quorfunc::kKanshakuRankNum, static_cast<EPerson>(77));
    EXPECT_EQ(quorfunc::CalcKanshakuShinnin(static_cast<EDistrict>(5), 1, out), 0);  // no force
    EXPECT_EQ(quorfunc::CalcKanshakuShinnin(static_cast<EDistrict>(-1), 1, out), 0);
    EXPECT_EQ(out[0], 77);
    // Every rank below the sovereign's is held by a present officer: nothing is grantable.
    for (int32_t r = 1; r <= 4; ++r) {
        Person(30 + r).Serve(0, 3).Rank(r);
    }
    Rebuild();
    // The district is valid this time, so although the result is again 0, the 77 has been replaced
    // by kNone. Rank 5 needs no new holder, since officer 23 already has it.
    EXPECT_EQ(quorfunc::CalcKanshakuShinnin(static_cast<EDistrict>(0), 0, out), 0);
    EXPECT_EQ(out[1], kNone);
}

// The gain is a - (b + 5 x c) and may be negative: 5 - (10 + 5) gives -10. For an officer who
// wishes no stipend the rule returns false with a gain of 0, unless it is told to ignore the wish.
TEST_F(OtherRulesTest, LoyaltyGainOfAReward) {
    AddRealm(0, 0, 3, 10);
    Officer(20, 0, 3).Chuusei(60);
    Officer(21, 0, 3).Father(10);  // the sovereign's son draws no stipend
    Rebuild();
    struct Case {
        int32_t person, a, b, c, ignoreWish;
        bool ok;
        int32_t gain;
    };
    const Case cases[] = {
        {20, 30, 0, 0, 0, true, 30},
        {20, 30, 10, 2, 0, true, 10},  // 30 - (10 + 5 x 2)
        {20, 5, 10, 1, 0, true, -10},
        {10, 30, 0, 0, 0, false, 0},   // the sovereign wishes no stipend
        {21, 30, 0, 0, 0, false, 0},
        {10, 30, 0, 1, 1, true, 25},   // unless the wish is ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "officer " << c.person << " a " << c.a);
        // Starts at a value that is no expected result, so a refusal has to write its 0 rather
        // than leave the gain alone.
        int32_t gain = 999;
        EXPECT_EQ(quorfunc::bGetChuuseiUp(pcPerson(c.person), c.a, c.b, c.c, gain, c.ignoreWish), c.ok);
        EXPECT_EQ(gain, c.gain);
    }
    int32_t gain = 999;
    // Without an officer the call fails before the gain is written, unlike a refused stipend,
    // which sets it to 0.
    EXPECT_FALSE(quorfunc::bGetChuuseiUp(nullptr, 1, 0, 0, gain, 1));
    EXPECT_EQ(gain, 999);
}

// Force 0 (city 3) runs its plan against force 1 (cities 6, 8); force 2 holds city 9. City 3
// borders 6 and 9; 8 borders only 6.
class PlanTargetTest : public OtherRulesTest {
protected:
    void SetUp() override {
        OtherRulesTest::SetUp();
        AddRealm(0, 0, 3, 10);
        AddRealm(1, 1, 6, 11);
        AddCity(8, 1, 11);
        AddRealm(2, 2, 9, 12);
        Link(3, 6);
        Link(3, 9);
        Link(6, 8);
        Rebuild();
        pcForce(0)->SetHisakuActive(static_cast<EHisaku>(2));
        pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(1));
        // The three enemy cities start with no defences and no soldiers, so a test sees a target
        // only where it adds something itself.
        for (int32_t c : {6, 8, 9}) {
            Defend(c, 0, 0, {0, 0, 0}, {0, 0, 0});
            pcCity(c)->SetSoldier(0);
        }
    }
    // Sets the barrier and gates of a city's two defence sets. Gates are written from slot 0 on,
    // and a list shorter than the set would leave the later gates at their old values, so the
    // callers pass all three.
    static void Defend(int32_t c, int32_t barrier, int32_t barrier2, std::initializer_list<int32_t> gates,
                       std::initializer_list<int32_t> gates2) {
        SCitySaveData* r = g_GameData.cGetCityElement()->pGetRecord(static_cast<uint32_t>(c));
        // Stage 0 makes the set present; at -1 its barrier and gates would not be read from the
        // values stored below.
        r->Set<SCitySaveData::kStage>(0);
        r->Set<SCitySaveData::kStage2>(0);
        r->Set<SCitySaveData::kBarrier>(barrier);
        r->Set<SCitySaveData::kBarrier2>(barrier2);
        uint32_t i = 0;
        for (int32_t g : gates) {
            r->SetAt<SCitySaveData::kGate>(i++, g);
        }
        i = 0;
        for (int32_t g : gates2) {
            r->SetAt<SCitySaveData::kGate2>(i++, g);
        }
    }
    // Returns the destruction targets of a force. A negative result becomes a list holding just
    // that number, so a failure, {-1}, can be told from having no targets, {}.
    static V Hakai(int32_t f) {
        ECity out[quorfunc::kTargetCityMax];
        const int32_t n = quorfunc::nGetHakaiTargetCityArray(out, static_cast<EForce>(f));
        return n < 0 ? V{n} : V(out, out + n);
    }
    // The same for the troop-attack targets, with a failure again shown as {-1}.
    static V Kougeki(int32_t f) {
        ECity out[quorfunc::kTargetCityMax];
        const int32_t n = quorfunc::nGetHeiKougekiTargetCityArray(out, static_cast<EForce>(f));
        return n < 0 ? V{n} : V(out, out + n);
    }
};

// Each row after the first leaves a single piece of city 6 standing, which shows that any one of
// them is enough. The city has no soldiers throughout, so destruction does not depend on them.
TEST_F(PlanTargetTest, DestructionTargetsNeedSomeDefenceLeft) {
    struct Case {
        const char* what;
        int32_t barrier, barrier2;
        std::initializer_list<int32_t> gates, gates2;
        V want;
    };
    const Case cases[] = {
        {"all broken", 0, 0, {0, 0, 0}, {0, 0, 0}, {}},
        {"barrier", 5, 0, {0, 0, 0}, {0, 0, 0}, {6}},
        {"second barrier", 0, 5, {0, 0, 0}, {0, 0, 0}, {6}},
        {"third gate", 0, 0, {0, 0, 1}, {0, 0, 0}, {6}},
        {"second set's gate", 0, 0, {0, 0, 0}, {0, 9, 0}, {6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Defend(6, c.barrier, c.barrier2, c.gates, c.gates2);
        EXPECT_EQ(Hakai(0), c.want);
    }
    // An absent defence set (stage -1) reads -1 everywhere: nothing left to destroy.
    g_GameData.cGetCityElement()->pGetRecord(6)->Set<SCitySaveData::kStage>(-1);
    g_GameData.cGetCityElement()->pGetRecord(6)->Set<SCitySaveData::kStage2>(-1);
    // The last row left a 9 in a gate of the second set, so the empty result comes from the stage
    // and not from zeroed fields. It also shows that a reading of -1 must not pass for defence
    // left.
    EXPECT_EQ(Hakai(0), V{});
}

TEST_F(PlanTargetTest, TargetsAreBorderingEnemyCitiesOfThePlansTarget) {
    // All three cities get defences and soldiers, so that only borders, ownership and relations
    // decide between them.
    for (int32_t c : {6, 8, 9}) {
        Defend(c, 100, 0, {100, 0, 0}, {0, 0, 0});
        pcCity(c)->SetSoldier(1000);
    }
    // City 8 does not border force 0, city 9 is not the target's.
    EXPECT_EQ(Hakai(0), V{6});
    EXPECT_EQ(Kougeki(0), V{6});
    // A troop attack needs soldiers to hit: none removes the city from the list, and a single one
    // is enough to bring it back.
    pcCity(6)->SetSoldier(0);
    EXPECT_EQ(Kougeki(0), V{});
    pcCity(6)->SetSoldier(1);
    // A truce makes the target no enemy.
    pcForce(0)->SetNoWarfare(1, 6);
    EXPECT_EQ(Hakai(0), V{});
    EXPECT_EQ(Kougeki(0), V{});
    // Lifts the truce again, so that what follows depends on the plan's target alone.
    pcForce(0)->SetNoWarfare(1, 0);
    // Aiming at force 2 instead.
    pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(2));
    EXPECT_EQ(Hakai(0), V{9});
    EXPECT_EQ(Kougeki(0), V{9});
    // No target force, a missing force.
    pcForce(0)->SetHisakuTargetForce(static_cast<EForce>(-1));
    // A force whose plan has no target gets an empty list; a number that belongs to no force gives
    // -1.
    EXPECT_EQ(Hakai(0), V{});
    EXPECT_EQ(Hakai(-1), V{-1});
    EXPECT_EQ(Kougeki(40), V{-1});
}

// A force counts as targeted when some force runs exactly the asked plan against it. Force 1 is
// aimed at by plan 2 from force 0 and by plan 7 from force 2; running a plan does not make forces
// 0 and 2 targets themselves.
TEST_F(PlanTargetTest, TargetedByAPlan) {
    pcForce(2)->SetHisakuActive(static_cast<EHisaku>(7));
    pcForce(2)->SetHisakuTargetForce(static_cast<EForce>(1));
    struct Case {
        int32_t force, plan;
        bool want;
    };
    const Case cases[] = {
        {1, 2, true}, {1, 7, true}, {1, 3, false}, {0, 2, false}, {2, 7, false}, {1, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.force << " plan " << c.plan);
        EXPECT_EQ(quorfunc::IsTargetedHisaku(pcForce(c.force), static_cast<EHisaku>(c.plan)), c.want);
    }
    EXPECT_FALSE(quorfunc::IsTargetedHisaku(nullptr, static_cast<EHisaku>(2)));
}

// Of the 43 kingdoms, 0, 6 and 40 are taken, which leaves 40. A force with kingdom -1 takes none,
// and 7 stays free because force 4 was never added. The two switches drop the kingdoms from 35 up
// and those below 5.
TEST_F(OtherRulesTest, UnusedKingdoms) {
    AddForce(0, 10)->SetKingdom(static_cast<EKingdom>(0));
    AddForce(1, 11)->SetKingdom(static_cast<EKingdom>(6));
    AddForce(2, 12)->SetKingdom(static_cast<EKingdom>(40));
    AddForce(3, 13)->SetKingdom(static_cast<EKingdom>(-1));
    // A force that no longer exists frees its kingdom.
    pcForce(4)->SetKingdom(static_cast<EKingdom>(7));
    struct Case {
        int32_t skipFrom35, skipBelow5;
        V want;
    };
    V all;
    for (int32_t k = 0; k < 43; ++k) {
        if (k != 0 && k != 6 && k != 40) {
            all.push_back(k);
        }
    }
    // Cuts the expected list to lo..hi, both ends included, in ascending order. It refers to the
    // list above, so it must be called after that is filled.
    auto keep = [&all](int32_t lo, int32_t hi) {
        V out;
        for (int32_t k : all) {
            if (k >= lo && k <= hi) {
                out.push_back(k);
            }
        }
        return out;
    };
    const V from5 = keep(5, 42);
    const V below35 = keep(0, 34);
    const V middle = keep(5, 34);
    const Case cases[] = {{0, 0, all}, {0, 1, from5}, {1, 0, below35}, {1, 1, middle}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.skipFrom35 << c.skipBelow5);
        EKingdom out[quorfunc::kKingdomNum];
        int32_t count = -1;
        quorfunc::CalcMishiyouKingdom(out, count, c.skipFrom35, c.skipBelow5);
        EXPECT_EQ(V(out, out + count), c.want);
    }
    // Checks the helper's own bounds: 5 and 34 are both still in when the two switches are set.
    EXPECT_EQ(middle.front(), 5);
    EXPECT_EQ(middle.back(), 34);
}

// With flag 0 and an army city, that city's technology picks parameter 898 (technology 36) or 899
// (35). In the other cases the second city picks 900 or 901 in the same way. If the deciding city
// has neither technology, or is absent, the limit is 500,000.
TEST_F(OtherRulesTest, ReserveSoldierLimitByCityTechnology) {
    SetParam(898, 100);
    SetParam(899, 200);
    SetParam(900, 300);
    SetParam(901, 400);
    AddRealm(0, 0, 3, 10);
    AddCity(4, 0, 10);
    AddCity(5, 0, 10);
    AddCity(7, -1);  // nobody's
    // City 3 has both technologies, which tests their precedence: 36 wins, giving 100 or 300 and
    // not 200 or 400.
    pcCity(3)->SetCityTech(0, static_cast<ECityTech>(36));
    pcCity(3)->SetCityTech(1, static_cast<ECityTech>(35));
    // Placed in the third slot, so the rule has to look past the first one. City 5 gets no
    // technology and stands for the case without a limit from the parameters.
    pcCity(4)->SetCityTech(2, static_cast<ECityTech>(35));
    pcCity(7)->SetCityTech(0, static_cast<ECityTech>(36));
    Rebuild();
    struct Case {
        int32_t newSortie, army, city, want;
    };
    const Case cases[] = {
        {0, 3, kNone, 100},    // 36 before 35
        {0, 4, kNone, 200},
        {0, 5, 3, 500'000},    // the army's city decides a new sortie
        {0, kNone, 3, 300},    // without an army city, the city decides
        {1, 3, kNone, 500'000},
        {1, 5, 3, 300},
        {1, 5, 4, 400},
        {1, 3, 5, 500'000},
        {1, 3, 7, 500'000},    // an unowned city's technology does not count
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.newSortie << " army " << c.army << " city " << c.city);
        // A city number of kNone becomes a null pointer, which is how the rule is told that there
        // is no such city.
        const CCity* army = c.army == kNone ? nullptr : pcCity(c.army);
        const CCity* city = c.city == kNone ? nullptr : pcCity(c.city);
        EXPECT_EQ(quorfunc::nCalcYobiheiMax(c.newSortie, army, city), c.want);
    }
}

// Abilities 0 to 3 have a sort key of their own; a number on either side of that range yields -1.
// The names are written as byte escapes, so the test does not depend on the encoding of this
// source.
TEST_F(OtherRulesTest, AbilitySortKeysAndNames) {
    struct Case {
        int32_t ability, key;
        const char* name;
    };
    const Case cases[] = {
        {0, PERSONSORT_TOUSOTSU, "\x93\x9d\x97\xa6"},
        {1, PERSONSORT_BURYOKU, "\x95\x90\x97\xcd"},
        {2, PERSONSORT_CHIRYOKU, "\x92\x6d\x97\xcd"},
        {3, PERSONSORT_SEIJI, "\x90\xad\x8e\xa1"},
        {4, -1, ""},
        {-1, -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        EXPECT_EQ(quorfunc::eGetPersonSort(static_cast<EParamPerson>(c.ability)), c.key);
        // Wrapping the name in a string compares the bytes; two plain pointers would be compared
        // by address.
        EXPECT_EQ(std::string(quorfunc::strGetNouryokuName(static_cast<EParamPerson>(c.ability))), c.name);
    }
}

// The stage list runs by stage and then by slot, skipping empty slots. The obtainable officers are
// those present with a number below 900 who appear in no stage, so 5, 8 and 899 drop out although
// their records exist.
TEST_F(OtherRulesTest, CampaignStageAndGettableOfficers) {
    auto join = [](int32_t stage, uint32_t slot, int32_t p) {
        g_GameData.cGetCampaignStageElement()->pGetRecord(static_cast<uint32_t>(stage))
            ->SetAt<SCampaignStageSaveData::kJoinPerson>(slot, p);
    };
    join(0, 0, 5);
    join(0, 4, 8);
    join(2, 1, 5);  // in two stages: listed twice
    join(29, 3, 899);
    EPerson stageList[quorfunc::kStageJoinPersonMax];
    int32_t count = -1;
    quorfunc::GetStageJoinPersonArray(stageList, count);
    EXPECT_EQ(V(stageList, stageList + count), (V{5, 8, 5, 899}));
    count = 77;
    // With no list to fill, the count keeps its old value; the obtainable-officer rule at the end
    // of this test sets it to 0 instead.
    quorfunc::GetStageJoinPersonArray(nullptr, count);
    EXPECT_EQ(count, 77);

    for (int32_t p : {1, 5, 8, 12, 13, 898, 899, 900, 1200}) {
        Person(p);
    }
    // Officer 12 is now a companion. With the last argument at 0 he is still listed, at 1 he is
    // left out.
    CCampaignDataManager::pcGetCampaignData(0)->SetNakama(static_cast<EPerson>(12), true);
    EPerson out[quorfunc::kGetablePersonMax];
    quorfunc::GetGetablePersonArray(out, count, 0);
    EXPECT_EQ(V(out, out + count), (V{1, 12, 13, 898}));  // 900 and above never
    quorfunc::GetGetablePersonArray(out, count, 1);
    EXPECT_EQ(V(out, out + count), (V{1, 13, 898}));
    count = 77;
    quorfunc::GetGetablePersonArray(nullptr, count, 1);
    EXPECT_EQ(count, 0);
}

// Does not use the realm fixture, so it opens its own campaign scope. Record 0 is the only one of
// the indexes tried that exists, and it keeps flags for officers 0 to 1299.
TEST(CampaignDataTest, CompanionFlagsOfRecordZero) {
    const CCampaignDataScope campaign;
    CCampaignData* data = CCampaignDataManager::pcGetCampaignData(0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(1), nullptr);
    EXPECT_EQ(CCampaignDataManager::pcGetCampaignData(-1), nullptr);
    struct Case {
        int32_t person;
        bool stored;
    };
    const Case cases[] = {{0, true}, {1299, true}, {1300, false}, {-1, false}, {1499, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.person);
        // Setting a flag outside the range is ignored, and reading it back gives false.
        data->SetNakama(static_cast<EPerson>(c.person), true);
        EXPECT_EQ(data->IsGetNakama(static_cast<EPerson>(c.person)), c.stored);
    }
    // Officer 1 was never set, so this shows that setting officer 0 does not spill over to its
    // neighbour.
    EXPECT_FALSE(data->IsGetNakama(static_cast<EPerson>(1)));
    data->SetNakama(static_cast<EPerson>(0), false);
    EXPECT_FALSE(data->IsGetNakama(static_cast<EPerson>(0)));
    // Officer 1299 is still set at this point, so the check below shows that emptying clears the
    // flags, and that the pointer obtained earlier still refers to the record.
    CCampaignDataScope::Empty();
    EXPECT_FALSE(data->IsGetNakama(static_cast<EPerson>(1299)));
}

}  // namespace
