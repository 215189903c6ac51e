// Building designs: the raw design record, its handle with the production and cost rules, the lookup
// by kind and level, and the table of 40.
#pragma once

#include <cstdint>
#include <string_view>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

class CForce;

// The kind of a building; its five levels are consecutive design numbers (kind x 5 + level - 1).
enum EHouseDesignKind : int32_t {
    HOUSE_DESIGN_KIND_NONE = -1,
    HOUSE_DESIGN_KIND_ICHIBA = 0,      // trading house (gold)
    HOUSE_DESIGN_KIND_HATAKE = 1,      // fields (food)
    HOUSE_DESIGN_KIND_BOHEIJO = 2,     // recruiting office (soldiers)
    HOUSE_DESIGN_KIND_KOUBOU = 3,      // workshop (arms)
    HOUSE_DESIGN_KIND_KEIRYAKUFU = 4,  // stratagem office
    HOUSE_DESIGN_KIND_GAKUSHA = 5,     // academy (research)
    HOUSE_DESIGN_KIND_TANSAKU = 6,     // search
    HOUSE_DESIGN_KIND_JUNSATSU = 7,    // patrol station (public order)
    HOUSE_DESIGN_KIND_NUM = 8,
};

// What a house produces.
enum EProductionType : int32_t {
    PRODUCTION_TYPE_NONE = -1,
    PRODUCTION_TYPE_GOLD = 0,
    PRODUCTION_TYPE_FOOD = 1,
    PRODUCTION_TYPE_SOLDIER = 2,
    PRODUCTION_TYPE_FAME = 3,
};

struct SHouseDesignSaveData : TRawRecord<88> {
    static constexpr uint32_t kNameBytes = 7;
    static constexpr uint32_t kRubyBytes = 12;
    static constexpr uint32_t kExplanationBytes = 52;

    static constexpr SRawField kNumber = RawSignedBits(0, 31, 25);
    static constexpr SRawBytes kName = RawBytes(1, kNameBytes);
    static constexpr SRawBytes kRuby = RawBytes(8, kRubyBytes);
    static constexpr SRawField kKind = RawSignedBits(20, 23, 19);
    static constexpr SRawField kLevel = RawSignedBits(20, 18, 15);
    static constexpr SRawField kKensetsuCost = RawSignedBits(20, 14, 0);
    static constexpr SRawField kProductionType = RawSignedBits(24, 31, 27);
    static constexpr SRawField kProductValue = RawSignedBits(24, 26, 12);
    static constexpr SRawField kKanrenParam = RawSignedBits(24, 11, 8);  // the officer ability, -1 none
    static constexpr SRawArray kSkill = RawArray(RawI32(28), 2);         // -1 none
    static constexpr SRawBytes kExplanation = RawBytes(36, kExplanationBytes);
};
static_assert(sizeof(SHouseDesignSaveData) == 88);

using SHouseDesignInit = TRecordInit<SHouseDesignSaveData>;

class CHouseDesign : public TRawHandle<SHouseDesignSaveData, OBJECT_KIND_HOUSE_DESIGN> {
public:
    static constexpr int32_t kDesignNum = 40;
    static constexpr int32_t kKindNum = 8;
    static constexpr int32_t kMaxLevel = 5;
    // What cheapens and speeds up building: the force's construction technology, whose level takes
    // (level x parameter 335 + parameter 336) percent off the cost, and the construction plan.
    static constexpr int32_t kTechConstruction = 13;
    static constexpr int32_t kHisakuConstruction = 21;
    static constexpr int32_t kParamCostPerTech = 335;
    static constexpr int32_t kParamCostTechBase = 336;

    constexpr CHouseDesign() = default;

    EHouseDesign eGetNumber() const { return static_cast<EHouseDesign>(m_pRecord->nGet<SHouseDesignSaveData::kNumber>()); }
    EHouseDesignKind eGetKind() const {
        return static_cast<EHouseDesignKind>(m_pRecord->nGet<SHouseDesignSaveData::kKind>());
    }
    int32_t nGetLevel() const { return m_pRecord->nGet<SHouseDesignSaveData::kLevel>(); }
    int32_t nGetKensetsuCostBase() const { return m_pRecord->nGet<SHouseDesignSaveData::kKensetsuCost>(); }
    EProductionType eGetProductionType() const {
        return static_cast<EProductionType>(m_pRecord->nGet<SHouseDesignSaveData::kProductionType>());
    }
    int32_t nGetProductValue() const { return m_pRecord->nGet<SHouseDesignSaveData::kProductValue>(); }
    int32_t nGetKanrenParam() const { return m_pRecord->nGet<SHouseDesignSaveData::kKanrenParam>(); }
    // Skill n (0..1); 0 for n of 2 or more.
    ESkill eGetSkill(uint32_t n) const {
        return static_cast<ESkill>(m_pRecord->nGetAt<SHouseDesignSaveData::kSkill>(n));
    }
    // The texts up to their NUL; a field without one reads up to its end, never past it.
    std::string_view strGetName() const {
        return strField(m_pRecord->pbyGet<SHouseDesignSaveData::kName>(), SHouseDesignSaveData::kNameBytes);
    }
    std::string_view strGetRuby() const {
        return strField(m_pRecord->pbyGet<SHouseDesignSaveData::kRuby>(), SHouseDesignSaveData::kRubyBytes);
    }
    std::string_view strGetExplanation() const {
        return strField(m_pRecord->pbyGet<SHouseDesignSaveData::kExplanation>(),
                        SHouseDesignSaveData::kExplanationBytes);
    }

    bool IsMaxLevel() const { return nGetLevel() == kMaxLevel; }
    bool IsNextMaxLevel() const { return nGetLevel() == kMaxLevel - 1; }

    // The design's product of type in the city: the product value scaled by the city type's effect,
    // with the game's production-boost settings; 0 when the city does not exist or the design makes
    // another type.
    int32_t CalcHouseKindProduct(EProductionType type, ECity city) const;
    // The construction cost, lowered by the force's technology 13 and its active secret plan 21; the
    // plain cost without a force.
    int32_t nGetKensetsuCost(const CForce* force) const;

private:
    static std::string_view strField(const uint8_t* p, uint32_t bytes) {
        uint32_t n = 0;
        while (n < bytes && p[n] != 0) {
            ++n;
        }
        return std::string_view(reinterpret_cast<const char*>(p), n);
    }
};

inline constexpr SRawTableForm kHouseDesignTableForm{.eKind = DATA_KIND_HOUSE_DESIGN, .bCapLink = true};

class CHouseDesignElement : public TRawTable<CHouseDesign, 40, kHouseDesignTableForm> {
public:
    CHouseDesign* pcGetHouseDesign(EHouseDesign n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHouseDesign* pcGetHouseDesign(EHouseDesign n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SHouseDesignElementBackup = CHouseDesignElement::SBackup;
static_assert(sizeof(SHouseDesignElementBackup) == 3520);

// The design number of kind at level: kind x 5 + level - 1, a level outside 1..5 counting as 1.
int32_t nGetHouseDesignNumber(EHouseDesignKind kind, int32_t level);
// The design of kind at level (nGetHouseDesignNumber); null when that number is not a design.
CHouseDesign* pcGetHouseDesign(EHouseDesignKind kind, int32_t level);
