// Tactics: the tactic record, its handle with the editor's comparisons and the battle formulas, and
// the counted table.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CUnitFormation;

// One tactic record (164 bytes) as the scenario and the save keep it; the tactics editor keeps and
// compares copies of the same form.
struct STacticsSaveData : TRawRecord<164> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 23);  // equals the record's index
    static constexpr SRawBytes kName = RawBytes(2, 11);
    static constexpr SRawBytes kRuby = RawBytes(13, 15);
    static constexpr SRawBytes kExplanation = RawBytes(28, 48);
    static constexpr SRawField kCost = RawSignedBits(76, 23, 15);  // command points, in tenths
    static constexpr SRawField kTarget = RawBits(76, 14, 12);
    static constexpr SRawField kRangeType = RawBits(76, 11, 8);
    static constexpr SRawField kRangeY = RawSignedBits(80, 31, 11);
    static constexpr SRawField kRangeX = RawSignedBits(84, 31, 11);
    static constexpr SRawField kDistance = RawSignedBits(88, 31, 11);
    static constexpr SRawField kTousotsu = RawSignedBits(88, 10, 3);
    static constexpr SRawField kBuryoku = RawI8(92);
    static constexpr SRawField kIntelligence = RawI8(93);
    static constexpr SRawField kTotalPower = RawI8(94);
    static constexpr SRawField kOffence = RawI8(95);
    static constexpr SRawField kProtection = RawI8(96);
    static constexpr SRawField kMobilePower = RawI8(97);
    static constexpr SRawField kHakaiPower = RawI8(98);
    static constexpr SRawField kRange = RawI8(99);
    static constexpr SRawField kView = RawI8(100);
    static constexpr SRawField kKougekiSokudo = RawI8(101);
    static constexpr SRawField kHeiryoku = RawI8(102);  // soldier damage factor
    static constexpr SRawField kTime = RawSignedBits(104, 31, 12);
    static constexpr SRawField kCoefficient = RawSignedBits(108, 31, 12);
    static constexpr SRawField kDamageType = RawBits(108, 11, 10);  // 0 war ability, 1 intelligence
    static constexpr SRawField kFlags = RawBits(108, 9, 5);
    static constexpr SRawField kSmallField = RawSignedBits(108, 4, 2);
    static constexpr SRawArray kEffectHeika = RawArray(RawI32(112), 5);
    static constexpr SRawField kContinue = RawU8(132);
    static constexpr SRawField kEffectKind = RawSignedBits(132, 23, 19);
    static constexpr SRawArray kEquipHeika = RawArray(RawI32(136), 3);  // by equipment category 0..2
};
static_assert(sizeof(STacticsSaveData) == 164);

using STacticsInit = TRecordInit<STacticsSaveData>;

class CTactics : public TRawHandle<STacticsSaveData, OBJECT_KIND_TACTICS> {
    using S = STacticsSaveData;

public:
    constexpr CTactics() = default;

    // Whether units of arms h may use the tactic: the usable word of h's equipment category; 0 when
    // h is no arms or its category is not 0..2.
    int32_t IsGetEquipHeika(EHeika h) const;
    // Effect-reach entry i (battle unit kind 0..4); 0 for i of 5 or more.
    int32_t IsGetEffectHeika(uint32_t i) const;

    // The record to s, or s over the record; nothing without a record.
    void CopySaveData(STacticsSaveData& s) const;
    void OverWriteSaveData(const STacticsSaveData& s);
    // Whether a and b agree in every value the battle reads (number, cost, target, range, the
    // ability changes, time, the word +108 above its two low bits, the continue byte and the effect
    // kind); texts, usable words and reserved bytes do not count. True when either is null.
    static bool IsEqualSaveData(const STacticsSaveData* a, const STacticsSaveData* b);
    // The same between this handle's record and b; false without a record.
    bool IsEqualSaveData(const STacticsSaveData* b) const;
    // Whether this handle's record equals the game's tactic of the same number; false without a record.
    bool IsEqualBackupData() const;

    // The ability changes the tactic gives; the units are those of the battle's effect slots.
    // The tactic's number and its type (0-9 in valid data; the officers' tactic lines follow it).
    int32_t nGetNumber() const { return nGet<S::kNumber>(); }
    int32_t nGetTacticsType() const { return nGet<S::kEffectKind>(); }
    // The cost in command points, in tenths.
    int32_t nGetCost() const { return nGet<S::kCost>(); }
    int32_t nGetTousotsu(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kTousotsu>(); }
    int32_t nGetBuryoku(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kBuryoku>(); }
    int32_t nGetIntelligence(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kIntelligence>(); }
    int32_t nGetTotalPower(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kTotalPower>(); }
    int32_t nGetOffence(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kOffence>(); }
    int32_t nGetProtection(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kProtection>(); }
    int32_t nGetMobilePower(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kMobilePower>(); }
    int32_t nGetHakaiPower(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kHakaiPower>(); }
    int32_t nGetRange(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kRange>(); }
    int32_t nGetView(const CUnitFormation*, const CUnitFormation*) const { return nGet<S::kView>(); }
    int32_t nGetKougekiSokudo(const CUnitFormation*, const CUnitFormation*) const {
        return nGet<S::kKougekiSokudo>();
    }

    // How long the effect of the tactic cast by u lasts on v; 0 for a tactic without time.
    int32_t nGetCounter(const CUnitFormation* u, const CUnitFormation* v) const;
    // The soldiers one application of the tactic cast by u restores to v (same side) or kills of v
    // (other side); at least 1.
    int32_t nGetHeiryoku(const CUnitFormation* u, const CUnitFormation* v) const;

    // The texts, never read past their fields.
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplanation() const;

private:
    // Field F of the record; 0 without a record.
    template <SRawField F>
    int32_t nGet() const {
        return m_pRecord != nullptr ? m_pRecord->nGet<F>() : 0;
    }
};

// Tactics 0..254 can be looked up, and only below the loaded count; the save file and the save image
// both keep the loaded records only.
inline constexpr SRawTableForm kTacticsTableForm{
    .eKind = DATA_KIND_TACTICS, .eCount = ERecordCount::LOADED, .eImage = ERawImage::LOADED, .uiAddressable = 255};

class CTacticsElement : public TRawTable<CTactics, 256, kTacticsTableForm> {
public:
    CTactics* pcGetTactics(ETactics n) { return pcGet(static_cast<uint32_t>(n)); }
    const CTactics* pcGetTactics(ETactics n) const { return pcGet(static_cast<uint32_t>(n)); }

    // Whether s equals the loaded tactic whose number s holds, by CTactics::IsEqualSaveData; false
    // for null and for a number that names no loaded tactic.
    bool IsEqualBackupData(const STacticsSaveData* s) const;
};

using STacticsElementBackup = CTacticsElement::SBackup;
