// The officer record's accessors: bounds of the array getters and setters, clamping with -1 kept,
// fields sharing words, names read within their widths, the edition defaults and the clearing of a
// made slot.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game_data_fixture.h"

namespace person_record_test {

namespace {

using gd_test::CGameDataTest;
using S = SPersonSaveData;

// A bound handle over a record of its own, every byte set to fill.
struct SLoosePerson {
    // The handle works on this record in place, so a test may write bytes here and read them
    // through the handle. A copied struct would have a handle that still points at the first one's
    // record.
    SPersonSaveData record;
    CPerson person;
    // The fill decides what untouched fields read as: 0 by default, while 0xFF makes every signed
    // field -1.
    explicit SLoosePerson(uint8_t fill = 0) {
        std::memset(record.aby, fill, sizeof(record.aby));
        person.Initialize(SPersonInit{&record});
    }
};

// Copies the bytes out, so a snapshot taken before a call stays as it was and whole records can be
// compared.
std::vector<uint8_t> Bytes(const SPersonSaveData& r) { return std::vector<uint8_t>(r.aby, r.aby + sizeof(r.aby)); }

// Past the bound the getters give 0 and not -1. Since 0 is also a valid officer number, a caller
// cannot tell the two apart and has to keep the index in range himself.
TEST(PersonRecordTest, ArrayGettersPastTheBoundGiveZero) {
    SLoosePerson p(0xFF);  // every field -1
    EXPECT_EQ(p.person.eGetMatePerson(2), -1);
    EXPECT_EQ(p.person.eGetMatePerson(3), 0);
    EXPECT_EQ(p.person.eGetFavorites(4), -1);
    EXPECT_EQ(p.person.eGetFavorites(5), 0);
    EXPECT_EQ(p.person.eGetHates(5), 0);
    EXPECT_EQ(p.person.eGetHisaku(5), 0);
    // The largest index is included because scaling it to a byte offset before the bound check
    // could wrap round to a valid place.
    EXPECT_EQ(p.person.eGetHisaku(0xFFFFFFFFu), 0);
}

TEST(PersonRecordTest, ArraySettersClampKeepNoneAndIgnoreIndicesPastTheBound) {
    // The getters and setters have different enum types, so each row wraps them in lambdas without
    // captures, which convert to plain function pointers over int32_t.
    struct SCase {
        const char* pszLabel;
        void (*pfnSet)(CPerson&, uint32_t, int32_t);
        int32_t (*pfnGet)(const CPerson&, uint32_t);
        uint32_t uiCount;
        int32_t nMax;
    };
    const SCase cases[] = {
        {"mate", [](CPerson& p, uint32_t i, int32_t v) { p.SetMatePerson(i, static_cast<EPerson>(v)); },
         [](const CPerson& p, uint32_t i) -> int32_t { return p.eGetMatePerson(i); }, 3, 1499},
        {"favorite", [](CPerson& p, uint32_t i, int32_t v) { p.SetFavorites(i, static_cast<EPerson>(v)); },
         [](const CPerson& p, uint32_t i) -> int32_t { return p.eGetFavorites(i); }, 5, 1499},
        {"hate", [](CPerson& p, uint32_t i, int32_t v) { p.SetHates(i, static_cast<EPerson>(v)); },
         [](const CPerson& p, uint32_t i) -> int32_t { return p.eGetHates(i); }, 5, 1499},
        {"plan", [](CPerson& p, uint32_t i, int32_t v) { p.SetHisaku(i, static_cast<EHisaku>(v)); },
         [](const CPerson& p, uint32_t i) -> int32_t { return p.eGetHisaku(i); }, 5, 59},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        SLoosePerson p;
        // The last valid slot is used, so the values also show that the bound is not one too
        // small.
        const uint32_t last = c.uiCount - 1;
        const struct {
            int32_t nIn;
            int32_t nOut;
        } values[] = {{-1, -1}, {-2, 0}, {-1000, 0}, {0, 0}, {7, 7}, {c.nMax, c.nMax}, {c.nMax + 1, c.nMax}, {100000, c.nMax}};
        for (const auto& v : values) {
            // Only -1 is kept as none. Anything lower becomes 0, and anything above the limit
            // becomes the limit: for officers -2 gives 0 and 1500 gives 1499.
            c.pfnSet(p.person, last, v.nIn);
            EXPECT_EQ(c.pfnGet(p.person, last), v.nOut) << v.nIn;
        }
        // Past the bound nothing at all changes.
        const std::vector<uint8_t> before = Bytes(p.record);
        // The first index past the end and the largest possible one. The whole record is compared,
        // because a write here could land in a neighbouring field.
        c.pfnSet(p.person, c.uiCount, 5);
        c.pfnSet(p.person, 0xFFFFFFFFu, 5);
        EXPECT_EQ(Bytes(p.record), before);
    }
}

// These fields have no value for none, so -1 is clamped to 0 like any other negative number. The
// growth values stop at 120, the loyalty and the refusal counter at 255.
TEST(PersonRecordTest, ScalarSettersClampIntoTheirFieldsOnly) {
    struct SCase {
        const char* pszLabel;
        void (*pfnSet)(CPerson&, int32_t);
        int32_t (*pfnGet)(const CPerson&);
        int32_t nMax;
    };
    const SCase cases[] = {
        {"loyalty", [](CPerson& p, int32_t v) { p.SetChuusei(v); }, [](const CPerson& p) { return p.nGetChuuseiBase(); }, 255},
        {"refusal", [](CPerson& p, int32_t v) { p.SetRefusalForceCounter(v); },
         [](const CPerson& p) { return p.nGetRefusalForceCounter(); }, 255},
        {"tousotsu", [](CPerson& p, int32_t v) { p.SetTousotsuGrow(v); }, [](const CPerson& p) { return p.nGetTousotsuGrow(); }, 120},
        {"buryoku", [](CPerson& p, int32_t v) { p.SetBuryokuGrow(v); }, [](const CPerson& p) { return p.nGetBuryokuGrow(); }, 120},
        {"chiryoku", [](CPerson& p, int32_t v) { p.SetChiryokuGrow(v); }, [](const CPerson& p) { return p.nGetChiryokuGrow(); }, 120},
        {"seiji", [](CPerson& p, int32_t v) { p.SetSeijiGrow(v); }, [](const CPerson& p) { return p.nGetSeijiGrow(); }, 120},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.pszLabel);
        // Both fills are needed: over zeros a stray set bit shows, over ones a stray cleared bit.
        for (const uint8_t fill : {uint8_t{0}, uint8_t{0xFF}}) {
            SLoosePerson p(fill);
            const std::vector<uint8_t> before = Bytes(p.record);
            for (const int32_t v : {-1, 0, 1, c.nMax, c.nMax + 1, 255, 256, 1 << 20}) {
                // For a field with limit 120, the inputs 121, 255, 256 and 1 << 20 all read back
                // as 120, so a large number is cut to the limit and not to its low bits.
                c.pfnSet(p.person, v);
                EXPECT_EQ(c.pfnGet(p.person), v < 0 ? 0 : (v > c.nMax ? c.nMax : v)) << v;
            }
            // Only the field's own bits differ from the filled record.
            c.pfnSet(p.person, fill == 0 ? 0 : c.nMax);
            const std::vector<uint8_t> after = Bytes(p.record);
            uint32_t changed = 0;
            for (uint32_t i = 0; i < after.size(); ++i) {
                changed += after[i] != before[i] ? 1u : 0u;
            }
            // Two bytes are allowed because a narrow field may lie across a byte boundary. Any
            // third changed byte would belong to another field.
            EXPECT_LE(changed, 2u);
        }
    }
}

// Each setter adds the base of its kind to the argument and then clamps the sum to 0..2304,
// keeping a sum of -1. So unit -1 does not store none but 255, unit -257 gives -1, and unit -300
// gives -44 and so 0.
TEST(PersonRecordTest, LocationSettersKeepOnlyACodeOfMinusOne) {
    struct SCase {
        int32_t nKind;  // 0 city, 1 unit, 2 army, 3 foreign city, 4 foreign army
        int32_t nArg;
        int32_t nCode;
    };
    const SCase cases[] = {
        {0, 12, 12},       {0, -1, -1},       {0, -5, 0},         {0, 5000, 2304},
        {1, 0, 256},       {1, 1299, 1555},   {1, -1, 255},       {1, -257, -1},
        {1, -300, 0},      {1, 5000, 2304},   {2, 41, 2089},      {2, -1, 2047},
        {2, -2049, -1},    {3, 5, 69},        {3, -1, 63},        {3, -65, -1},
        {4, 5, 2105},      {4, -1, 2099},     {4, 300, 2304},
    };
    // With all bits set, the fields next to the location read as ones, and a setter that clears
    // too much is seen at once.
    for (const SCase& c : cases) {
        SLoosePerson p(0xFF);
        switch (c.nKind) {
            // A city has base 0, so this is the one setter where passing -1 really stores none.
            // The other kinds would need the negative of their base less one.
            case 0: p.person.SetLocationCity(static_cast<ECity>(c.nArg)); break;
            case 1: p.person.SetLocationActionUnit(static_cast<EActionUnit>(c.nArg)); break;
            case 2: p.person.SetLocationGunzei(static_cast<EGunzei>(c.nArg)); break;
            case 3: p.person.SetLocationForeignerCity(static_cast<EForeignerCity>(c.nArg)); break;
            default: p.person.SetLocationForeignerGunzei(static_cast<EForeignerGunzei>(c.nArg)); break;
        }
        EXPECT_EQ(p.person.eGetLocation(), c.nCode) << c.nKind << " " << c.nArg;
        // The neighbours in the word keep their bits: district above, bits 1..0 below.
        EXPECT_EQ(p.record.nGet<S::kDistrict>(), -1);
        // Byte 231 is the last of the word at +228, and its two lowest bits lie below the
        // location.
        EXPECT_EQ(p.record.aby[231] & 0x03, 0x03);
    }
}

TEST(PersonRecordTest, FieldsSharingWordsSitAtTheirBits) {
    SLoosePerson p;
    // Sex is bits 7..6 of the word at +52: the top of byte +55.
    p.record.aby[55] = 0x40;
    // 0x40 is binary 01 in the top two bits, which reads as 1. The following 0x3F sets every bit
    // except those two, so the sex must read 0 whatever the rest of the byte holds.
    EXPECT_EQ(p.person.nGetSex(), 1);
    EXPECT_FALSE(p.person.IsMale());
    p.record.aby[55] = 0x3F;
    EXPECT_EQ(p.person.nGetSex(), 0);
    EXPECT_TRUE(p.person.IsMale());

    // Status is bits 20..17 of +152; rank above, affinity below.
    std::memset(p.record.aby + 152, 0, 4);
    // Byte 153 holds bits 23 to 16 of the word, so 0x0A sets bits 19 and 17. Within the field
    // 20..17 these are worth 4 and 1, which makes 5.
    p.record.aby[153] = 0x0A;  // bits 19 and 17: status 5
    EXPECT_EQ(p.person.eGetMibun(), 5);
    EXPECT_TRUE(p.person.IsShibou());
    // The fields on both sides still read 0, so the status takes no bit from the rank or the
    // affinity.
    EXPECT_EQ(p.person.eGetRank(), 0);
    EXPECT_EQ(p.person.nGetAffinity(), 0);

    // Troop arm is the byte +68, the tactic bits 23..15 of the same word.
    std::memset(p.record.aby + 68, 0, 4);
    // The arm is a signed byte: 0xFE reads as -2, not 254.
    p.record.aby[68] = 0xFE;
    p.record.aby[69] = 0x00;
    // The tactic runs on from byte 69 into the top bit of byte 70. That bit is its lowest, so 0x80
    // alone gives 1.
    p.record.aby[70] = 0x80;  // bit 15 only
    EXPECT_EQ(p.person.eGetHeika(), -2);
    EXPECT_EQ(p.person.eGetTactics(), 1);
}

TEST(PersonRecordTest, ValidWhenEitherNameHasAFirstByte) {
    const struct {
        uint8_t bySei;
        uint8_t byMei;
        bool bValid;
    } cases[] = {{0, 0, false}, {0x82, 0, true}, {0, 0x41, true}, {1, 1, true}};
    for (const auto& c : cases) {
        SLoosePerson p;
        // The name parts start at +7 and +2, and a single non-zero first byte in either of them
        // makes the record valid.
        p.record.aby[7] = c.bySei;
        p.record.aby[2] = c.byMei;
        p.record.aby[3] = 0x41;  // a later byte alone never counts
        EXPECT_EQ(p.person.IsDataValid(), c.bValid);
    }
    EXPECT_EQ(SLoosePerson().person.eGetObjectKind(), OBJECT_KIND_PERSON);
}

TEST(PersonRecordTest, NamesAreReadWithinTheirFieldWidths) {
    SLoosePerson p;
    // Every text field full, without a terminator, the next field's bytes right behind.
    std::memcpy(p.record.aby + 2, "ABCDE", 5);
    std::memcpy(p.record.aby + 7, "FGHIJ", 5);
    std::memset(p.record.aby + 12, 'r', 25);
    std::memcpy(p.record.aby + 37, "ZZZZZ", 5);
    // The part at +7 comes first, then the one at +2. Each takes at most five bytes, since neither
    // field has room for a terminator when it is full.
    EXPECT_STREQ(p.person.strGetFullName(), "FGHIJABCDE");
    // Ends after 25 bytes, although the bytes at +37 that follow are not zero either.
    EXPECT_EQ(std::string(p.person.strGetFullNameRuby()), std::string(25, 'r'));

    // An empty part is skipped; a short one ends at its zero.
    std::memset(p.record.aby + 7, 0, 5);
    // The length is given as 5 so that the bytes after the embedded zero are copied too. They must
    // not appear in the name.
    std::memcpy(p.record.aby + 2, "\x8e\x9c\0XY", 5);
    EXPECT_STREQ(p.person.strGetFullName(), "\x8e\x9c");
    p.record.aby[12] = 0;
    EXPECT_STREQ(p.person.strGetFullNameRuby(), "");
}

// A difference d below 75 is the result itself, and from 75 on it is 149 - d. For 10 and 100 the
// difference is 90, which gives 59. Both 74 and 75 therefore give 74, and 149 gives 0, the same as
// equal values.
TEST(PersonRecordTest, AffinityDistanceFoldsAt75) {
    const struct {
        int32_t nA;
        int32_t nB;
        int32_t nAishou;
    } cases[] = {{0, 0, 0}, {0, 74, 74}, {0, 75, 74}, {74, 0, 74}, {0, 149, 0}, {149, 0, 0}, {10, 100, 59}, {0, 76, 73}};
    SLoosePerson a;
    SLoosePerson b;
    for (const auto& c : cases) {
        a.record.Set<S::kAffinity>(c.nA);
        b.record.Set<S::kAffinity>(c.nB);
        // The order of the two does not matter, as the rows 0, 74 and 74, 0 show.
        EXPECT_EQ(a.person.GetAishou(&b.person), c.nAishou) << c.nA << " " << c.nB;
    }
    // With no other officer the result is 0, which is also the result for a perfect match.
    EXPECT_EQ(a.person.GetAishou(nullptr), 0);
}

TEST(PersonRecordTest, CopySaveDataCopiesTheWholeRecordAndNothingWhenUnbound) {
    SLoosePerson p;
    for (uint32_t i = 0; i < sizeof(p.record.aby); ++i) {
        // Neighbouring bytes differ and the pattern repeats only after 256 bytes, so a shifted or
        // shortened copy does not compare equal.
        p.record.aby[i] = static_cast<uint8_t>(i * 11 + 3);
    }
    SPersonSaveData out;
    p.person.CopySaveData(out);
    EXPECT_EQ(Bytes(out), Bytes(p.record));

    CPerson unbound;
    SPersonSaveData untouched;
    std::memset(untouched.aby, 0x5A, sizeof(untouched.aby));
    // A handle that was never bound has no record to copy, so the target keeps its old contents.
    // The caller has to fill it beforehand if he means to use it.
    unbound.CopySaveData(untouched);
    EXPECT_EQ(untouched.aby[0], 0x5A);
    EXPECT_EQ(untouched.aby[287], 0x5A);
}

TEST(PersonRecordTest, EditionDefaults) {
    SLoosePerson p(0x00);
    // Static and working on the record itself, so it can be used before any handle is bound; the
    // handle here only reads the result.
    CPerson::SetDefaultUxData(p.record);
    EXPECT_EQ(p.person.nGetEditionValue(), 100);
    // The value lies just below the flag in bit 31. Its upper seven bits, 0110010 for 100, fill
    // the rest of this byte as 0x32, and the last bit goes into the next byte.
    EXPECT_EQ(p.record.aby[244], 0x32);  // bit 31 (reserved flag) stays clear
    EXPECT_EQ(p.person.eGetForeignerDistrict(), -1);
    EXPECT_EQ(p.person.eGetHisaku(0), 0);
    for (uint32_t i = 252; i < 268; ++i) {
        EXPECT_EQ(p.record.aby[i], 0xFF) << i;
    }
    // The foreign service flags and the refusal counter share the word and keep their bits.
    EXPECT_EQ(p.record.aby[268] & 0xFC, 0);
    EXPECT_EQ(p.person.nGetRefusalForceCounter(), 0);

    // In game: plans untouched.
    SLoosePerson q(0x00);
    // A plan and the reserved flag are set beforehand to show what the in-game form leaves alone,
    // while the edition value and the foreign district still get their defaults.
    q.record.SetAt<S::kHisaku>(1, 17);
    q.record.Set<S::kScenarioReserved>(1);
    q.person.SetDefaultUxDataForInGame();
    EXPECT_EQ(q.person.nGetEditionValue(), 100);
    EXPECT_TRUE(q.person.IsScenarioReserved());
    EXPECT_EQ(q.person.eGetForeignerDistrict(), -1);
    EXPECT_EQ(q.person.eGetHisaku(1), 17);
    EXPECT_EQ(q.person.eGetHisaku(2), 0);
}

TEST(PersonRecordTest, InvalidatePersonActsOnMadeSlotsOnly) {
    // The numbers 999 and 1150 lie just outside the made slots 1000 to 1149, and 0 and 1499 are
    // the ends of the table. For all of them the call must change nothing.
    for (const int32_t number : {999, 1150, 0, 1499}) {
        // 0xA7 is neither all zeros nor all ones, so a cleared field, a field set to -1 and a
        // field left alone can be told apart.
        SLoosePerson p(0xA7);
        p.record.Set<S::kNumber>(number);
        const std::vector<uint8_t> before = Bytes(p.record);
        p.person.InvalidatePerson();
        EXPECT_EQ(Bytes(p.record), before) << number;
    }
    for (const int32_t number : {1000, 1149}) {
        SCOPED_TRACE(number);
        SLoosePerson p(0xA7);
        p.record.Set<S::kNumber>(number);
        p.person.InvalidatePerson();
        const CPerson& q = p.person;
        // The text fields are cleared up to byte 54. Byte 55 is left out of the loop because it
        // also holds the sex bits.
        for (uint32_t i = 2; i < 55; ++i) {
            EXPECT_EQ(p.record.aby[i], 0) << "name byte " << i;
        }
        EXPECT_FALSE(q.IsDataValid());
        EXPECT_EQ(q.nGetVoiceType(), 1);
        EXPECT_EQ(q.nGetGiri(), 4);
        EXPECT_EQ(q.nGetFace(), 1200);
        // The expected value is read from a fresh record with the same fill, which shows that this
        // field is kept. The debut year below is checked in the same way.
        EXPECT_EQ(p.record.nGet<S::kFaceCarry>(), SLoosePerson(0xA7).record.nGet<S::kFaceCarry>());
        EXPECT_EQ(q.nGetBravery(), 3);
        EXPECT_EQ(q.nGetSex(), 0);
        EXPECT_EQ(q.nGetTousotsuBase(), 70);
        EXPECT_EQ(q.nGetBuryokuBase(), 70);
        EXPECT_EQ(q.nGetChiryokuBase(), 70);
        EXPECT_EQ(q.nGetSeijiBase(), 70);
        for (uint32_t s = 0; s < 20; ++s) {
            EXPECT_EQ(q.nGetSkillWord(s), 0);
        }
        EXPECT_EQ(q.nGetBirthYear(), 170);
        EXPECT_EQ(q.nGetDeathYearBase(), 268);
        EXPECT_EQ(q.nGetDebutYear(), SLoosePerson(0xA7).record.nGet<S::kDebutYear>());
        EXPECT_EQ(q.nGetDeathReason(), 3);
        EXPECT_EQ(q.eGetHeika(), 0);
        EXPECT_EQ(q.eGetTactics(), 0);
        // The top bit of byte 70 is the tactic's lowest bit and is cleared. The other seven keep
        // the fill: 0xA7 without its top bit is 0x27.
        EXPECT_EQ(p.record.aby[70] & 0x7F, 0x27);  // bits 14..8 of +68 kept
        EXPECT_EQ(p.record.aby[71], 0xA7);         // bits 7..0 kept
        EXPECT_EQ(q.eGetFather(), -1);
        EXPECT_EQ(q.eGetMother(), -1);
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(q.eGetMatePerson(i), -1);
        }
        EXPECT_EQ(q.nGetBrotherInLaw(), -1);
        EXPECT_EQ(q.nGetAffinity(), 0);
        for (uint32_t i = 0; i < 5; ++i) {
            EXPECT_EQ(q.eGetFavorites(i), -1);
            EXPECT_EQ(q.eGetHates(i), -1);
        }
        // The slot gets its own number instead of -1, so it does not share a bloodline with the
        // officers left from before.
        EXPECT_EQ(q.nGetBloodRelation(), number);
        EXPECT_EQ(q.eGetMibun(), kMibunShibou);
        EXPECT_EQ(q.eGetDistrict(), -1);
        EXPECT_EQ(q.eGetLocation(), -1);
        EXPECT_EQ(q.eGetHouse(), -1);
        // Slot 0 is cleared to 0 and the other four to -1, so the five plan slots are not treated
        // alike.
        EXPECT_EQ(q.eGetHisaku(0), 0);
        for (uint32_t i = 1; i < 5; ++i) {
            EXPECT_EQ(q.eGetHisaku(i), -1);
        }
        // The number survives the clearing. It is what marks the record as a made slot, so a
        // second call would still act on it.
        EXPECT_EQ(q.eGetNumber(), number);
    }
}

}  // namespace

}  // namespace person_record_test
