// The small catalogues: duel cards, trophies, bonds and the reminiscence entries and kinds: lookups,
// validity, their accessors, the bond condition texts and the tables' blocks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_data_fixture.h"
#include "gamedata/kaisou_data.h"
#include "gamedata/kaisou_data_kind.h"
#include "gamedata/kizuna.h"
#include "gamedata/single_combat_card.h"
#include "gamedata/skill.h"
#include "gamedata/trophy.h"

namespace {

// The bond table keeps no backup; the other tables do.
template <class T>
concept HasBackup = requires(T& t, typename T::SBackup* out, const typename T::SBackup* in) {
    // Both calls and the nested SBackup type have to exist for the concept to hold. A class
    // without SBackup makes it false instead of stopping the build, which is what lets the negated
    // assertion below compile.
    t.Backup(out);
    t.Restore(in);
};
static_assert(!HasBackup<CKizunaElement>);
static_assert(HasBackup<CTrophyElement> && HasBackup<CSingleCombatCardElement> && HasBackup<CKaisouDataElement> &&
              HasBackup<CKaisouDataKindElement>);

// The tests write raw record bytes through g_GameData and mostly read back through the free
// cGet...Element() functions, so they also depend on both ways reaching the same tables.
class CatalogueTest : public gd_test::CGameDataTest {
protected:
    void SetUp() override {
        // The base fixture is set up first, then the tables. Some tests count on the state
        // Initialize leaves: the validity test expects a kind and a bond to be invalid before it
        // has written their first name byte.
        gd_test::CGameDataTest::SetUp();
        g_GameData.cGetSingleCombatCardElement()->Initialize();
        g_GameData.cGetTrophyElement()->Initialize();
        g_GameData.cGetKizunaElement()->Initialize();
        g_GameData.cGetKaisouDataElement()->Initialize();
        g_GameData.cGetKaisouDataKindElement()->Initialize();
        // The skill table has no test of its own here, but the bond condition texts take skill
        // names from it.
        g_GameData.cGetSkillElement()->Initialize();
    }

    // Gives the live record, so a byte written here is seen at once by the object from Kaisou(n)
    // with the same n.
    SKaisouDataSaveData* KaisouRecord(uint32_t n) { return g_GameData.cGetKaisouDataElement()->pGetRecord(n); }
    // Gives null outside 0..119, as the lookup test checks. The tests use the result without a
    // check, so they must pass a number in that range.
    CKaisouData* Kaisou(int32_t n) { return g_GameData.cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(n)); }
    SKizunaSaveData* KizunaRecord(uint32_t n) { return g_GameData.cGetKizunaElement()->pGetRecord(n); }
    // The bond comes back const, so tests change it through KizunaRecord or PutCondition.
    const CKizuna* Kizuna(int32_t n) { return g_GameData.cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(n)); }
    // Writes a skill name of up to 5 bytes into the skill record (no terminator when it is 5 long).
    void PutSkillName(uint32_t s, const char* name) {
        // The name field is bytes 1 to 5 of the skill record; byte 6 already belongs to something
        // else.
        uint8_t* field = g_GameData.cGetSkillElement()->pGetRecord(s)->aby + 1;
        // Clearing first gives names shorter than five bytes their terminator and removes what an
        // earlier name left. The copy below does not check the length, so a longer name would run
        // into byte 6.
        std::memset(field, 0, 5);
        std::memcpy(field, name, std::strlen(name));
    }
    // Fills one of a bond's three conditions, so i must be 0..2. The skill is a separate array in
    // the record, and its entry i does not have to belong to condition i; see BondConditionTexts.
    void PutCondition(uint32_t bond, uint32_t i, int32_t kind, int32_t value, int32_t skill) {
        KizunaRecord(bond)->SetAt<SKizunaSaveData::kParamKind>(i, kind);
        KizunaRecord(bond)->SetAt<SKizunaSaveData::kParamValue>(i, value);
        KizunaRecord(bond)->SetAt<SKizunaSaveData::kSkill>(i, skill);
    }
};

TEST_F(CatalogueTest, LookupsAreBoundByTheTableSizes) {
    struct SCase {
        const char* name;
        // The lambdas in the table capture nothing, so they convert to plain function pointers and
        // one loop can serve five unrelated element classes.
        bool (*found)(int32_t);
        int32_t size, kind;
        EObjectKind (*kindOf)();
    };
    const SCase cases[] = {
        {"card", [](int32_t n) { return cGetSingleCombatCardElement()->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(n)) != nullptr; }, 8, 21,
         [] { return cGetSingleCombatCardElement()->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(0))->eGetObjectKind(); }},
        {"trophy", [](int32_t n) { return cGetTrophyElement()->pcGetTrophy(static_cast<ETrophy>(n)) != nullptr; }, 46, 34,
         [] { return cGetTrophyElement()->pcGetTrophy(static_cast<ETrophy>(0))->eGetObjectKind(); }},
        {"bond", [](int32_t n) { return cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(n)) != nullptr; }, 50, 70,
         [] { return cGetKizunaElement()->pcGetKizuna(static_cast<EKizuna>(0))->eGetObjectKind(); }},
        {"entry", [](int32_t n) { return cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(n)) != nullptr; }, 120, 27,
         [] { return cGetKaisouDataElement()->pcGetKaisouData(static_cast<EKaisouData>(0))->eGetObjectKind(); }},
        {"kind", [](int32_t n) { return cGetKaisouDataKindElement()->pcGetKaisouDataKind(static_cast<EKaisouDataKind>(n)) != nullptr; }, 100, 28,
         [] { return cGetKaisouDataKindElement()->pcGetKaisouDataKind(static_cast<EKaisouDataKind>(0))->eGetObjectKind(); }},
    };
    // Both edges are tried from each side: for the 8 cards, 0 and 7 must be found while 8 and -1
    // must not. kindOf uses entry 0 without a null check, so it relies on that entry existing.
    for (const SCase& c : cases) {
        EXPECT_TRUE(c.found(0)) << c.name;
        EXPECT_TRUE(c.found(c.size - 1)) << c.name;
        EXPECT_FALSE(c.found(c.size)) << c.name;
        EXPECT_FALSE(c.found(-1)) << c.name;
        EXPECT_EQ(c.kindOf(), c.kind) << c.name;
    }
}

TEST_F(CatalogueTest, ValidityFollowsEachKindsField) {
    // Duel cards are always valid.
    EXPECT_TRUE(cGetSingleCombatCardElement()->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(3))->IsDataValid());

    // Trophy: only bits 23..3 of word 0 count.
    STrophySaveData* trophy = g_GameData.cGetTrophyElement()->pGetRecord(5);
    const CTrophy* t = cGetTrophyElement()->pcGetTrophy(static_cast<ETrophy>(5));
    struct STrophyCase {
        uint32_t word;
        bool valid;
        int32_t value;
    };
    // The value is a signed field of 21 bits. 0x00000008 is 1 shifted up by 3 and reads 1;
    // 0x00800000 sets only the sign bit and reads -(1 << 20); 0x00FFFFF8 sets all 21 bits and
    // reads -1. 0xFF000007 sets only bits outside the field, so the trophy stays invalid.
    const STrophyCase trophies[] = {
        {0x00000000u, false, 0}, {0xFF000007u, false, 0}, {0x00000008u, true, 1},
        {0x00800000u, true, -(1 << 20)}, {0x00FFFFF8u, true, -1},
    };
    for (const STrophyCase& c : trophies) {
        StoreBigEndian(trophy->aby, 4, c.word);
        EXPECT_EQ(t->IsDataValid(), c.valid) << std::hex << c.word;
        EXPECT_EQ(t->nGetValue(), c.value) << std::hex << c.word;
    }

    // Reminiscence entry: the number is bits 31..23 and the kind bits 22..15 of word 0; kind -1 (255
    // as a byte) marks a free slot.
    const CKaisouData* entry = Kaisou(7);
    struct SEntryCase {
        uint8_t b0, b1, b2;
        int32_t kind, number;
        bool valid;
    };
    // The number is b0 and the top bit of b1; the kind is the other 7 bits of b1 and the top bit
    // of b2. For 05 FF 80 the number is 5 * 2 + 1 = 11 and the kind 0xFF, read as -1. Kind -2 is
    // still valid, so the check is for exactly -1 and not for any negative kind.
    const SEntryCase entries[] = {
        {0x00, 0x00, 0x00, 0, 0, true},   {0x00, 0x7F, 0x00, -2, 0, true}, {0x00, 0x7F, 0x80, -1, 0, false},
        {0x05, 0xFF, 0x80, -1, 11, false}, {0x00, 0x80, 0x80, 1, 1, true},
    };
    for (const SEntryCase& c : entries) {
        KaisouRecord(7)->aby[0] = c.b0;
        KaisouRecord(7)->aby[1] = c.b1;
        KaisouRecord(7)->aby[2] = c.b2;
        EXPECT_EQ(entry->eGetKind(), c.kind) << c.kind;
        EXPECT_EQ(entry->eGetIndex(), c.number) << c.kind;
        EXPECT_EQ(entry->IsDataValid(), c.valid) << c.kind;
    }

    // Reminiscence kind and bond: the name's first byte.
    SKaisouDataKindSaveData* kind = g_GameData.cGetKaisouDataKindElement()->pGetRecord(99);
    const CKaisouDataKind* k = cGetKaisouDataKindElement()->pcGetKaisouDataKind(static_cast<EKaisouDataKind>(99));
    // Bytes 0 and 2 lie on either side of the name's first byte. They are set first to show that
    // neither makes the kind valid while byte 1 is 0.
    kind->aby[0] = 99;
    kind->aby[2] = 'x';
    EXPECT_FALSE(k->IsDataValid());
    kind->aby[1] = 'N';
    EXPECT_TRUE(k->IsDataValid());
    KizunaRecord(49)->aby[2] = 'x';
    EXPECT_FALSE(Kizuna(49)->IsDataValid());
    KizunaRecord(49)->aby[1] = 'N';
    EXPECT_TRUE(Kizuna(49)->IsDataValid());
}

TEST_F(CatalogueTest, DuelCardPointsByCardType) {
    SSingleCombatCardSaveData* r = g_GameData.cGetSingleCombatCardElement()->pGetRecord(2);
    r->aby[0] = 0x3F;  // type 7 in bits 31..27, reserved bits below set
    for (uint32_t t = 0; t < 8; ++t) {
        // The points run from -30 to 40 in steps of 10, so each entry differs and the sign is
        // tested too.
        r->SetAt<SSingleCombatCardSaveData::kPoint>(t, static_cast<int32_t>(t * 10) - 30);
    }
    StoreBigEndian(r->aby + 4, 4, 0x11111111u);  // reserved word before the points
    const CSingleCombatCard* card = cGetSingleCombatCardElement()->pcGetSingleCombatCard(static_cast<ESingleCombatCard>(2));
    EXPECT_EQ(card->nGetType(), 7);
    EXPECT_EQ(card->nGetPoint(0), -30);
    EXPECT_EQ(card->nGetPoint(7), 40);
    EXPECT_EQ(card->nGetPoint(8), 0);
    // The points start at +8, right after the reserved word. With 32-bit wrapping, index
    // 0xFFFFFFFF would land 4 bytes before them, on 0x11111111, so a 0 here shows that the index
    // is checked.
    EXPECT_EQ(card->nGetPoint(0xFFFFFFFFu), 0);
    EXPECT_EQ((r->nGet<RawI32(36)>()), 40);  // entry 7 is the word at +36
}

TEST_F(CatalogueTest, ShihaiCityFlagsAndUserInvolvement) {
    CKaisouData* entry = Kaisou(4);
    // A non-zero fill shows both that the clear reaches all 40 flags and that it stops there. The
    // flags are 40 words at +8 to +167, so bytes 7 and 168 are their nearest neighbours.
    std::memset(KaisouRecord(4)->aby, 0xEE, sizeof(SKaisouDataSaveData));
    entry->ClearShihaiCities();
    for (uint32_t c = 0; c < 40; ++c) {
        EXPECT_EQ(entry->IsGetShihaiCities(c), 0) << c;
    }
    EXPECT_EQ(KaisouRecord(4)->aby[7], 0xEE);
    EXPECT_EQ(KaisouRecord(4)->aby[168], 0xEE);

    struct SCase {
        uint32_t city;
        int32_t on, flag;
    };
    // Any non-zero value is stored as 1. INT32_MIN matters because its low bits are all 0: a
    // setter that kept only the low bit or byte would store 0. City 3 is set and then cleared, so
    // the flag is tested both ways.
    const SCase cases[] = {{3, 7, 1}, {3, 0, 0}, {0, -1, 1}, {39, 1, 1}, {39, INT32_MIN, 1}};
    for (const SCase& c : cases) {
        entry->SetShihaiCities(c.city, c.on);
        EXPECT_EQ(entry->IsGetShihaiCities(c.city), c.flag) << c.city << " " << c.on;
        // Reads the stored word itself, so a getter that merely turned 7 into 1 on the way out
        // would not pass.
        EXPECT_EQ((KaisouRecord(4)->nGetAt<SKaisouDataSaveData::kShihaiCity>(c.city)), c.flag);
    }
    // A city past the 40 changes nothing and reads 0.
    std::vector<uint8_t> before(KaisouRecord(4)->aby, KaisouRecord(4)->aby + sizeof(SKaisouDataSaveData));
    // City 40 would fall on the word at +168, which holds the user involvement bit, and city
    // 0xFFFFFFFF could wrap round to +4.
    entry->SetShihaiCities(40, 1);
    entry->SetShihaiCities(0xFFFFFFFFu, 1);
    EXPECT_EQ(0, std::memcmp(before.data(), KaisouRecord(4)->aby, before.size()));
    EXPECT_EQ(entry->IsGetShihaiCities(40), 0);

    // ClearAllUserKanyo clears only bit 12 of word +168, in every entry.
    for (uint32_t n = 0; n < 120; ++n) {
        // With all bits set beforehand, any bit cleared besides bit 12 (0x1000) shows up in the
        // comparison with 0xFFFFEFFF.
        StoreBigEndian(KaisouRecord(n)->aby + 168, 4, 0xFFFFFFFFu);
    }
    EXPECT_TRUE(Kaisou(119)->IsUserKanyo());
    ClearAllUserKanyo();
    for (uint32_t n = 0; n < 120; ++n) {
        EXPECT_EQ(uiLoadBigEndian(KaisouRecord(n)->aby + 168, 4), 0xFFFFEFFFu) << n;
        EXPECT_FALSE(Kaisou(static_cast<int32_t>(n))->IsUserKanyo());
    }
}

TEST_F(CatalogueTest, EntrySettersClampAndKeepTheNumber) {
    CKaisouData* entry = Kaisou(10);
    // The number shares word 0 with the kind, so it is set once here and checked after each
    // SetKind below.
    KaisouRecord(10)->Set<SKaisouDataSaveData::kNumber>(10);
    struct SCase {
        int32_t in, kind, force, city, person;
    };
    // -1 passes through unchanged, other negatives become 0, and large values stop at the last
    // index: 99 for the kind, 39 for force and city, 1499 for the person. So 150 gives kind 99 and
    // force 39 but stays 150 as a person.
    const SCase cases[] = {
        {-1, -1, -1, -1, -1},   {0, 0, 0, 0, 0},          {39, 39, 39, 39, 39},
        {40, 40, 39, 39, 40},   {150, 99, 39, 39, 150},   {1500, 99, 39, 39, 1499},
        {-5, 0, 0, 0, 0},
    };
    for (const SCase& c : cases) {
        entry->SetKind(static_cast<EKaisouDataKind>(c.in));
        entry->SetForce(static_cast<EForce>(c.in));
        entry->SetCity(static_cast<ECity>(c.in));
        entry->SetPerson(static_cast<EPerson>(c.in));
        EXPECT_EQ(entry->eGetKind(), c.kind) << c.in;
        EXPECT_EQ(entry->eGetForce(), c.force) << c.in;
        EXPECT_EQ(entry->eGetCity(), c.city) << c.in;
        EXPECT_EQ(entry->eGetPerson(), c.person) << c.in;
        EXPECT_EQ(entry->eGetIndex(), 10) << c.in;
    }
    // The person is written first and read back after the city and the involvement flag, so a
    // later setter that spilled into its bits would be noticed.
    entry->SetPerson(static_cast<EPerson>(1499));
    entry->SetCity(static_cast<ECity>(38));
    entry->SetUserKanyo(true);
    EXPECT_TRUE(entry->IsUserKanyo());
    EXPECT_EQ(entry->eGetPerson(), 1499);
    EXPECT_EQ(entry->eGetCity(), 38);
    struct SNumberCase {
        int32_t in, stored;
    };
    // The sign is tested on the full 32-bit input, then the low 16 bits are kept and read as
    // signed. So -4 becomes 0, while 65535 passes the test and reads back as -1, and 65548 keeps
    // only 12.
    const SNumberCase numbers[] = {{0, 0}, {-4, 0}, {32767, 32767}, {65535, -1}, {65536 + 12, 12}};
    for (const SNumberCase& c : numbers) {
        entry->SetTurn(c.in);
        entry->SetValue(c.in);
        EXPECT_EQ(entry->nGetTurn(), c.stored) << c.in;
        EXPECT_EQ(entry->nGetValue(), c.stored) << c.in;
        // The force is still 0 from the last clamp case above (-5), so 65535 would show at once if
        // the turn's bits ran into it.
        EXPECT_EQ(entry->eGetForce(), 0) << c.in;  // the force shares the turn's word
    }
}

TEST_F(CatalogueTest, EntryTextsAreBoundedBothWays) {
    CKaisouData* entry = Kaisou(0);
    std::memset(KaisouRecord(0)->aby, 'M', sizeof(SKaisouDataSaveData));
    // Read: a field without terminator gives its 13 bytes and no more.
    for (uint32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(std::string(entry->strGetText(i)), std::string(13, 'M')) << i;
    }
    EXPECT_STREQ(entry->strGetText(3), "");
    // Write: at most 12 bytes and a terminator; the next field is untouched.
    entry->SetText(1, "ABCDEFGHIJKLMNOPQRST");
    EXPECT_STREQ(entry->strGetText(1), "ABCDEFGHIJKL");
    EXPECT_EQ(std::string(entry->strGetText(2)), std::string(13, 'M'));
    entry->SetText(0, "xy");
    EXPECT_STREQ(entry->strGetText(0), "xy");
    // A null text leaves the old one in place; it does not clear the field.
    entry->SetText(0, nullptr);
    EXPECT_STREQ(entry->strGetText(0), "xy");
    std::vector<uint8_t> before(KaisouRecord(0)->aby, KaisouRecord(0)->aby + sizeof(SKaisouDataSaveData));
    entry->SetText(3, "zz");
    EXPECT_EQ(0, std::memcmp(before.data(), KaisouRecord(0)->aby, before.size()));
    EXPECT_EQ(KaisouRecord(0)->aby[213], 'M');
}

TEST_F(CatalogueTest, KindRecordFlagsSitAtTheirBits) {
    SKaisouDataKindSaveData* r = g_GameData.cGetKaisouDataKindElement()->pGetRecord(12);
    const CKaisouDataKind* k = cGetKaisouDataKindElement()->pcGetKaisouDataKind(static_cast<EKaisouDataKind>(12));
    struct SCase {
        uint32_t word;
        int32_t maxNum;
        bool replace, importantOnly, playback;
        int32_t presentation;
    };
    // In the word at +28, bits 31..26 are the signed maximum, bit 25 replace, bit 24 important
    // only, bit 23 playback and bits 12..4 the signed presentation. 0x05000000 is bits 26 and 24:
    // maximum 1 and important only. 0x6F is 6 in bits 7..4 above four unrelated bits. The last
    // word sets the maximum and the bits belonging to no field tested here.
    const SCase cases[] = {
        {0x0C000000u, 3, false, false, false, 0},
        {0x0E000000u, 3, true, false, false, 0},
        {0x05000000u, 1, false, true, false, 0},
        {0x00800000u, 0, false, false, true, 0},
        {0x00001FF0u, 0, false, false, false, -1},
        {0x0000006Fu, 0, false, false, false, 6},
        {0xFC7FE00Fu, -1, false, false, false, 0},
    };
    for (const SCase& c : cases) {
        StoreBigEndian(r->aby + 28, 4, c.word);
        EXPECT_EQ(k->nGetMaxNum(), c.maxNum) << std::hex << c.word;
        EXPECT_EQ(k->IsReplace(), c.replace) << std::hex << c.word;
        EXPECT_EQ(k->IsImportantOnly(), c.importantOnly) << std::hex << c.word;
        EXPECT_EQ(k->IsPlayback(), c.playback) << std::hex << c.word;
        EXPECT_EQ(k->nGetPresentation(), c.presentation) << std::hex << c.word;
    }
    // The name fills bytes 1 to 27 without a terminator, and byte 28 is the first of the flag
    // word. A read that ran on would end in 'L'.
    std::memset(r->aby + 1, 'K', 27);
    r->aby[28] = 'L';
    EXPECT_EQ(std::string(k->strGetName()), std::string(27, 'K'));
}

TEST_F(CatalogueTest, BondAccessorsStopAtTheirCounts) {
    for (uint32_t i = 0; i < 3; ++i) {
        PutCondition(6, i, static_cast<int32_t>(i), 60 + static_cast<int32_t>(i), 10 + static_cast<int32_t>(i));
    }
    for (uint32_t p = 0; p < 5; ++p) {
        KizunaRecord(6)->SetAt<SKizunaSaveData::kPerson>(p, 700 + static_cast<int32_t>(p));
    }
    // The officers are five words ending at +75, so an unchecked index 5 would return 0x12345678.
    StoreBigEndian(KizunaRecord(6)->aby + 76, 4, 0x12345678u);  // reserved, right after officer 4
    const CKizuna* b = Kizuna(6);
    EXPECT_EQ(b->eGetParamKind(2), 2);
    EXPECT_EQ(b->nGetParamValue(2), 62);
    EXPECT_EQ(b->eGetSkill(2), 12);
    EXPECT_EQ(b->eGetAvailablePerson(0), 700);
    EXPECT_EQ(b->eGetAvailablePerson(4), 704);
    // Past the third condition the getters give 0, but 0 is also a real ability kind and a real
    // skill number. Callers therefore have to stop by index and cannot detect the end from the
    // result.
    for (uint32_t i : {3u, 4u, 0xFFFFFFFFu}) {
        EXPECT_EQ(b->eGetParamKind(i), 0) << i;
        EXPECT_EQ(b->nGetParamValue(i), 0) << i;
        EXPECT_EQ(b->eGetSkill(i), 0) << i;
    }
    EXPECT_EQ(b->eGetAvailablePerson(5), 0);
    EXPECT_EQ(b->eGetAvailablePerson(0xFFFFFFFFu), 0);
}

TEST_F(CatalogueTest, BondConditionTexts) {
    PutSkillName(3, "SKa");
    PutSkillName(8, "SKILL");  // five bytes, no terminator; the next record byte is not zero
    // Byte 6 directly follows the five name bytes, so reading too far would show "SKILLZ".
    g_GameData.cGetSkillElement()->pGetRecord(8)->aby[6] = 'Z';
    struct SCase {
        int32_t kind[3];
        int32_t value[3];
        int32_t skill[3];
        const char* shown[3];
    };
    // The number is a separate literal because a hex escape takes in as many hex digits as follow
    // it; joined to the name, the 8 and 0 would become part of the last byte's escape.
    const SCase cases[] = {
        // Abilities show their names and values; a skill condition after an ability uses skill entry 0.
        {{0, 4, -1}, {80, 0, 0}, {3, 8, 0}, {"\x93\x9d\x97\xa6" "80", "SKa", "-"}},
        {{1, 2, 3}, {70, -5, 100}, {0, 0, 0}, {"\x95\x90\x97\xcd" "70", "\x92\x6d\x97\xcd" "-5", "\x90\xad\x8e\xa1" "100"}},
        // The j-th skill condition names skill entry j.
        {{4, 0, 4}, {0, 1, 0}, {8, 3, 0}, {"SKILL", "\x93\x9d\x97\xa6" "1", "SKa"}},
        // Unknown kinds and skills outside the table show nothing.
        {{5, -2, 4}, {1, 1, 1}, {20, 0, 0}, {"", "", ""}},
        {{4, 4, 4}, {0, 0, 0}, {-1, 3, 19}, {"", "SKa", ""}},
    };
    for (const SCase& c : cases) {
        // All three conditions are written before any text is read, since a skill condition's text
        // depends on how many skill conditions come before it. With kinds 4, 0, 4 the last
        // condition is the second skill condition, so it takes skill entry 1 (3, "SKa") and not
        // entry 2.
        for (uint32_t i = 0; i < 3; ++i) {
            PutCondition(11, i, c.kind[i], c.value[i], c.skill[i]);
        }
        for (uint32_t i = 0; i < 3; ++i) {
            EXPECT_STREQ(Kizuna(11)->strGetParamText(i), c.shown[i]) << c.kind[0] << c.kind[1] << c.kind[2] << " " << i;
        }
        EXPECT_STREQ(Kizuna(11)->strGetParamText(3), "");
    }
    // The bond's own name is bounded by its 19 bytes.
    std::memset(KizunaRecord(11)->aby + 1, 'B', 19);
    // These four bytes follow the name's bytes 1 to 19 directly and are non-zero, so an unbounded
    // read would add 'A's.
    StoreBigEndian(KizunaRecord(11)->aby + 20, 4, 0x41414141u);
    EXPECT_EQ(std::string(Kizuna(11)->strGetName()), std::string(19, 'B'));
}

TEST_F(CatalogueTest, TableBlocksHoldEveryRecordWhateverTheContents) {
    struct SCase {
        const char* name;
        uint8_t* records;
        uint32_t bytes;
        uint32_t fileBytes;
        uint32_t (*save)(uint8_t*);
        uint32_t (*load)(const uint8_t*);
    };
    // The sizes are written out as record count times record size: 8 * 60, 46 * 24, 50 * 92, 120 *
    // 232 and 100 * 52. A change to a record's layout or a table's length has to be matched here.
    const SCase cases[] = {
        {"card", cGetSingleCombatCardElement()->pbyGetRecordBytes(), 480, cGetSingleCombatCardElement()->uiGetSaveFileBytes(),
         [](uint8_t* o) { return cGetSingleCombatCardElement()->SaveSaveDataToMemory(o); },
         [](const uint8_t* i) { return cGetSingleCombatCardElement()->LoadSaveDataFromMemory(i); }},
        {"trophy", cGetTrophyElement()->pbyGetRecordBytes(), 1104, cGetTrophyElement()->uiGetSaveFileBytes(),
         [](uint8_t* o) { return cGetTrophyElement()->SaveSaveDataToMemory(o); },
         [](const uint8_t* i) { return cGetTrophyElement()->LoadSaveDataFromMemory(i); }},
        {"bond", cGetKizunaElement()->pbyGetRecordBytes(), 4600, cGetKizunaElement()->uiGetSaveFileBytes(),
         [](uint8_t* o) { return cGetKizunaElement()->SaveSaveDataToMemory(o); },
         [](const uint8_t* i) { return cGetKizunaElement()->LoadSaveDataFromMemory(i); }},
        {"entry", cGetKaisouDataElement()->pbyGetRecordBytes(), 27840, cGetKaisouDataElement()->uiGetSaveFileBytes(),
         [](uint8_t* o) { return cGetKaisouDataElement()->SaveSaveDataToMemory(o); },
         [](const uint8_t* i) { return cGetKaisouDataElement()->LoadSaveDataFromMemory(i); }},
        {"kind", cGetKaisouDataKindElement()->pbyGetRecordBytes(), 5200, cGetKaisouDataKindElement()->uiGetSaveFileBytes(),
         [](uint8_t* o) { return cGetKaisouDataKindElement()->SaveSaveDataToMemory(o); },
         [](const uint8_t* i) { return cGetKaisouDataKindElement()->LoadSaveDataFromMemory(i); }},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(c.fileBytes, c.bytes) << c.name;
        // The two fills cover records that count as empty: all zeros leaves trophies and bonds
        // invalid, and all ones gives the entries kind -1. Saving must write such records as well.
        for (uint8_t fill : {uint8_t{0x00}, uint8_t{0xFF}}) {
            std::memset(c.records, fill, c.bytes);
            // The last byte differs from the fill, so a block that loses or shifts its end is
            // noticed.
            c.records[c.bytes - 1] = 0x5C;
            const std::vector<uint8_t> live(c.records, c.records + c.bytes);
            std::vector<uint8_t> image(c.bytes + 16, 0xA5);
            ASSERT_EQ(c.save(image.data()), c.bytes) << c.name;
            EXPECT_EQ(image[c.bytes], 0xA5) << c.name;  // nothing past the block
            // The live records are overwritten between save and load; without this the comparison
            // would pass even if the load did nothing.
            std::memset(c.records, 0x33, c.bytes);
            ASSERT_EQ(c.load(image.data()), c.bytes) << c.name;
            EXPECT_EQ(0, std::memcmp(live.data(), c.records, c.bytes)) << c.name;
        }
    }
}

}  // namespace
