// Tactics: lookups bounded by 255 and the loaded count, the scenario link against the capacity, the
// editor's comparisons (which bits count, numbers from the caller's record), copies, the arms a
// tactic serves, the ability changes and the two battle formulas.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "battle/field/unit_formation.h"
#include "content_fixture.h"
#include "game_data_fixture.h"
#include "gamedata/adjust_param.h"
#include "gamedata/heika.h"
#include "gamedata/scenario_file.h"
#include "gamedata/tactics.h"

namespace tactics_test {

namespace {

using S = STacticsSaveData;

// Fixture for the tactic tests. It binds the global tactics and arms tables and gives each test a
// freshly built parameter element, so a test sets just the parameters its formula reads.
class TacticsTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        gd_test::CGameDataTest::SetUp();
        // Parameters live in a global, so values left by an earlier test are cleared before
        // anything reads them.
        ResetParams();
        Table()->Bind();
        // The count of 255 makes tactics 0 to 254 available. Tests that need a shorter table lower
        // it themselves.
        Table()->SetLoadedCount(255);
        g_GameData.cGetHeikaElement()->Bind();
        // Arms 0 to 17 can be looked up. UsableArmsGoByTheArmsCategory relies on record 18 lying
        // just past this count.
        g_GameData.cGetHeikaElement()->SetLoadedCount(18);
    }
    // The parameter entries were given addresses inside m_anParam, which dies with the fixture, so
    // the element is rebuilt while that array still exists.
    void TearDown() override {
        ResetParams();
        gd_test::CGameDataTest::TearDown();
    }
    // Destroys and rebuilds the global in place: its address stays the same while every entry
    // returns to its constructed state.
    static void ResetParams() {
        std::destroy_at(&g_AdjustParamElement);
        std::construct_at(&g_AdjustParamElement);
    }
    // Parameter id reads value until the test ends.
    void SetParam(int32_t id, int32_t value) {
        // Initialize takes an address, so the value is kept in a member that outlives this call. A
        // pointer to the argument would dangle.
        m_anParam[id] = value;
        g_AdjustParamElement.pcGetAdjustParam(static_cast<EAdjustParam>(id))->Initialize(SAdjustParamInit{&m_anParam[id]});
    }

    static CTacticsElement* Table() { return g_GameData.cGetTacticsElement(); }
    // Reaches the raw record even past the loaded count, whereas Tactic() gives null there. Tests
    // use this to plant data that a lookup must refuse.
    static S* Record(uint32_t n) { return Table()->pGetRecord(n); }
    static CTactics* Tactic(uint32_t n) { return Table()->pcGetTactics(static_cast<ETactics>(n)); }

    // One slot for each parameter id, so several parameters can be set at once without sharing
    // storage.
    int32_t m_anParam[CAdjustParamElement::kParamNum] = {};
};

// A record whose every byte differs from zero, numbered n.
S FilledRecord(int32_t n) {
    S r;
    for (uint32_t i = 0; i < sizeof(S); ++i) {
        // The pattern would first give 0 at i = 210, beyond the 164 bytes of a record.
        r.aby[i] = static_cast<uint8_t>(0x5A ^ (i * 37));
    }
    // The number is set last because the pattern has just written over its bits: byte 0 and the
    // top bit of byte 1.
    r.Set<S::kNumber>(n);
    return r;
}

TEST_F(TacticsTest, LookupsStopAt255AndAtTheLoadedCount) {
    struct SCase {
        int32_t count;
        int32_t n;
        bool found;
    };
    // Two limits apply and the lower one wins. With 256 records loaded, tactic 254 is found but
    // 255 is not, although its record is there. With 10 loaded, 9 is the last one found.
    const SCase cases[] = {
        {256, 254, true}, {256, 255, false}, {255, 254, true}, {255, 255, false},
        {10, 9, true},    {10, 10, false},   {0, 0, false},    {256, -1, false},
    };
    for (const SCase& c : cases) {
        Table()->SetLoadedCount(c.count);
        const CTactics* t = Table()->pcGetTactics(static_cast<ETactics>(c.n));
        EXPECT_EQ(t != nullptr, c.found) << "count " << c.count << " tactic " << c.n;
        if (t != nullptr) {
            // A handle must stand over the record of its own index, not merely be non-null.
            EXPECT_EQ(t->pGetRecord(), Record(static_cast<uint32_t>(c.n)));
            EXPECT_EQ(t->eGetObjectKind(), OBJECT_KIND_TACTICS);
        }
    }
}

TEST_F(TacticsTest, SaveFileAndImageHoldTheLoadedRecordsOnly) {
    for (uint32_t n = 0; n < CTacticsElement::kCapacity; ++n) {
        // Each record is filled with its own index, so a single byte later tells which record it
        // came from.
        std::memset(Record(n)->aby, static_cast<int>(n), sizeof(S));
    }
    Table()->SetLoadedCount(5);
    EXPECT_EQ(Table()->uiGetSaveFileBytes(), 5u * 164u);
    // The four extra bytes are a guard. The first of them, at offset 820, must still hold 0xEE
    // after five records of 164 bytes are written.
    std::vector<uint8_t> image(5 * 164 + 4, 0xEE);
    ASSERT_EQ(Table()->SaveSaveDataToMemory(image.data()), 5u * 164u);
    EXPECT_EQ(image[5 * 164], 0xEE);
    // Clears one record more than the image holds. Record 4 must come back from the image, while
    // record 5 must stay zero.
    std::memset(Table()->pbyGetRecordBytes(), 0, 6 * 164);
    EXPECT_EQ(Table()->LoadSaveDataFromMemory(image.data()), 5u * 164u);
    EXPECT_EQ(Record(4)->aby[163], 4);
    EXPECT_EQ(Record(5)->aby[0], 0);  // past the count: not part of the block
}

// Which bits of the record the comparison looks at: every bit outside these ranges counts.
// Ranges are [first byte, last byte] with a mask per byte, as the record lays them out.
struct SIgnored {
    uint32_t first;
    uint32_t last;
    // Set bits are the ones passed over. A mask of 0x07 still lets the upper five bits of its byte
    // count.
    uint8_t mask;
};
// Words are stored high byte first, so the low 11 bits of a range are the low three bits of one
// byte and the whole of the next. Bytes missing from the table, such as 0, 95 and 132, count in
// full.
constexpr SIgnored kIgnoredBits[] = {
    {1, 1, 0x7F},     // reserved below the number
    {2, 75, 0xFF},    // name, reading, explanation
    {76, 76, 0xFF},   // reserved
    {79, 79, 0xFF},   // reserved
    {82, 82, 0x07},   // the low 11 bits of range Y
    {83, 83, 0xFF},
    {86, 86, 0x07},   // the low 11 bits of range X
    {87, 87, 0xFF},
    {91, 91, 0x07},   // below the leadership change
    {103, 103, 0xFF}, // reserved
    {106, 106, 0x0F}, // the low 12 bits of the time word
    {107, 107, 0xFF},
    {111, 111, 0x03}, // the two low bits of the word +108
    {112, 131, 0xFF}, // effect reach
    {133, 133, 0x07}, // below the effect kind
    {134, 163, 0xFF}, // the rest of that word, the usable words and the reserved bytes
};

bool IsIgnoredBit(uint32_t byte, uint8_t bit) {
    for (const SIgnored& r : kIgnoredBits) {
        // The range is inclusive at both ends, and bit has a single bit set, so a non-zero AND
        // means that very bit is ignored.
        if (byte >= r.first && byte <= r.last && (r.mask & bit) != 0) {
            return true;
        }
    }
    return false;
}

TEST_F(TacticsTest, ComparisonCountsTheBattleValuesOnly) {
    const S a = FilledRecord(12);
    for (uint32_t byte = 0; byte < sizeof(S); ++byte) {
        for (uint32_t b = 0; b < 8; ++b) {
            const uint8_t bit = static_cast<uint8_t>(1u << b);
            S other = a;
            // Each of the 1,312 bits of a record is flipped alone in a fresh copy. The check
            // therefore catches a bit wrongly ignored as well as one wrongly compared.
            other.aby[byte] ^= bit;
            EXPECT_EQ(CTactics::IsEqualSaveData(&a, &other), IsIgnoredBit(byte, bit))
                << "byte " << byte << " bit " << b;
        }
    }
}

TEST_F(TacticsTest, ComparisonWithNullAndUnboundHandles) {
    const S a = FilledRecord(3);
    S b = a;
    // Byte 132 is not in the ignored table, so b really differs from a, and the null cases below
    // cannot pass merely because the records match.
    b.aby[132] ^= 0x80;  // the continue byte
    EXPECT_TRUE(CTactics::IsEqualSaveData(nullptr, &a));
    EXPECT_TRUE(CTactics::IsEqualSaveData(&a, nullptr));
    EXPECT_FALSE(CTactics::IsEqualSaveData(&a, &b));

    *Record(3) = a;
    EXPECT_TRUE(Tactic(3)->IsEqualSaveData(&a));
    EXPECT_FALSE(Tactic(3)->IsEqualSaveData(&b));
    EXPECT_TRUE(Tactic(3)->IsEqualSaveData(nullptr));

    const CTactics unbound;
    // A handle without a record answers false even for a null argument, while a bound handle
    // treats null as equal. The missing record therefore takes precedence over the null argument.
    EXPECT_FALSE(unbound.IsEqualSaveData(&a));
    EXPECT_FALSE(unbound.IsEqualSaveData(nullptr));
    EXPECT_FALSE(unbound.IsEqualBackupData());
}

// The number that picks the table record comes from the caller's record: any 9-bit value.
TEST_F(TacticsTest, BackupComparisonOnlyForLoadedNumbers) {
    // All 256 records are filled below although just 10 count as loaded. Numbers 10, 254 and 255
    // have a matching record in the table, so only the count can make them unequal.
    Table()->SetLoadedCount(10);
    for (uint32_t n = 0; n < CTacticsElement::kCapacity; ++n) {
        *Record(n) = FilledRecord(static_cast<int32_t>(n));
    }
    struct SCase {
        int32_t number;
        bool equal;
    };
    const SCase cases[] = {{0, true}, {9, true}, {10, false}, {254, false}, {255, false}, {-1, false}, {-256, false}};
    for (const SCase& c : cases) {
        const S s = FilledRecord(c.number);
        EXPECT_EQ(Table()->IsEqualBackupData(&s), c.equal) << "number " << c.number;
    }
    // Null is unequal here, unlike in IsEqualSaveData, because without a record there is no number
    // to look up.
    EXPECT_FALSE(Table()->IsEqualBackupData(nullptr));

    S changed = FilledRecord(4);
    // Number 4 is loaded, so the lookup succeeds and the false result comes from the changed byte.
    changed.aby[95] ^= 1;  // offence change
    EXPECT_FALSE(Table()->IsEqualBackupData(&changed));
}

// The editor's handles stand over its own copies and compare them with the game's tactic.
TEST_F(TacticsTest, EditedCopiesAreComparedWithTheGamesTactic) {
    *Record(6) = FilledRecord(6);
    S edited;
    Tactic(6)->CopySaveData(edited);
    // memcmp is used because a copy must carry all 164 bytes, including those IsEqualSaveData
    // passes over.
    EXPECT_EQ(std::memcmp(&edited, Record(6), sizeof(S)), 0);

    CTactics handle;
    // The handle keeps pointing at edited, so the later changes to cost and number show through it
    // without another Initialize. edited must outlive the handle.
    handle.Initialize(STacticsInit{&edited});
    EXPECT_TRUE(handle.IsEqualBackupData());
    edited.Set<S::kCost>(-5);
    EXPECT_FALSE(handle.IsEqualBackupData());
    edited.Set<S::kNumber>(-1);  // no loaded tactic of that number
    EXPECT_FALSE(handle.IsEqualBackupData());

    Tactic(6)->OverWriteSaveData(edited);
    EXPECT_EQ(std::memcmp(&edited, Record(6), sizeof(S)), 0);

    // Without a record nothing moves.
    const CTactics unbound;
    S untouched = FilledRecord(1);
    // The snapshot shows that neither call on an unbound handle writes to the caller's record.
    const S before = untouched;
    unbound.CopySaveData(untouched);
    CTactics unbound2;
    unbound2.OverWriteSaveData(untouched);
    EXPECT_EQ(std::memcmp(&untouched, &before, sizeof(S)), 0);
}

TEST_F(TacticsTest, UsableArmsGoByTheArmsCategory) {
    S* r = Record(0);
    // The three entries hold different values, one of them zero and one negative, so a result
    // identifies its entry and shows that the stored number is returned rather than reduced to 0
    // or 1.
    r->SetAt<S::kEquipHeika>(0, 11);
    r->SetAt<S::kEquipHeika>(1, 0);
    r->SetAt<S::kEquipHeika>(2, -7);
    struct SCase {
        int32_t arms;
        int32_t category;
        int32_t usable;
    };
    // The category picks the entry: 2 gives -7. Categories outside 0 to 2, negative ones included,
    // must give 0 and not read beside the three entries.
    const SCase cases[] = {
        {0, 0, 11}, {1, 1, 0}, {2, 2, -7}, {3, 3, 0}, {4, -1, 0}, {5, 63, 0}, {6, -64, 0},
    };
    CHeikaElement* arms = g_GameData.cGetHeikaElement();
    for (const SCase& c : cases) {
        arms->pGetRecord(static_cast<uint32_t>(c.arms))->Set<SHeikaSaveData::kEquipType>(c.category);
        EXPECT_EQ(Tactic(0)->IsGetEquipHeika(static_cast<EHeika>(c.arms)), c.usable) << "category " << c.category;
    }
    // Arms that cannot be looked up serve no tactic.
    arms->pGetRecord(18)->Set<SHeikaSaveData::kEquipType>(0);
    // Record 18 has category 0, which would give 11 if the lookup ignored the loaded count of 18.
    EXPECT_EQ(Tactic(0)->IsGetEquipHeika(static_cast<EHeika>(18)), 0);
    EXPECT_EQ(Tactic(0)->IsGetEquipHeika(static_cast<EHeika>(-1)), 0);
    arms->SetLoadedCount(1);
    EXPECT_EQ(Tactic(0)->IsGetEquipHeika(static_cast<EHeika>(1)), 0);
    // Arms 0 still has category 0 from the loop and lies inside the reduced count, so it keeps
    // giving 11.
    EXPECT_EQ(Tactic(0)->IsGetEquipHeika(static_cast<EHeika>(0)), 11);
}

TEST_F(TacticsTest, EffectReachEntries) {
    S* r = Record(0);
    for (uint32_t i = 0; i < 5; ++i) {
        r->SetAt<S::kEffectHeika>(i, static_cast<int32_t>(i * 10 + 1));
    }
    // Makes the word behind the five entries non-zero, so an index of 5 that read on would not
    // give the expected 0.
    r->Set<S::kContinue>(0xFF);  // the word after the entries
    for (uint32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Tactic(0)->IsGetEffectHeika(i), static_cast<int32_t>(i * 10 + 1));
    }
    EXPECT_EQ(Tactic(0)->IsGetEffectHeika(5), 0);
    EXPECT_EQ(Tactic(0)->IsGetEffectHeika(0xFFFFFFFFu), 0);
}

TEST_F(TacticsTest, AbilityChangesAreTheSignedFields) {
    S* r = Record(0);
    for (uint32_t i = 92; i <= 101; ++i) {
        // Ten neighbouring signed bytes get ten different values, so a getter that reads the wrong
        // byte gives a wrong number.
        r->aby[i] = static_cast<uint8_t>(0xF0 + (i - 92));  // -16 .. -7
    }
    // The leadership change is eight bits across two bytes. -100 is 0x9C: its top three bits, 100,
    // end byte 90 and the other five, 11100, begin byte 91. The surrounding bits are set next to
    // show that they do not leak in.
    r->Set<S::kTousotsu>(-100);
    r->aby[91] |= 0x07;   // neighbours of the leadership field
    r->aby[90] |= 0xF8;
    const CTactics* t = Tactic(0);
    CUnitFormation u;
    CUnitFormation v;
    EXPECT_EQ(t->nGetTousotsu(&u, &v), -100);
    EXPECT_EQ(t->nGetBuryoku(&u, &v), -16);
    EXPECT_EQ(t->nGetIntelligence(&u, &v), -15);
    EXPECT_EQ(t->nGetTotalPower(&u, &v), -14);
    EXPECT_EQ(t->nGetOffence(&u, &v), -13);
    EXPECT_EQ(t->nGetProtection(&u, &v), -12);
    EXPECT_EQ(t->nGetMobilePower(&u, &v), -11);
    EXPECT_EQ(t->nGetHakaiPower(&u, &v), -10);
    EXPECT_EQ(t->nGetRange(&u, &v), -9);
    EXPECT_EQ(t->nGetView(&u, &v), -8);
    EXPECT_EQ(t->nGetKougekiSokudo(&u, &v), -7);
    const CTactics unbound;
    EXPECT_EQ(unbound.nGetOffence(&u, &v), 0);
}

struct SUnit {
    // Equal sides make two units allies and different sides make them enemies, which selects the
    // branch in both formulas.
    int32_t side;
    int32_t buryoku;
    int32_t chiryoku;
    // Matters to the damage formula only; the duration cases leave it at 0.
    int32_t soldiers;
};

CUnitFormation MakeUnit(const SUnit& s) {
    CUnitFormation u;
    u.SetBattleSide(static_cast<EBTL_SIDE>(s.side));
    u.SetBuryoku(s.buryoku);
    u.SetChiryoku(s.chiryoku);
    u.SetSortieHeiryoku(s.soldiers);
    return u;
}

// Allies get the time plus ability squared times coefficient / 200, with the ability chosen by the
// damage type. Enemies compare intelligence: a cleverer caster adds D times the coefficient, a
// cleverer target takes off 100 for each point of its lead, and the result is held to parameter
// 245.
TEST_F(TacticsTest, DurationCounter) {
    // This floor binds enemies only: the allied cases below with times of 100 and 500 stay under
    // 1,000, and a time of 0 stays 0 even between enemies.
    SetParam(245, 1'000);
    struct SCase {
        const char* what;
        int32_t time;
        int32_t coefficient;
        int32_t damageType;
        SUnit u;
        SUnit v;
        int32_t expected;
    };
    // Divisions truncate before the next step. For the cleverer caster 13,500 / 400 is 33, which
    // times 10 adds 330, where multiplying first would add 337.
    const SCase cases[] = {
        {"no time, whatever the coefficient", 0, 500, 0, {0, 90, 90, 0}, {1, 10, 10, 0}, 0},
        {"allies, war ability", 3'000, 7, 0, {0, 80, 20, 0}, {0, 1, 1, 0}, 3'000 + 80 * 80 * 7 / 200},
        {"allies, intelligence", 3'000, 7, 1, {0, 80, 30, 0}, {0, 1, 1, 0}, 3'000 + 30 * 30 * 7 / 200},
        {"allies, neither", 3'000, 7, 2, {0, 80, 30, 0}, {0, 1, 1, 0}, 3'000},
        {"allies, negative ability counts 0", 3'000, 7, 0, {0, -50, 30, 0}, {0, 1, 1, 0}, 3'000},
        {"allies, truncation", 100, 1, 0, {1, 14, 0, 0}, {1, 0, 0, 0}, 100 + 196 / 200},
        // a = 200 - 90 = 110, b = 200 - 40 = 160: D = (25600 - 12100) / 400 = 33; E = 0 (u leads).
        {"enemies, cleverer caster", 2'000, 10, 0, {0, 0, 90, 0}, {1, 0, 40, 0}, 2'000 + 33 * 10},
        // a = 160, b = 110: D < 0 counts 0; E = 40 - 90 = -50.
        {"enemies, cleverer target", 8'000, 10, 0, {0, 0, 40, 0}, {1, 0, 90, 0}, 8'000 - 5'000},
        {"enemies, held to parameter 245", 2'000, 10, 0, {0, 0, 40, 0}, {1, 0, 90, 0}, 1'000},
        // Negative intelligence counts 0: a = 200, b = 150: D = (22500 - 40000) / 400 < 0; E = -50.
        {"enemies, negative intelligence", 9'000, 3, 1, {0, 0, -20, 0}, {1, 0, 50, 0}, 9'000 - 5'000},
        {"enemies, damage type does not matter", 2'000, 10, 3, {0, 0, 90, 0}, {1, 0, 40, 0}, 2'330},
        {"side 2 meets side 2 as allies", 500, 2, 0, {2, 10, 0, 0}, {2, 0, 0, 0}, 500 + 1},
    };
    for (const SCase& c : cases) {
        S* r = Record(1);
        r->Set<S::kTime>(c.time);
        r->Set<S::kCoefficient>(c.coefficient);
        r->Set<S::kDamageType>(c.damageType);
        const CUnitFormation u = MakeUnit(c.u);
        const CUnitFormation v = MakeUnit(c.v);
        EXPECT_EQ(Tactic(1)->nGetCounter(&u, &v), c.expected) << c.what;
    }
    SetParam(245, 0);
    const CUnitFormation u = MakeUnit({0, 0, 0, 0});
    const CUnitFormation v = MakeUnit({1, 0, 100, 0});
    // The target leads by 100, so 1,000 - 10,000 = -9,000 is raised to the floor of 0.
    Record(1)->Set<S::kTime>(1'000);
    EXPECT_EQ(Tactic(1)->nGetCounter(&u, &v), 0) << "the floor is the parameter, even at 0";
    EXPECT_EQ(Tactic(1)->nGetCounter(nullptr, &v), 0);
}

// The damage is built from the lead d in the chosen ability. Base plus five times d, with d capped
// at 40, is multiplied by the soldier steps and halved, then multiplied by the tactic's factor and
// the ground value and divided by 100. Bonus and lead extras follow, and the result is at least 1.
TEST_F(TacticsTest, SoldierDamage) {
    struct SParams {
        // The sum of this and five times the lead is kept at 1 or more, so a weak caster cannot
        // turn the product negative by that route.
        int32_t base;      // 231
        // Soldiers per step; the quotient is held to 1 to 15. So 999 soldiers at 1,000 per step
        // still count as one step.
        int32_t step;      // 232
        int32_t bonus;     // 233
        // Replaces the usual 10 when the target stands on restricted ground, so 15 raises that
        // part of the damage by half.
        int32_t ground;    // 227
        // Added for each point of lead above 40, the point where the lead stops raising the main
        // term.
        int32_t perLead;   // 1463
    };
    struct SCase {
        const char* what;
        SParams p;
        int32_t factor;
        int32_t damageType;
        SUnit u;
        SUnit v;
        bool restricted;
        int32_t expected;
    };
    const SParams p{20, 1'000, 3, 15, 4};
    // Expected values follow the formula's order of division. For intelligence, 45 * 5 / 2 is 112,
    // then 112 * 8 * 10 / 100 is 89, and the bonus makes 92.
    const SCase cases[] = {
        // d = 60 - 50 = 10: c = 50, h = (20 + 50) * 5 / 2 = 175; 175 * 8 * 10 / 100 + 3.
        {"enemies, war ability, caster's soldiers", p, 8, 0, {0, 60, 0, 5'000}, {1, 50, 0, 9'000}, false, 143},
        {"restricted ground under the target", p, 8, 0, {0, 60, 0, 5'000}, {1, 50, 0, 9'000}, true, 175 * 8 * 15 / 100 + 3},
        // Allies: b = 0, the target's soldiers: d = 60, c = 200, e = 20; n = 9.
        {"allies, target's soldiers", p, 8, 0, {0, 60, 0, 5'000}, {0, 50, 0, 9'000}, false,
         (20 + 200) * 9 / 2 * 8 * 10 / 100 + 3 + 20 * 4},
        {"intelligence", p, 8, 1, {0, 0, 45, 5'000}, {1, 99, 40, 0}, false, (20 + 25) * 5 / 2 * 8 * 10 / 100 + 3},
        {"neither ability", p, 8, 2, {0, 99, 99, 5'000}, {1, 0, 0, 0}, false, 20 * 5 / 2 * 8 * 10 / 100 + 3},
        {"negative abilities count 0", p, 8, 0, {0, -30, 0, 5'000}, {1, -90, 0, 0}, false,
         20 * 5 / 2 * 8 * 10 / 100 + 3},
        // d = -30: c = -150, held to 1 - 20 = -19; h = 1 * 5 / 2 = 2.
        {"big deficit held to 1 - B", p, 8, 0, {0, 0, 0, 5'000}, {1, 30, 0, 0}, false, 2 * 8 * 10 / 100 + 3},
        {"lead of 41 adds one parameter 1463", p, 0, 0, {0, 41, 0, 5'000}, {1, 0, 0, 0}, false, 3 + 4},
        {"lead of 70 adds thirty", p, 0, 0, {0, 70, 0, 5'000}, {1, 0, 0, 0}, false, 3 + 30 * 4},
        {"soldier steps at least 1", p, 10, 0, {0, 0, 0, 999}, {1, 0, 0, 0}, false, 20 * 1 / 2 * 10 * 10 / 100 + 3},
        {"soldier steps at most 15", p, 10, 0, {0, 0, 0, 99'999}, {1, 0, 0, 0}, false,
         20 * 15 / 2 * 10 * 10 / 100 + 3},
        {"step parameter 0 divides by 1", {20, 0, 3, 15, 4}, 10, 0, {0, 0, 0, 7}, {1, 0, 0, 0}, false,
         20 * 7 / 2 * 10 * 10 / 100 + 3},
        {"never below 1", {0, 1'000, 0, 15, 0}, -50, 0, {0, 0, 0, 5'000}, {1, 90, 0, 0}, false, 1},
        {"missing parameters", {0, 0, 0, 0, 0}, 10, 0, {0, 0, 0, 3}, {1, 0, 0, 0}, true, 1},
    };
    SBtlPathNode restrictedNode;
    // Flag 0x4000 alone decides. This node has it among others, and the plain node below has every
    // bit except it, so a test of any other bit would fail.
    restrictedNode.uiFlags = 0x4000 | 0x1;
    SBtlPathNode plainNode;
    plainNode.uiFlags = ~0x4000u;
    for (const SCase& c : cases) {
        SetParam(231, c.p.base);
        SetParam(232, c.p.step);
        SetParam(233, c.p.bonus);
        SetParam(227, c.p.ground);
        SetParam(1463, c.p.perLead);
        S* r = Record(2);
        r->Set<S::kHeiryoku>(c.factor);
        r->Set<S::kDamageType>(c.damageType);
        const CUnitFormation u = MakeUnit(c.u);
        CUnitFormation v = MakeUnit(c.v);
        // The node goes to the target, v. The caster has none in these cases.
        v.SetCommanderBtlPathNode(c.restricted ? &restrictedNode : &plainNode);
        EXPECT_EQ(Tactic(2)->nGetHeiryoku(&u, &v), c.expected) << c.what;
    }
    // The caster's own node does not matter; no node under the target reads as plain ground.
    SetParam(231, p.base);
    SetParam(232, p.step);
    SetParam(233, p.bonus);
    // A ground value of 40 makes a mistake plain: reading the caster's node would give 175 * 8 *
    // 40 / 100 + 3 = 563 and not 143.
    SetParam(227, 40);
    SetParam(1463, p.perLead);
    CUnitFormation u = MakeUnit({0, 60, 0, 5'000});
    u.SetCommanderBtlPathNode(&restrictedNode);
    const CUnitFormation v = MakeUnit({1, 50, 0, 9'000});
    Record(2)->Set<S::kHeiryoku>(8);
    Record(2)->Set<S::kDamageType>(0);
    EXPECT_EQ(Tactic(2)->nGetHeiryoku(&u, &v), 143);
}

TEST_F(TacticsTest, TextsWithoutTerminatorStopAtTheirField) {
    // No byte of the record is zero, so only the field widths can end the texts. The lengths 11,
    // 15 and 48 add up to 74, the size of bytes 2 to 75.
    std::memset(Record(0)->aby, 'B', sizeof(S));
    EXPECT_EQ(std::string(Tactic(0)->strGetName()), std::string(11, 'B'));
    EXPECT_EQ(std::string(Tactic(0)->strGetRuby()), std::string(15, 'B'));
    EXPECT_EQ(std::string(Tactic(0)->strGetExplanation()), std::string(48, 'B'));
    const CTactics unbound;
    // An unbound handle gives an empty text, not null, so callers can print it without a check.
    EXPECT_STREQ(unbound.strGetName(), "");
}

// The scenario link: its size sets the count; a link longer than the 256 records fills the table and
// counts 256.
class TacticsScenarioTest : public scn_test::ContentFixture {};

TEST_F(TacticsScenarioTest, LinkSizeSetsTheCountAndAnOversizedLinkFillsTheTable) {
    struct SCase {
        uint32_t bytes;
        bool loaded;
        int32_t count;
    };
    // The third size leaves an incomplete record behind the 256th and the last is twice the table.
    // Both still load and are cut to the 256 records that fit.
    const SCase cases[] = {
        {255 * 164, true, 255},
        {256 * 164, true, 256},
        {256 * 164 + 163, true, 256},
        {512 * 164, true, 256},
    };
    for (const SCase& c : cases) {
        content_builder::CScenarioBuilder builder(0);
        builder.SetLink(DATA_KIND_TACTICS, content_builder::Bytes(c.bytes, 0x21));
        WriteScenario(0, builder);

        CTacticsElement& table = *g_GameData.cGetTacticsElement();
        // Marks the whole table with a byte that differs from the link's 0x21, so the last byte of
        // record 255 shows whether the link reached it. With 255 records it must keep 0xCD.
        std::memset(table.pbyGetRecordBytes(), 0xCD, CTacticsElement::kArrayBytes);
        // Seven matches no expected count, so the count checked below must come from the load.
        table.SetLoadedCount(7);
        CScenarioFile file;
        ASSERT_TRUE(file.bOpen(static_cast<EScenario>(0), 0));
        EXPECT_EQ(table.LoadScenario(file), c.loaded) << c.bytes << " bytes";
        EXPECT_TRUE(file.Close());
        // Runs after the load and before the checks, so the count and the records must survive it.
        table.Initialize();
        EXPECT_EQ(table.nGetLoadedCount(), c.count) << c.bytes << " bytes";
        EXPECT_EQ(table.pGetRecord(255)->aby[163], c.count == 256 ? 0x21 : 0xCD) << c.bytes << " bytes";
        EXPECT_EQ(table.pcGetTactics(static_cast<ETactics>(254)) != nullptr, c.loaded);
        // Even with all 256 records loaded, the last one cannot be reached through a lookup.
        EXPECT_EQ(table.pcGetTactics(static_cast<ETactics>(255)), nullptr);
    }
}

}  // namespace

}  // namespace tactics_test
