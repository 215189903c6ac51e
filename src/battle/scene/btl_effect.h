// The battle's picture effects over the field: one picture (CBtlEffect), the column of a tactic's
// rising and falling ability arrows at a unit (CBtlEffectBuff) and a number of digit pictures
// (CBtlEffectNumber), handed to the effect manager to animate and draw.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"
#include "ui/framework/effect_anime.h"

class CQuorSurface;
class CTactics;
class CUnitFormation;

class CBtlEffect {
public:
    // The frame from region of surface, drifting by offset (pixels per second) for a ms, fading in
    // over b ms and out from c ms on; t: the frame's time. Nothing without a surface.
    void Initialize(CQuorSurface* surface, const CREGION& region, CNPOINT offset, int32_t t, int32_t a, int32_t b,
                    int32_t c);
    // Starts the effect at pos; null without a surface or when the effect manager has no room.
    CEffectAnime* pcCreate(const CNPOINT& pos, uint32_t priority);

    CQuorSurface* pGetSurface() const { return m_pSurface; }
    const SEffectKey& rGetKey() const { return m_Key; }
    const SEffectControl& rGetControl() const { return m_Control; }

private:
    CQuorSurface* m_pSurface = nullptr;
    SEffectKey m_Key{};
    SEffectConfig m_Config{};
    SEffectControl m_Control{};
};

class CBtlEffectBuff {
public:
    static constexpr int32_t kArrowNum = 20;
    // The first arrow's picture part; arrow i is part kFirstPart + i.
    static constexpr int32_t kFirstPart = 2328;
    // Each arrow stacks this far above the one before.
    static constexpr int32_t kStep = 16;
    enum EType : int32_t {};

    // The 20 arrows from their picture parts; a fall arrow (odd) drifts the other way.
    void Initialize(CNPOINT offset, int32_t t, int32_t a, int32_t b, int32_t c);
    CEffectAnime* pcCreate(EType type, const CNPOINT& pos, uint32_t priority);
    // The tactic's column of arrows at pos, a rise for an ability above its neutral value, a fall
    // below; with both units, each in sideUnit's side's battle colour, queued at unit.
    void Create(const CTactics* tactic, const CNPOINT& pos, uint32_t priority, CUnitFormation* unit,
                const CUnitFormation* sideUnit);
    // The arrow pictures the tactic chooses, in order (what Create starts).
    static int32_t nChoose(const CTactics* tactic, int32_t chosen[kArrowNum]);

    CBtlEffect& rGetArrow(int32_t i) { return m_aArrow[i]; }

private:
    CBtlEffect m_aArrow[kArrowNum];
};

class CBtlEffectNumber {
public:
    static constexpr int32_t kDigitMax = 10;
    static constexpr int32_t kDigitWidth = 10;
    static constexpr int32_t kDigitHeight = 16;
    static constexpr int32_t kDigitSpacing = 8;

    // Digit d is the 10 x 16 frame region.x + 10 d of surface; nothing without a surface.
    void Initialize(CQuorSurface* surface, const CREGION& region, CNPOINT offset, int32_t t, int32_t a, int32_t b,
                    int32_t c);
    // value's digits (at most ten), the middle one centred on pos, the others placed from it 8 apart
    // (the least significant rightmost); the middle digit's effect, null when it did not start.
    CEffectAnime* pcCreate(int32_t value, const CNPOINT& pos, uint32_t priority);

private:
    CQuorSurface* m_pSurface = nullptr;
    SEffectKey m_aKey[kDigitMax]{};
    SEffectConfig m_aConfig[kDigitMax]{};
    SEffectControl m_Control{};
};
