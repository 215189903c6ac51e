// The experience rules of card reinforcement over the owned card's getters and the configuration.
#include "online/core/compose_exp.h"

#include <algorithm>
#include <climits>

#include "gamedata/net_config.h"
#include "gamedata/net_user_card.h"
#include "online/core/net_srv_data.h"

namespace compose_exp {

namespace {
constexpr int32_t kGaugeWidth = 256;
constexpr uint32_t kMessageAtMax = 6588;
constexpr uint32_t kMessageNoMaterial = 6759;
constexpr uint32_t kMessageNoBase = 6758;

// E(k), k kept within 0..7.
int32_t nThreshold(int32_t k) { return static_cast<int32_t>(CNetConfig::uGetLevelUpExperience(std::clamp(k, 0, 7))); }

// A float truncated toward zero, held within the int range (a float past it has no int value).
int32_t nSaturated(float value)
{
    if (!(value > -2147483648.0f)) {
        return value != value ? 0 : INT32_MIN;
    }
    if (value >= 2147483648.0f) {
        return INT32_MAX;
    }
    return static_cast<int32_t>(value);
}
}  // namespace

int32_t nGaugeFill(int64_t numerator, int64_t span, int32_t width)
{
    if (span <= 0) {
        return width;
    }
    return static_cast<int32_t>(std::clamp<int64_t>(numerator * width / span, 0, width));
}

int32_t nGetAddExp(const CNetUserCard* base, const CNetUserCard* material)
{
    if (base == nullptr || material == nullptr) {
        return 0;
    }
    const float table = static_cast<float>(static_cast<int32_t>(
        CNetConfig::uGetTrainingExpTable(base->eGetCardRarelity(), material->eGetCardRarelity())));
    float gain = 0.0f;
    if (base->eGetCard() == material->eGetCard()) {
        gain = table * static_cast<float>(CNetConfig::uGetTrainingParam1());
    } else {
        const float level = table * static_cast<float>(material->nGetCardLevel());
        gain = level * static_cast<float>(CNetConfig::uGetTrainingParam2());
    }
    return nSaturated(gain / 100.0f);
}

SComposePreview Preview(const CNetUserCard* base, const CNetUserCard* const* materials, int32_t count, bool fusion)
{
    SComposePreview p;
    if (base == nullptr) {
        return p;
    }
    p.nExpBefore = static_cast<int32_t>(base->uiGetExperience());
    // The card's own maximum, but never more than the stored experience field holds: the composition
    // keeps no more, so the preview must not promise it.
    p.nMaxExp = std::min(base->nGetMaxExp(), _SNetCSSrvUserCardData::kMaxExperience);
    p.nLevelBefore = base->nGetCardLevel();
    p.anAbilityBefore[0] = base->nGetCardTousotsu();
    p.anAbilityBefore[1] = base->nGetCardBuryoku();
    p.anAbilityBefore[2] = base->nGetCardChiryoku();
    // Summed wide: a hundred gains near the int range must not wrap before the cap.
    int64_t gain = 0;
    for (int32_t i = 0; materials != nullptr && i < count; ++i) {
        if (materials[i] != nullptr && materials[i]->eGetCard() >= 0) {
            gain += nGetAddExp(base, materials[i]);
        }
    }
    p.nGain = static_cast<int32_t>(std::clamp<int64_t>(gain, INT32_MIN, INT32_MAX));
    p.nExpAfter = p.nExpBefore;
    if (gain > 0 && !fusion) {
        p.nExpAfter = static_cast<int32_t>(std::min<int64_t>(int64_t{p.nExpBefore} + gain, p.nMaxExp));
    }
    p.nLevelAfter = CNetConfig::nGetLevel(static_cast<uint32_t>(p.nExpAfter));
    for (int32_t a = 0; a < 3; ++a) {
        p.anAbilityAfter[a] = p.anAbilityBefore[a] + (p.nLevelAfter - p.nLevelBefore);
    }
    const int32_t i = p.nLevelAfter - 1;
    const int64_t numerator = std::min<int64_t>(i == 0 ? p.nExpAfter : int64_t{p.nExpAfter} - nThreshold(i - 1), p.nMaxExp);
    const int64_t span = i == 0 ? nThreshold(0) : int64_t{nThreshold(i)} - nThreshold(i - 1);
    p.nGaugeNumerator = static_cast<int32_t>(std::clamp<int64_t>(numerator, INT32_MIN, INT32_MAX));
    p.nGaugeSpan = static_cast<int32_t>(std::clamp<int64_t>(span, 1, INT32_MAX));
    // A level of no span (a badly configured table) shows full.
    p.nGaugeWidth = nGaugeFill(numerator, span, kGaugeWidth);
    p.bAtMaxAfter = p.nExpAfter >= p.nMaxExp;
    p.bShowExpText = p.nLevelBefore <= 1 ? p.nExpAfter > 0 : p.nExpAfter > nThreshold(p.nLevelBefore - 2);
    return p;
}

SComposeButton ComposeButton(const CNetUserCard* base, bool firstMaterialChosen, bool fusion)
{
    const bool hasBase = base != nullptr && base->eGetCard() >= 0;
    const bool chosen = hasBase && firstMaterialChosen;
    const bool atMax = hasBase && static_cast<int64_t>(base->uiGetExperience()) >= base->nGetMaxExp();
    SComposeButton b;
    b.bPushable = fusion ? chosen : chosen && !atMax;
    if (!b.bPushable) {
        b.uiMessage = atMax ? kMessageAtMax : hasBase ? kMessageNoMaterial : kMessageNoBase;
    }
    return b;
}

}  // namespace compose_exp
