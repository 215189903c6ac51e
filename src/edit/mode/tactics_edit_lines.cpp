// The tactic editor's slider lines over the tactic record's battle values.
#include "edit/mode/tactics_edit_lines.h"

#include <cstdio>

#include "core/lowlib/func_min_max.h"

namespace tactics_edit_lines {

namespace {

using ST = STacticsSaveData;

// The signed value fields of the stat lines 3 to 9 and 13, by kind.
SRawField fieldOf(E_EDIT kind)
{
    // A kind without a case reads the cost field. EDIT_RANGE yields kRangeX alone, which can stand
    // for both axes because WriteBack sets kRangeY to the same value.
    switch (kind) {
    case EDIT_TOUSOTSU: return ST::kTousotsu;
    case EDIT_BURYOKU: return ST::kBuryoku;
    case EDIT_CHIRYOKU: return ST::kIntelligence;
    case EDIT_TOTAL_POWER: return ST::kTotalPower;
    case EDIT_OFFENCE: return ST::kOffence;
    case EDIT_HAKAI: return ST::kHakaiPower;
    case EDIT_PROTECTION: return ST::kProtection;
    case EDIT_MOBILE: return ST::kMobilePower;
    case EDIT_RANGE_RATE: return ST::kRange;
    case EDIT_VIEW: return ST::kView;
    case EDIT_HEIRYOKU: return ST::kHeiryoku;
    case EDIT_TIME: return ST::kTime;
    case EDIT_RANGE: return ST::kRangeX;
    case EDIT_COST:
    default: return ST::kCost;
    }
}

int32_t nValue(E_EDIT kind, const ST& r) { return nGetRawField(r.aby, fieldOf(kind)); }

int32_t nAbs(int32_t v) { return v < 0 ? -v : v; }

// Rates are stored in tenths, so 10 means 1.0 times, that is, no change.
bool isRate(E_EDIT kind) { return kind == EDIT_MOBILE || kind == EDIT_RANGE_RATE || kind == EDIT_VIEW; }
// This test and the next compare enum positions, so the kinds between the two bounds must stay
// consecutive in E_EDIT.
bool isAbility(E_EDIT kind) { return kind >= EDIT_TOUSOTSU && kind <= EDIT_CHIRYOKU; }
bool isPower(E_EDIT kind) { return kind >= EDIT_TOTAL_POWER && kind <= EDIT_PROTECTION; }

// Captions by kind for a value of 0 or more and for a negative one.
struct SCaption {
    const char* pszUp;
    const char* pszDown;
};
// Indexed directly by kind, so the entries must keep the order of E_EDIT. The last pair is null
// because pszCaption picks that kind's text from the effect group instead.
constexpr SCaption kCaptions[EDIT_NUM] = {
    {"\x8f\xc1\x94\xef\x8d\xd1\x94\x7a", "\x8f\xc1\x94\xef\x8d\xd1\x94\x7a"},        // 消費采配
    {"\x8c\xf8\x89\xca\x94\xcd\x88\xcd", "\x8c\xf8\x89\xca\x94\xcd\x88\xcd"},        // 効果範囲
    {"\x8c\xf8\x89\xca\x8e\x9e\x8a\xd4", "\x8c\xf8\x89\xca\x8e\x9e\x8a\xd4"},        // 効果時間
    {"\x93\x9d\x97\xa6\x8f\xe3\x8f\xb8", "\x93\x9d\x97\xa6\x8c\xb8\x8f\xad"},        // 統率上昇 / 減少
    {"\x95\x90\x97\xcd\x8f\xe3\x8f\xb8", "\x95\x90\x97\xcd\x8c\xb8\x8f\xad"},        // 武力
    {"\x92\x6d\x97\xcd\x8f\xe3\x8f\xb8", "\x92\x6d\x97\xcd\x8c\xb8\x8f\xad"},        // 知力
    {"\x90\xed\x93\xac\x97\xcd\x8f\xe3\x8f\xb8", "\x90\xed\x93\xac\x97\xcd\x8c\xb8\x8f\xad"},  // 戦闘力
    {"\x8d\x55\x8c\x82\x8f\xe3\x8f\xb8", "\x8d\x55\x8c\x82\x8c\xb8\x8f\xad"},        // 攻撃
    {"\x94\x6a\x89\xf3\x97\xcd\x8f\xe3\x8f\xb8", "\x94\x6a\x89\xf3\x97\xcd\x8c\xb8\x8f\xad"},  // 破壊力
    {"\x96\x68\x8c\xe4\x8f\xe3\x8f\xb8", "\x96\x68\x8c\xe4\x8c\xb8\x8f\xad"},        // 防御
    {"\x8b\x40\x93\xae\x97\xcd\x95\xcf\x89\xbb", "\x8b\x40\x93\xae\x97\xcd\x95\xcf\x89\xbb"},  // 機動力変化
    {"\x8e\xcb\x92\xf6\x95\xcf\x89\xbb", "\x8e\xcb\x92\xf6\x95\xcf\x89\xbb"},        // 射程変化
    {"\x8e\x8b\x8a\x45\x95\xcf\x89\xbb", "\x8e\x8b\x8a\x45\x95\xcf\x89\xbb"},        // 視界変化
    {nullptr, nullptr},
};
constexpr const char* kRecovery = "\x89\xf1\x95\x9c\x97\xca";  // 回復量
constexpr const char* kPower = "\x88\xd0\x97\xcd";             // 威力
constexpr const char* kRateFormat = "%d.%d\x94\x7b";            // %d.%d倍

// Order of the lines on screen, which differs from the enum: protection comes before EDIT_HAKAI.
// It is also the priority when more kinds qualify than there are sliders.
constexpr E_EDIT kOrder[EDIT_NUM] = {EDIT_COST,     EDIT_RANGE,   EDIT_TIME,       EDIT_TOUSOTSU, EDIT_BURYOKU,
                                     EDIT_CHIRYOKU, EDIT_TOTAL_POWER, EDIT_OFFENCE, EDIT_PROTECTION, EDIT_HAKAI,
                                     EDIT_MOBILE,   EDIT_RANGE_RATE, EDIT_VIEW,     EDIT_HEIRYOKU};

}  // namespace

EGroup eGroupOf(const STacticsSaveData& record)
{
    switch (record.nGet<ST::kEffectKind>()) {
    case 0: case 1: case 2: case 7: case 9: return GROUP_STRENGTHEN;
    case 3: case 4: case 5: case 6: case 8: return GROUP_HINDER;
    default: return GROUP_NONE;
    }
}

bool isOffered(E_EDIT kind, const STacticsSaveData& game, const STacticsSaveData& working)
{
    // Stat lines are judged by the game's record, not the working one, so moving a slider can't
    // make its own line disappear. The range line instead depends on the working record's target.
    switch (kind) {
    case EDIT_COST: return true;
    case EDIT_RANGE: {
        const int32_t target = working.nGet<ST::kTarget>();
        return target == 0 || target == 1;
    }
    case EDIT_MOBILE:
    case EDIT_RANGE_RATE:
    case EDIT_VIEW: return nValue(kind, game) != 10;
    // The bounds are tested first, so EDIT_NUM or a negative kind is refused before its value is
    // read. A stat of 0 in the game gets no slider.
    default: return kind > EDIT_RANGE && kind < EDIT_NUM && nValue(kind, game) != 0;
    }
}

int32_t nBuildLines(const STacticsSaveData& game, const STacticsSaveData& working, E_EDIT (&lines)[kLineMax])
{
    int32_t count = 0;
    for (const E_EDIT kind : kOrder) {
        // Once kLineMax lines are filled, later kinds in kOrder are dropped. Entries of lines from
        // the returned count on are left untouched, so callers must go by the count.
        if (count < kLineMax && isOffered(kind, game, working)) {
            lines[count++] = kind;
        }
    }
    return count;
}

SSlider GetSlider(E_EDIT kind, const STacticsSaveData& working)
{
    // Sliders carry a positive magnitude in display units: minimum, maximum, step and current
    // value. The scales here must mirror those in WriteBack, or a value would change merely by
    // being written back.
    const int32_t v = nValue(kind, working);
    const auto u = [](int32_t n) { return static_cast<uint32_t>(n); };
    if (kind == EDIT_COST) {
        return {1, 9, 1, u(v / 10)};
    }
    if (kind == EDIT_RANGE) {
        return {40, 100, 1, u(v / 10)};
    }
    if (kind == EDIT_TIME) {
        return {1, 200, 1, u(v / 1000)};
    }
    if (isAbility(kind)) {
        return {1, 100, 1, u(nAbs(v))};
    }
    if (isPower(kind)) {
        // One stored point counts as 5 on the slider, so a stored -6 appears as 30.
        return {5, kind == EDIT_HAKAI ? 50u : 150u, 5, u(nAbs(v) * 5)};
    }
    if (isRate(kind)) {
        // The current value picks the side of 1.0 times: 8 gives 80 on 10 to 90, 15 gives 150 on
        // 110 to 200. Neither range contains 100, so a reduction can't be dragged into an increase
        // or to no change.
        return v <= 10 ? SSlider{10, 90, 10, u(v * 10)} : SSlider{110, 200, 10, u(v * 10)};
    }
    return {10, 150, 10, u(nAbs(v) * 10)};
}

void WriteBack(E_EDIT kind, uint32_t slider, STacticsSaveData& working)
{
    const auto s = static_cast<int32_t>(slider);
    // The slider has no sign, so it is taken from the record before the write: a stored -6 with
    // the slider moved to 40 becomes -8. The signed sliders start at one stored step, never 0,
    // since a stored 0 would lose the sign for the next write.
    const bool negative = nValue(kind, working) < 0;
    const auto sign = [negative](int32_t n) { return negative ? -n : n; };
    if (kind == EDIT_COST) {
        // The limits bound the stored value and are wider than the slider's span: the top slider
        // value 9 stores 90, well under 200.
        working.Set<ST::kCost>(FuncMinMax(0, s * 10, 200));
    } else if (kind == EDIT_RANGE) {
        const int32_t range = FuncMinMax(0, s * 10, 1000);
        // Both axes get the same extent, so an edited range has equal sides.
        working.Set<ST::kRangeX>(range);
        working.Set<ST::kRangeY>(range);
    } else if (kind == EDIT_TIME) {
        working.Set<ST::kTime>(FuncMinMax(0, s * 1000, 500000));
    } else if (isAbility(kind)) {
        SetRawField(working.aby, fieldOf(kind), FuncMinMax(-100, sign(s), 100));
    } else if (isPower(kind)) {
        SetRawField(working.aby, fieldOf(kind), FuncMinMax(-127, sign(s / 5), 127));
    } else if (isRate(kind)) {
        SetRawField(working.aby, fieldOf(kind), FuncMinMax(0, s / 10, 100));
    } else if (kind == EDIT_HEIRYOKU) {
        working.Set<ST::kHeiryoku>(FuncMinMax(-100, sign(s / 10), 100));
    }
}

const char* pszCaption(E_EDIT kind, const STacticsSaveData& working)
{
    // Handled ahead of the table, whose entry for this kind is null. A record in neither effect
    // group has no caption, so callers must accept null.
    if (kind == EDIT_HEIRYOKU) {
        const EGroup group = eGroupOf(working);
        return group == GROUP_STRENGTHEN ? kRecovery : group == GROUP_HINDER ? kPower : nullptr;
    }
    if (kind < 0 || kind >= EDIT_NUM) {
        return nullptr;
    }
    // Zero takes the caption for increases. The minus sign is expressed by this choice of text, as
    // FormatValue prints stats without it.
    return nValue(kind, working) < 0 ? kCaptions[kind].pszDown : kCaptions[kind].pszUp;
}

void FormatValue(E_EDIT kind, const STacticsSaveData& working, char (&out)[32])
{
    const int32_t v = nValue(kind, working);
    if (isRate(kind)) {
        // The tenths are split into whole and fraction: 15 prints as 1.5 and 8 as 0.8, while the
        // slider holds 150 and 80.
        std::snprintf(out, sizeof(out), kRateFormat, static_cast<int>(v / 10), static_cast<int>(v % 10));
        return;
    }
    int32_t shown = 0;
    // Outside the rates, the scales match GetSlider, so the printed number equals the slider's
    // value; a stored time of 12000 prints as 12.
    if (kind == EDIT_COST || kind == EDIT_RANGE) {
        shown = v / 10;
    } else if (kind == EDIT_TIME) {
        shown = v / 1000;
    } else if (isAbility(kind)) {
        shown = nAbs(v);
    } else if (isPower(kind)) {
        shown = nAbs(v) * 5;
    } else {
        shown = nAbs(v) * 10;
    }
    std::snprintf(out, sizeof(out), "%d", static_cast<int>(shown));
}

}  // namespace tactics_edit_lines
