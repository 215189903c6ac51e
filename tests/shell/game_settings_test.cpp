// The settings block of the top-level game object: every field's place, width and default through the
// 1,368-byte system-data file, the accessors' clamps and derived answers, the flag families' ranges
// and outside values, the online user id and the unlockable faces.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "gamedata/game_system_data.h"
#include "gamedata/save_header.h"
#include "gamedata/system_data.h"
#include "shell/game_system.h"

namespace game_settings_test {

using SD = CGameSystemData;

// The big-endian value of width bytes at offset of the block.
uint32_t uiReadAt(const uint8_t* block, uint32_t offset, uint32_t width)
{
    // Starting from 0 lets a one-byte field come back zero-extended. The result has 32 bits, so a
    // width above 4 would lose the leading bytes.
    uint32_t value = 0;
    for (uint32_t i = 0; i < width; ++i) {
        // The first byte ends up highest: the bytes 00 00 00 64 of a four-byte volume of 100 give
        // 0x64, that is 100.
        value = (value << 8) | block[offset + i];
    }
    return value;
}

// Counts the set bits of the whole block. The flag test uses it to show that a setter touched one
// bit or none, wherever a stray write might have landed.
uint32_t uiSetBits(const SD& d)
{
    uint32_t set = 0;
    for (const uint8_t b : d.aby) {
        set += static_cast<uint32_t>(__builtin_popcount(b));
    }
    return set;
}

// One field: where it lies, how wide it is, its default, and how the game writes and reads it.
struct SFieldCase {
    // Serves only to label failures; the entries made by SETTINGS_FIELD carry the setter's name
    // here.
    const char* pszName;
    // Counted from the start of the settings block, not of the file. The file puts 16 identifier
    // bytes first, so offset 0x014 lies at file byte 36.
    uint32_t uiOffset;
    // In bytes, and either 1 or 4: nProbe and the mask in the round-trip test know no other
    // widths.
    uint32_t uiWidth;
    uint32_t uiDefault;
    // Setter and getter share one int32_t signature so that a single loop can drive all fields;
    // those that take unsigned or enum values cast inside their lambdas.
    std::function<void(CGame&, int32_t)> set;
    std::function<int32_t(const CGame&)> get;
};

// A field without accessors of its own, written and read through the record.
template <SRawField F>
SFieldCase Raw(const char* name, uint32_t offset, uint32_t width, uint32_t value)
{
    // The field is a template argument, so the lambdas need no capture. The offset is still passed
    // by hand: the test then checks the record's layout against an independent number instead of
    // against itself.
    return {name, offset, width, value, [](CGame& g, int32_t v) { g.pGetSystemData()->Set<F>(v); },
            [](const CGame& g) { return g.pGetSystemData()->nGet<F>(); }};
}
// One four-byte element of an array field. The caller gives the element's own offset, not the
// array's: element 3 of kGameSwitch lies at 0x0D0 + 3 * 4 = 0x0DC.
template <SRawArray A, uint32_t I>
SFieldCase RawAt(const char* name, uint32_t offset, uint32_t value)
{
    return {name, offset, 4, value, [](CGame& g, int32_t v) { g.pGetSystemData()->SetAt<A>(I, v); },
            [](const CGame& g) { return g.pGetSystemData()->nGetAt<A>(I); }};
}

// A field with a plain setter and getter of the game.
#define SETTINGS_FIELD(offset, width, value, setter, getter)                                              \
    SFieldCase{#setter, offset, width, value, [](CGame& g, int32_t v) { g.setter(v); },                   \
               [](const CGame& g) { return static_cast<int32_t>(g.getter()); }}

// The table both the default test and the round-trip test walk, built anew on each call. A field
// whose default is not 0 has to be listed, or the default test fails on its bytes; a missing field
// with default 0 goes unnoticed there and simply gets no round trip.
std::vector<SFieldCase> Fields()
{
    return {
        SETTINGS_FIELD(0x014, 4, 0, SetSpeedBattle, nGetSpeedBattlel),
        SETTINGS_FIELD(0x018, 4, 1, SetSpeedScroll, nGetSpeedScrolll),
        SETTINGS_FIELD(0x01C, 4, 0, SetSpeedMessage, nGetSpeedMessagel),
        Raw<SD::kBattleSceneOption>("battle scene option", 0x020, 4, 0),
        RawAt<SD::kReserved28, 0>("reserved 0x028", 0x028, 1),
        RawAt<SD::kReserved28, 1>("reserved 0x02C", 0x02C, 1),
        RawAt<SD::kReserved28, 2>("reserved 0x030", 0x030, 1),
        SFieldCase{"SetBGMVol", 0x038, 1, 100, [](CGame& g, int32_t v) { g.SetBGMVol(static_cast<uint32_t>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.uiGetBGMVol()); }},
        SFieldCase{"SetSEVol", 0x039, 1, 100, [](CGame& g, int32_t v) { g.SetSEVol(static_cast<uint32_t>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.uiGetSEVol()); }},
        SFieldCase{"SetVoiceVol", 0x03A, 1, 100,
                   [](CGame& g, int32_t v) { g.SetVoiceVol(static_cast<uint32_t>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.uiGetVoiceVol()); }},
        Raw<SD::kLogoSeen>("logos seen", 0x03C, 4, 0),
        SETTINGS_FIELD(0x0B8, 4, 0, SetGameRule, nGetGameRule),
        SETTINGS_FIELD(0x0BC, 4, 0, SetEtcScenarioFlag, nGetEtcScenarioFlag),
        SETTINGS_FIELD(0x0C0, 4, 0, SetGameLevel, nGetGameLevel),
        SETTINGS_FIELD(0x0C4, 4, 0, SetLifeMode, nGetLifeModel),
        SETTINGS_FIELD(0x0C8, 4, 1, SetDeathInBattleMode, nGetDeathInBattleModel),
        SETTINGS_FIELD(0x0CC, 4, 0, SetFemaleMode, nGetFemaleModel),
        RawAt<SD::kGameSwitch, 0>("game switch 1", 0x0D0, 0),
        RawAt<SD::kGameSwitch, 3>("game switch 4", 0x0DC, 0),
        SETTINGS_FIELD(0x0E0, 4, 0, SetGameMode, nGetGameModel),
        SETTINGS_FIELD(0x0E4, 4, 0, SetHisatoryEventMode, nGetHisatoryEventModel),
        SETTINGS_FIELD(0x0E8, 4, 0, SetGoldIncome, nGetGoldIncomel),
        SETTINGS_FIELD(0x0EC, 4, 0, SetFoodIncome, nGetFoodIncomel),
        SETTINGS_FIELD(0x0F0, 4, 0, SetSoldierIncome, nGetSoldierIncomel),
        SETTINGS_FIELD(0x0F4, 4, 0, SetWatchOthersWar, nGetWatchOthersWarl),
        SETTINGS_FIELD(0x0F8, 4, 0, SetWaitSelect, IsWaitSelectl),
        Raw<SD::kBattleCouncilOption>("battle council option", 0x100, 4, 0),
        RawAt<SD::kReserved114, 0>("reserved 0x114", 0x114, 1),
        RawAt<SD::kReserved114, 1>("reserved 0x118", 0x118, 1),
        SETTINGS_FIELD(0x12C, 4, 0, SetBushouMeikanFlag, IsBushouMeikanFlag),
        SETTINGS_FIELD(0x130, 4, 1, SetSentouKaisetsuFlag, IsSentouKaisetsuFlag),
        SFieldCase{"SetCntHisakuTotal", 0x134, 4, 0,
                   [](CGame& g, int32_t v) { g.SetCntHisakuTotal(static_cast<uint32_t>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.GetCntHisakuTotal()); }},
        SETTINGS_FIELD(0x138, 4, 100, SetOutputRatio, nGetOutputRatio),
        SETTINGS_FIELD(0x13C, 4, 0, SetInstallFlag, IsInstallFlag),
        SETTINGS_FIELD(0x140, 4, 0, SetSimpleBtlDirection, IsSimpleBtlDirection),
        SETTINGS_FIELD(0x144, 4, 0, SetBattekiFlag, IsBattekiFlag),
        SETTINGS_FIELD(0x178, 4, 0, SetEnableFusenpaiMukouFlag, IsEnableFusenpaiMukouFlag),
        SETTINGS_FIELD(0x180, 4, 0, SetControllerType, GetControllerType),
        SETTINGS_FIELD(0x198, 4, 1, SetBossFlag, IsBossFlag),
        SFieldCase{"SetBtlOpeMode", 0x19C, 4, 1,
                   [](CGame& g, int32_t v) { g.SetBtlOpeMode(static_cast<EBtlOpeMode>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.eGetBtlOpeMode()); }},
        SETTINGS_FIELD(0x1A0, 4, 0, SetNewItem, nGetNewItem),
        SETTINGS_FIELD(0x1A4, 4, 0, SetEditHanei, nGetEditHanei),
        SETTINGS_FIELD(0x1A8, 4, 0, SetInGameEdit, nGetInGameEdit),
        SETTINGS_FIELD(0x1AC, 4, 0, SetSoldierInfo, nGetSoldierInfo),
        SFieldCase{"SetBattleEffect", 0x1B0, 4, 0,
                   [](CGame& g, int32_t v) { g.SetBattleEffect(static_cast<EBattleEffect>(v)); },
                   [](const CGame& g) { return static_cast<int32_t>(g.eGetBattleEffect()); }},
        SETTINGS_FIELD(0x1B4, 4, 0, SetStrategyInfoTab, nGetStrategyInfoTab),
        SETTINGS_FIELD(0x1B8, 4, 0, SetDetailInfoTab, nGetDetailInfoTab),
        SETTINGS_FIELD(0x218, 4, 0, SetCameraZoom, nGetCameraZoom),
        SETTINGS_FIELD(0x23C, 4, 0, SetCampaignShinbushouCautionFlag, IsCampaignShinbushouCautionFlag),
        Raw<SD::kCampaignRewardPerson>("campaign reward officer", 0x240, 4, 0),
    };
}

#undef SETTINGS_FIELD

// A value that fills every byte of the field's width with something other than its default.
int32_t nProbe(const SFieldCase& c)
{
    // Mixing in the offset gives each four-byte field its own value, so a write to the wrong field
    // cannot pass for the right one: offset 0x014 gives 0x81A2C3F0. The top bit is set, so
    // negative values are covered too. The one-byte fields are volumes, and 0x5A is 90, which
    // their clamp at 100 leaves alone.
    return c.uiWidth == 1 ? 0x5A : static_cast<int32_t>(0x81A2C3E4u ^ c.uiOffset);
}

// The defaults: exactly the listed fields hold a value other than 0, for the game's block and for
// the system data's image (identifier first).
TEST(GameSettingsTest, DefaultsLieWhereTheFileExpectsThem)
{
    SD d;
    // The fill is neither 0 nor a default, so a byte that Reset skips stays visible in the
    // comparison of the whole block.
    std::memset(d.aby, 0xEE, sizeof(d.aby));
    d.Reset();
    std::vector<uint8_t> expected(SD::kBytes, 0);
    for (const SFieldCase& c : Fields()) {
        EXPECT_EQ(uiReadAt(d.aby, c.uiOffset, c.uiWidth), c.uiDefault) << c.pszName;
        for (uint32_t i = 0; i < c.uiWidth; ++i) {
            // Lays the default out big-endian by hand: 100 in four bytes uses the shifts 24, 16, 8
            // and 0 and gives 00 00 00 64; with width 1 the only shift is 0.
            expected[c.uiOffset + i] = static_cast<uint8_t>(c.uiDefault >> (8 * (c.uiWidth - 1 - i)));
        }
    }
    // The loop above looked only at listed fields. This comparison also covers the bytes between
    // them, which have to be 0.
    EXPECT_EQ(std::vector<uint8_t>(d.aby, d.aby + SD::kBytes), expected);

    SSystemData image;
    // The same fill again, now over the identifier as well, so that the image's Reset has to write
    // both parts itself.
    std::memset(image.aby, 0xEE, sizeof(image.aby));
    image.Reset();
    EXPECT_EQ(std::memcmp(image.aby, kSaveTitleIdentifier, 16), 0);
    EXPECT_EQ(std::memcmp(image.aby + 16, d.aby, SD::kBytes), 0);
}

// Each field's value goes through the game's setter into the file at its offset, big-endian, changes
// nothing else, and comes back through a load into another game.
TEST(GameSettingsTest, EveryFieldRoundTripsThroughTheFile)
{
    for (const SFieldCase& c : Fields()) {
        SCOPED_TRACE(c.pszName);
        CGame game;
        // The comparison with the defaults further down needs this: a new game's block is all
        // zero, as the flag test relies on, while the defaults hold values such as volume 100.
        game.pGetSystemData()->Reset();
        const int32_t value = nProbe(c);
        c.set(game, value);
        // Checked in memory first, so that a fault in the accessors is told apart from one in the
        // file path below.
        EXPECT_EQ(c.get(game), value);

        SSystemData image;
        image.Reset();
        // The block is copied into the image behind the identifier, and Save then writes the image
        // out as the file's bytes.
        image.SetSysSave(game.pGetSystemData());
        std::vector<uint8_t> file(sizeof(SSystemData));
        image.Save(file.data());
        // Reads the raw bytes rather than the getter, because a setter and getter that agree on a
        // wrong place would still satisfy each other. The cast and mask reduce the signed probe to
        // the bytes the field can hold.
        EXPECT_EQ(uiReadAt(file.data() + 16, c.uiOffset, c.uiWidth),
                  static_cast<uint32_t>(value) & (c.uiWidth == 4 ? 0xFFFFFFFFu : 0xFFu));

        // Every other byte is the default's.
        SD defaults;
        defaults.Reset();
        for (uint32_t i = 0; i < SD::kBytes; ++i) {
            if (i < c.uiOffset || i >= c.uiOffset + c.uiWidth) {
                // An assertion that ends the whole test at the first stray byte, so one misplaced
                // write does not report hundreds of bytes; the fields after it are then not tried.
                ASSERT_EQ(file[16 + i], defaults.aby[i]) << "byte " << i;
            }
        }

        SSystemData loaded;
        ASSERT_TRUE(loaded.bLoad(file.data(), static_cast<uint32_t>(file.size())));
        // A second game that never saw the setter, so the value can only have come through the
        // file.
        CGame other;
        loaded.GetSysLoad(other.pGetSystemData());
        EXPECT_EQ(c.get(other), value);
    }
}

// The volumes keep to 0..100; the edit-data and battle-effect settings answer their derived tests.
TEST(GameSettingsTest, VolumesClampAndDerivedSettings)
{
    // No Reset here: the block starts all zero, and the checks below set what they read, except
    // the extra-scenario flag, which has to start at 0.
    CGame game;
    const struct {
        // The comparison is unsigned: 0xFFFFFFFF, which a caller gets by passing -1, ends at 100
        // and not at 0.
        uint32_t uiIn;
        uint32_t uiStored;
    } volumes[] = {{0, 0}, {57, 57}, {100, 100}, {101, 100}, {250, 100}, {0xFFFFFFFFu, 100}};
    for (const auto& v : volumes) {
        game.SetBGMVol(v.uiIn);
        game.SetSEVol(v.uiIn);
        game.SetVoiceVol(v.uiIn);
        EXPECT_EQ(game.uiGetBGMVol(), v.uiStored) << v.uiIn;
        EXPECT_EQ(game.uiGetSEVol(), v.uiStored) << v.uiIn;
        EXPECT_EQ(game.uiGetVoiceVol(), v.uiStored) << v.uiIn;
    }

    // Here 0 turns both answers on and 3 turns both off, while 1 keeps only the officers and 2
    // only the tactics. A value outside 0..3, such as -1, answers no to both.
    const struct {
        int32_t nSetting;
        bool bPerson;
        bool bTactics;
    } hanei[] = {{0, true, true}, {1, true, false}, {2, false, true}, {3, false, false}, {-1, false, false}};
    for (const auto& h : hanei) {
        game.SetEditHanei(h.nSetting);
        EXPECT_EQ(game.IsEditHaneiPerson(), h.bPerson) << h.nSetting;
        EXPECT_EQ(game.IsEditHaneiTactics(), h.bTactics) << h.nSetting;
    }

    // The opposite sense to the table above: 0 is neither, 1 and 2 are one each, 3 is both. The
    // value 4 falls back to neither.
    const struct {
        int32_t nEffect;
        bool bTactics;
        bool bIkkiuchi;
    } effects[] = {{0, false, false}, {1, true, false}, {2, false, true}, {3, true, true}, {4, false, false}};
    for (const auto& e : effects) {
        game.SetBattleEffect(static_cast<EBattleEffect>(e.nEffect));
        EXPECT_EQ(game.IsTinyTacticsEffect(), e.bTactics) << e.nEffect;
        EXPECT_EQ(game.IsTinyIkkiuchiEffect(), e.bIkkiuchi) << e.nEffect;
    }

    game.SetFlagMovie(0);
    // The getter answers 1 even right after a 0 was set, so callers cannot read the stored value
    // through it.
    EXPECT_EQ(game.nGetFlagMoviel(), 1);

    // Scenario 8 alone of these two depends on the extra-scenario flag; 7 is open while the flag
    // is still 0.
    EXPECT_FALSE(game.IsEnableScenario(static_cast<EScenario>(8)));
    EXPECT_TRUE(game.IsEnableScenario(static_cast<EScenario>(7)));
    game.SetEtcScenarioFlag(1);
    EXPECT_TRUE(game.IsEnableScenario(static_cast<EScenario>(8)));
}

// One member of a flag family: the index given, where its flag must land (offset 0: nowhere), and
// what the test answers after the setter ran with on set.
struct SFlagCase {
    // Has to equal a name in Families() exactly; the test looks the family up by this text.
    const char* pszFamily;
    int32_t n;
    // The start of a four-byte big-endian word. 0 can stand for nowhere because the block begins
    // with the user id, so no flag lies there.
    uint32_t uiOffset;
    // Counted from the word's lowest bit, so bit 0 of the word at 0x040 sits in byte 0x043.
    uint32_t uiBit;
    // For an index outside the range this is the family's fixed answer, which can be true although
    // nothing was stored.
    bool bAnswer;
    bool bClears;  // the setter also clears with on 0
};

struct SFamily {
    const char* pszName;
    std::function<void(CGame&, int32_t, int32_t)> set;
    std::function<bool(const CGame&, int32_t)> is;
};

// Gives the families one common shape. The velmo and combo setters have no off value and drop the
// third argument, so calling them with 0 sets the flag once more; their cases therefore have
// bClears false.
std::vector<SFamily> Families()
{
    return {
        {"touitsu", [](CGame& g, int32_t n, int32_t on) { g.SetFlagTouitsu(n, on); },
         [](const CGame& g, int32_t n) { return g.IsFlagTouitsu(n); }},
        {"hisaku", [](CGame& g, int32_t n, int32_t on) { g.SetFlagHisaku(static_cast<EHisaku>(n), on); },
         [](const CGame& g, int32_t n) { return g.IsFlagHisaku(static_cast<EHisaku>(n)); }},
        {"btlinin", [](CGame& g, int32_t n, int32_t on) { g.SetBtlInin(n, on); },
         [](const CGame& g, int32_t n) { return g.isBtlInin(n); }},
        {"velmo", [](CGame& g, int32_t n, int32_t) { g.SetVelmoQR(n); },
         [](const CGame& g, int32_t n) { return g.isVelmoQR(n) != 0; }},
        {"tutorial", [](CGame& g, int32_t n, int32_t on) { g.SetOnlineTutorialFlag(n, on); },
         [](const CGame& g, int32_t n) { return g.IsOnlineTutorialFlag(n); }},
        {"citytech", [](CGame& g, int32_t n, int32_t on) { g.SetCityTechGetFlag(n, on); },
         [](const CGame& g, int32_t n) { return g.IsCityTechGetFlag(n); }},
        {"combo", [](CGame& g, int32_t n, int32_t) { g.SetComboActivated(static_cast<ECombo>(n)); },
         [](const CGame& g, int32_t n) { return g.IsComboActivated(static_cast<ECombo>(n)); }},
        {"inishie", [](CGame& g, int32_t n, int32_t on) { g.SetFlagInishie(static_cast<EPerson>(n), on); },
         [](const CGame& g, int32_t n) { return g.IsFlagInishie(static_cast<EPerson>(n)); }},
        {"face", [](CGame& g, int32_t n, int32_t on) { g.SetFlagUnlockFace(static_cast<uint32_t>(n), on); },
         [](const CGame& g, int32_t n) { return g.IsFlagUnlockFace(static_cast<uint32_t>(n)); }},
    };
}

// Every family's first and last member lands on its bit; indices outside the range change nothing
// and are answered with the family's outside value, even where the field has spare bits.
TEST(GameSettingsTest, FlagFamiliesKeepToTheirRanges)
{
    // Most families pack 32 flags to a word: combo 103 is word 3, bit 7, so 0x148 + 12 = 0x154.
    // Velmo gives each index its own word and uses bit 0. Inishie counts from 1150, so 1200 is
    // flag 50, at 0x15C bit 18. Face uses the position in the list of unlockable faces. Hisaku 60
    // would fit bit 28 of its second word, yet is refused. Inishie 1232 to 1259 answer false
    // without a flag, while 1149 and 1260 answer true.
    const SFlagCase cases[] = {
        {"touitsu", 0, 0x040, 0, true, true},       {"touitsu", 63, 0x044, 31, true, true},
        {"touitsu", 64, 0, 0, false, true},         {"touitsu", -1, 0, 0, false, true},
        {"hisaku", 0, 0x098, 0, true, true},        {"hisaku", 59, 0x09C, 27, true, true},
        {"hisaku", 60, 0, 0, false, true},          {"hisaku", -1, 0, 0, false, true},
        {"btlinin", 0, 0x0FC, 0, true, true},       {"btlinin", 3, 0x0FC, 3, true, true},
        {"btlinin", 4, 0, 0, false, true},          {"btlinin", -1, 0, 0, false, true},
        {"velmo", 0, 0x104, 0, true, false},        {"velmo", 3, 0x110, 0, true, false},
        {"velmo", 4, 0, 0, false, false},           {"velmo", -1, 0, 0, false, false},
        {"tutorial", 0, 0x120, 0, true, true},      {"tutorial", 63, 0x124, 31, true, true},
        {"tutorial", 64, 0, 0, false, true},        {"citytech", 0, 0x200, 0, true, true},
        {"citytech", 63, 0x204, 31, true, true},    {"citytech", 64, 0, 0, false, true},
        {"combo", 0, 0x148, 0, true, false},        {"combo", 103, 0x154, 7, true, false},
        {"combo", 104, 0, 0, false, false},         {"combo", -1, 0, 0, false, false},
        {"inishie", 1150, 0x158, 0, true, true},    {"inishie", 1200, 0x15C, 18, true, true},
        {"inishie", 1231, 0x160, 17, true, true},   {"inishie", 1149, 0, 0, true, true},
        {"inishie", 100, 0, 0, true, true},         {"inishie", 1232, 0, 0, false, true},
        {"inishie", 1240, 0, 0, false, true},       {"inishie", 1259, 0, 0, false, true},
        {"inishie", 1260, 0, 0, true, true},        {"face", 500, 0x168, 0, true, true},
        {"face", 1104, 0x168, 4, true, true},       {"face", 1127, 0x168, 6, true, true},
        {"face", 1105, 0, 0, false, true},          {"face", 600, 0, 0, false, true},
    };
    const std::vector<SFamily> families = Families();
    for (const SFlagCase& c : cases) {
        SCOPED_TRACE(std::string(c.pszFamily) + " " + std::to_string(c.n));
        const SFamily* family = nullptr;
        for (const SFamily& f : families) {
            if (std::strcmp(f.pszName, c.pszFamily) == 0) {
                family = &f;
            }
        }
        // A case whose family name matches nothing stops the test here instead of calling through
        // a null pointer.
        ASSERT_NE(family, nullptr);
        // Each case gets a new game and no Reset: the bit counts below need an all-zero block, and
        // the defaults have bits of their own, such as those of volume 100.
        CGame game;
        family->set(game, c.n, 1);
        EXPECT_EQ(family->is(game, c.n), c.bAnswer);
        if (c.uiOffset == 0) {
            // Counting over the whole block also catches an outside index that wrote beyond its
            // own family's words.
            EXPECT_EQ(uiSetBits(*game.pGetSystemData()), 0u);
            continue;
        }
        // The count and the next check belong together: exactly one bit is set, and it is the
        // expected one.
        EXPECT_EQ(uiSetBits(*game.pGetSystemData()), 1u);
        EXPECT_EQ((uiReadAt(game.pGetSystemData()->aby, c.uiOffset, 4) >> c.uiBit) & 1u, 1u);
        family->set(game, c.n, 0);
        // For a family that cannot clear, the single bit has to survive the second call.
        EXPECT_EQ(uiSetBits(*game.pGetSystemData()), c.bClears ? 0u : 1u);
    }
}

// The user id: at most 17 bytes up to the text's end, the rest of the field cleared, the padding
// after it untouched; null changes nothing.
TEST(GameSettingsTest, PlazoIdKeepsToSeventeenBytes)
{
    CGame game;
    uint8_t* block = game.pGetSystemData()->aby;
    // Covers the 17 bytes of the id and the 3 padding bytes before the next field at 0x014, so
    // that any byte written or left alone can be told apart.
    std::memset(block, 0x77, 0x14);
    game.SetPlazoID("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    // Compared as bytes, not as a string: the 26 letters are cut after Q and fill the field with
    // no room for a terminator, so reading it as text would run on into the padding.
    EXPECT_EQ(std::memcmp(block, "ABCDEFGHIJKLMNOPQ", 17), 0);
    EXPECT_EQ(block[17], 0x77);
    EXPECT_EQ(block[19], 0x77);
    game.SetPlazoID("xyz");
    EXPECT_STREQ(game.GetPlazoID(), "xyz");
    for (uint32_t i = 3; i < 17; ++i) {
        // The tail of the longer id set before has to be gone, or its letters would remain in the
        // saved file behind the short id.
        EXPECT_EQ(block[i], 0) << i;
    }
    game.SetPlazoID(nullptr);
    EXPECT_STREQ(game.GetPlazoID(), "xyz");
    // The getter returns a pointer into the settings block itself, so what it shows changes with
    // the next SetPlazoID.
    EXPECT_EQ(static_cast<const void*>(game.GetPlazoID()), static_cast<const void*>(block));
}

TEST(GameSettingsTest, UnlockableFacesAndTheLastSavedCopy)
{
    // The order matters: a face's position here is its index, and that index is its bit in the
    // flag word at 0x168, so 1104 is index 4 and bit 4.
    const uint32_t faces[] = {500, 1101, 1102, 1103, 1104, 1126, 1127};
    for (uint32_t i = 0; i < 7; ++i) {
        EXPECT_EQ(CGame::uiGetUnlockFaceIndex(faces[i]), i);
        EXPECT_TRUE(CGame::bUnlockFaceID(faces[i]));
    }
    // Values next to and between the listed ones, to show that the faces form a list and not a
    // range. 0xFFFFFFFF is the answer for no index and is itself no face.
    for (const uint32_t other : {0u, 499u, 600u, 1100u, 1105u, 1128u, 0xFFFFFFFFu}) {
        EXPECT_EQ(CGame::uiGetUnlockFaceIndex(other), 0xFFFFFFFFu) << other;
        EXPECT_FALSE(CGame::bUnlockFaceID(other)) << other;
    }

    CGame game;
    game.pGetSystemData()->Reset();
    game.SetGameLevel(3);
    game.SetSysDataOld(game.pGetSystemData());
    EXPECT_EQ(std::memcmp(game.pGetPrevSystemData()->aby, game.pGetSystemData()->aby, SD::kBytes), 0);
    // Source and destination are the same block here, and the contents have to survive it.
    game.SetSysDataOld(game.pGetPrevSystemData());  // onto itself
    EXPECT_EQ(std::memcmp(game.pGetPrevSystemData()->aby, game.pGetSystemData()->aby, SD::kBytes), 0);
    game.SetSysDataOld(nullptr);
    // Null leaves the earlier copy in place, so the level of 3 saved above is still there.
    EXPECT_EQ(game.pGetPrevSystemData()->nGet<SD::kGameLevel>(), 3);
}

}  // namespace game_settings_test
