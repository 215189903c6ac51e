// The setting searches of a G1S file: for each setting kind, the cost of serving a request with each
// record of the file, and the walk that keeps the cheapest record. Costs are summed in wrapping 32-bit
// arithmetic and compared as signed values.
#include <cstdint>

#include "gfx/g1s/shader_file.h"

namespace ovra {

namespace shader_file_find {

using H = S_G1S_FILEHEADER;

int32_t nSigned(uint32_t value) { return static_cast<int32_t>(value); }

// |a - b| of the values taken as signed 32-bit, wrapping.
uint32_t uiAbsDiff(uint32_t a, uint32_t b)
{
    const uint32_t d = a - b;
    return nSigned(d) < 0 ? 0u - d : d;
}

uint32_t uiSignedMax(uint32_t a, uint32_t b) { return nSigned(a) < nSigned(b) ? b : a; }

// The cheapest record of a walk: its index (-1 without records) and cost.
struct S_BEST_SETTING {
    int32_t nIndex = -1;
    int32_t nCost = 0;
};

// Walks a setting table of count records of recordSize bytes from index 0, each read by read and
// costed by cost(record) -> u32, keeping the first of the lowest signed costs; a record of cost 0 is
// taken at once and ends the walk.
template <typename Read, typename Cost>
S_BEST_SETTING FindLowestCost(const CShaderFile& file, uint32_t countField, uint32_t tableOffset, uint32_t recordSize,
                              Read read, Cost cost)
{
    const uint8_t* table = file.GetHeaderBlock() + tableOffset;
    const uint32_t count = file.GetHeader().uiGet(countField);
    S_BEST_SETTING best;
    for (uint32_t i = 0; i < count; ++i) {
        const int32_t c = nSigned(cost(read(table + uint64_t{recordSize} * i)));
        if (c == 0) {
            return {static_cast<int32_t>(i), 0};  // exact, even after a negative cost
        }
        if (best.nIndex < 0 || c < best.nCost) {
            best = {static_cast<int32_t>(i), c};
        }
    }
    return best;
}

void SetFound(bool* found, bool value)
{
    if (found != nullptr) {
        *found = value;
    }
}

// The scene record's miss (what it lacks: 0 when it serves the request) and extra (what it has beyond
// the request) for the request flags m, already masked.
void SceneCost(const S_SHLIB_SCENE_SETTING& request, uint32_t m, const S_SHLIB_SCENE_SETTING& record,
               uint32_t& miss, uint32_t& extra)
{
    const uint32_t f = record.uiFlags;
    const uint32_t x = m & ~f;
    miss = (x & ~0x80u) * 65536u + ((x & 0x80u) != 0 ? 1u : 0u);
    extra = (f & ~m) != 0 ? 1u : 0u;
    // Lights: too few is a miss; more than asked is extra when the record allows it, else a miss.
    for (uint32_t k = 0; k < kShlibLightKinds; ++k) {
        const uint32_t r = record.light.auiCount[k];
        const uint32_t q = request.light.auiCount[k];
        if (r < q) {
            miss += (q - r) * 256u;
        } else if ((f & (1u << k)) != 0) {
            extra += r - q;
        } else {
            miss += (r - q) * 16u;
        }
    }
    const uint32_t mainLight = uiAbsDiff(request.uiMainLightType, record.uiMainLightType) * 4096u;
    if (request.uiFogType == 0) {
        extra += uiAbsDiff(record.uiFogType, request.uiFogType);
        miss += mainLight;
    } else {
        miss += uiAbsDiff(request.uiFogType, record.uiFogType) + uiAbsDiff(request.uiFogFormula, record.uiFogFormula) +
                mainLight;
    }
    // Shadow mode: a flexible record may exceed the request (extra) unless both modes are different
    // ones from 7 upward; above 7 with the jitter texture asked for, the excess lowers the miss.
    const uint32_t s = record.uiShadowMode;
    const uint32_t t = request.uiShadowMode;
    if ((f & 0x100u) != 0 && !(s >= 7 && t >= 7 && s != t)) {
        if (s < t) {
            miss += t - s;
        } else if ((t & 4u) == 0 || s <= 7) {
            extra += s - t;
        } else {
            miss += t - s;
        }
    } else {
        miss += uiAbsDiff(t, s);
    }
    if (t != 0) {
        miss += uiAbsDiff(request.uiShadowSetting0, record.uiShadowSetting0) * 4096u +
                uiAbsDiff(request.uiShadowSetting1, record.uiShadowSetting1) * 256u;
    }
}

uint32_t uiSkinningCost(const S_SHLIB_SKINNING_SETTING& request, const S_SHLIB_SKINNING_SETTING& record)
{
    const uint32_t q = request.uiFlags;
    const uint32_t w = request.uiWeightNum;
    const uint32_t p = request.uiPaletteSize;
    const uint32_t l = request.uiPaletteLimit;
    const uint32_t f = record.uiFlags;
    const uint32_t rw = record.uiWeightNum;
    const uint32_t rp = record.uiPaletteSize;
    const uint32_t rl = record.uiPaletteLimit;
    const uint32_t need = uiSignedMax(w + 1u, p);
    uint32_t cost = (q & 0x1Du & ~f) * 65536u;
    // Without bit 2 the record serves only requests that agree on having a palette.
    if ((f & 4u) == 0 && (p == 0) != (rp == 0)) {
        cost += p + rp == 1 ? 1u : 65536u;
    }
    if ((q & 0x20u) == 0 && (f & 0x20u) != 0) {
        cost += 65536u;
    }
    if ((q & 0xC0u) != (f & 0xC0u)) {
        cost += 16777216u;
    }
    cost += uiSignedMax(need - uiSignedMax(rw + 1u, rp), 0) * 4096u;
    if ((f & 1u) == 0) {
        cost += uiAbsDiff(rw, w);
    }
    if (rl < l) {
        cost += rl == 0 ? 16777216u : (l - rl) * 65536u;
    } else if (l == 0 && rl != 0) {
        cost += 16777216u;
    }
    return cost;
}

// The material record's total: its cost x 4 plus the fields relaxed, or only the fields relaxed when
// the relaxation leaves no cost (compatible).
uint32_t uiMaterialCost(const S_SHLIB_MATERIAL_SETTING& request, const S_SHLIB_MATERIAL_SETTING& record,
                        bool& compatible)
{
    const uint32_t qr = request.uiRelaxation & 0xFu;
    const uint32_t f = record.uiRelaxation;
    const uint32_t c = record.uiFlags;
    uint32_t cost = (qr & ~f) * 65536u + (c ^ request.uiFlags);
    uint32_t relaxed = 0;
    for (uint32_t k = 0; k < 4; ++k) {
        const uint32_t mask = 0xFu << (4 * k);
        if ((f & (1u << k)) != 0 && (cost & mask) != 0) {
            cost &= ~(c & mask);
            if ((cost & mask) == 0) {
                ++relaxed;
            }
        }
    }
    compatible = cost == 0;
    return compatible ? relaxed : cost * 4u + relaxed;
}

uint32_t uiTexBlendCost(const S_SHLIB_TEXBLEND_SETTING& request, const S_SHLIB_TEXBLEND_SETTING& record)
{
    const uint32_t q = request.uiFlags;
    const uint32_t f = record.uiFlags;
    uint32_t v = (q & 0x20u) != 0 ? q & 0xFFFu : q & 0xF7Fu;
    if ((v & 0x60u) == 0) {
        v &= ~0x10u;
    }
    if ((v & 0x200u) != 0) {
        v |= 8u;
    }
    const uint32_t a = (v & ~0x40u) | 0x100u;
    const uint32_t b = (v & ~0x40u) | 0x20u;
    uint32_t cost = (v & ~f) * 65536u;
    const uint32_t t = ((f ^ v) & ((f & 0x100u) != 0 ? 0x20u : 0x60u)) * 65536u;
    const uint32_t tUnlessBit4 = (f & 0x10u) == 0 ? t : 0u;
    // A request with bit 6 that the record lacks is rescued by a record with all of A or all of B.
    if (cost != 0 && (v & 0x40u) != 0 && (f & a) == a) {
        cost = (f & 0x10u) == 0 ? t + 1u : 1u;
    } else if (cost != 0 && (v & 0x40u) != 0 && (f & b) == b) {
        cost = 2u + tUnlessBit4;
    } else {
        cost += tUnlessBit4;
    }
    const uint32_t qn = request.uiStageNum;
    const uint32_t rn = record.uiStageNum;
    if ((f & 1u) == 0) {
        cost += uiAbsDiff(qn, rn) * 16u;
    } else if (rn < qn) {
        cost += (qn - rn) * 16u;
    } else {
        cost += rn - qn;
    }
    if (qn != 0 && rn != 0) {
        const int16_t recordAlpha = record.aStage[0].sAlphaOp;
        const int16_t requestAlpha = request.aStage[0].sAlphaOp;
        if (recordAlpha != 0) {
            if ((f & 0x102u) == 0 && requestAlpha != recordAlpha) {
                cost += 4u;
            }
        } else if (requestAlpha != 0) {
            cost += 16u;
        }
        // A record holds eight stages: a larger stage count compares those eight.
        if ((f & 2u) == 0) {
            const uint32_t stages = qn < kShlibTexBlendStages ? qn : kShlibTexBlendStages;
            for (uint32_t s = 1; s < stages; ++s) {
                cost += (uiAbsDiff(static_cast<uint32_t>(request.aStage[s].sColorOp),
                                   static_cast<uint32_t>(record.aStage[s].sColorOp)) +
                         uiAbsDiff(static_cast<uint32_t>(request.aStage[s].sAlphaOp),
                                   static_cast<uint32_t>(record.aStage[s].sAlphaOp))) *
                        16u;
            }
        }
    }
    if ((v & 0x20u) != 0 && (f & 0x80u) != (v & 0x80u)) {
        cost += 1u;
    }
    return cost;
}

uint32_t uiMRTCost(const S_SHLIB_MRT_SETTING& request, const S_SHLIB_MRT_SETTING& record)
{
    const auto diff = [&](int k) {
        return uiAbsDiff(static_cast<uint32_t>(request.acValue[k]), static_cast<uint32_t>(record.acValue[k]));
    };
    return diff(0) * 65536u + diff(1) * 256u + diff(2);
}

}  // namespace shader_file_find

int32_t CShaderFile::FindSceneSetting(const S_SHLIB_SCENE_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    const uint32_t count = GetHeader().uiGet(H::kSceneCount);
    const uint8_t* table = GetHeaderBlock() + GetSceneSettingOffset();
    const uint32_t m = request.uiFlags & 0x37FFu;
    int32_t best = -1;
    int32_t bestMiss = INT32_MAX;
    int32_t bestExtra = INT32_MAX;
    bool compatibleSeen = false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t miss = 0;
        uint32_t extra = 0;
        SceneCost(request, m, ReadSceneSetting(table + uint64_t{kG1SSceneSettingSize} * i), miss, extra);
        if (miss == 0) {
            // Compatible: the least extra wins, and no incompatible record can win any more.
            compatibleSeen = true;
            bestMiss = 0;
            if (nSigned(extra) < bestExtra) {
                best = static_cast<int32_t>(i);
                bestExtra = nSigned(extra);
            }
            if (extra == 0) {
                break;
            }
        } else if (nSigned(miss) > 0 && nSigned(miss) < bestMiss) {
            // A negative miss (a flexible shadow mode far above the request outweighing the rest)
            // is neither compatible nor a candidate.
            best = static_cast<int32_t>(i);
            bestMiss = nSigned(miss);
        }
    }
    SetFound(found, compatibleSeen);
    return best;
}

int32_t CShaderFile::FindInstancingSetting(const S_SHLIB_INSTANCING_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    const uint32_t key = request.uiFlags & 0xF1FF1u;
    const S_BEST_SETTING best =
        FindLowestCost(*this, H::kInstancingCount, GetInstancingSettingOffset(), kG1SInstancingSettingSize,
                       ReadInstancingSetting, [&](const S_SHLIB_INSTANCING_SETTING& r) { return key ^ r.uiFlags; });
    SetFound(found, best.nIndex >= 0 && best.nCost == 0);
    return best.nIndex;
}

int32_t CShaderFile::FindSkinningSetting(const S_SHLIB_SKINNING_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    const S_BEST_SETTING best =
        FindLowestCost(*this, H::kSkinningCount, GetSkinningSettingOffset(), kG1SSkinningSettingSize,
                       ReadSkinningSetting, [&](const S_SHLIB_SKINNING_SETTING& r) { return uiSkinningCost(request, r); });
    SetFound(found, best.nIndex >= 0 && best.nCost == 0);
    return best.nIndex;
}

int32_t CShaderFile::FindMaterialSetting(const S_SHLIB_MATERIAL_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    // Found once any record is compatible, even when an incompatible one of no higher total came first.
    bool compatibleSeen = false;
    const S_BEST_SETTING best = FindLowestCost(
        *this, H::kMaterialCount, GetMaterialSettingOffset(), kG1SMaterialSettingSize, ReadMaterialSetting,
        [&](const S_SHLIB_MATERIAL_SETTING& r) {
            bool compatible = false;
            const uint32_t total = uiMaterialCost(request, r, compatible);
            compatibleSeen = compatibleSeen || compatible;
            return total;
        });
    SetFound(found, compatibleSeen);
    return best.nIndex;
}

int32_t CShaderFile::FindTextureBlendSetting(const S_SHLIB_TEXBLEND_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    const S_BEST_SETTING best =
        FindLowestCost(*this, H::kTexBlendCount, GetTextureBlendSettingOffset(), kG1STexBlendSettingSize,
                       ReadTexBlendSetting, [&](const S_SHLIB_TEXBLEND_SETTING& r) { return uiTexBlendCost(request, r); });
    // Close enough to count as found: below one stage's worth of difference.
    SetFound(found, best.nIndex >= 0 && best.nCost < 16);
    return best.nIndex;
}

int32_t CShaderFile::FindMRTSetting(const S_SHLIB_MRT_SETTING& request, bool* found) const
{
    using namespace shader_file_find;
    const S_BEST_SETTING best =
        FindLowestCost(*this, H::kMRTCount, GetMRTSettingOffset(), kG1SMRTSettingSize, ReadMRTSetting,
                       [&](const S_SHLIB_MRT_SETTING& r) { return uiMRTCost(request, r); });
    SetFound(found, best.nIndex >= 0 && best.nCost == 0);
    return best.nIndex;
}

}  // namespace ovra
