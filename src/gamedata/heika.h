// Troop arms: the arms record, its handle with the arms-to-troop-arm mapping, and the counted table.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

// One arms record (152 bytes) as the scenario and the save keep it.
struct SHeikaSaveData : TRawRecord<152> {
    static constexpr SRawField kNumber = RawI8(0);  // equals the record's index
    static constexpr SRawBytes kName = RawBytes(1, 9);
    static constexpr SRawBytes kRuby = RawBytes(10, 14);
    // 0 spear, 1 cavalry, 2 bow, 3 siege arms.
    static constexpr SRawField kEquipType = RawSignedBits(24, 7, 1);
    static constexpr SRawField kDirectAttack = RawSignedBits(28, 31, 21);
    static constexpr SRawField kIndirectAttack = RawSignedBits(28, 20, 10);
    static constexpr SRawField kHakai = RawSignedBits(32, 31, 21);
    static constexpr SRawField kProtection = RawSignedBits(32, 20, 10);
    static constexpr SRawField kMobile = RawSignedBits(32, 9, 2);
    static constexpr SRawField kRange = RawI8(36);
    static constexpr SRawField kPreAttackTime = RawSignedBits(36, 23, 6);
    static constexpr SRawField kPostAttackTime = RawSignedBits(40, 31, 14);
    static constexpr SRawField kSpecialAttackTime = RawSignedBits(44, 31, 14);
    static constexpr SRawBytes kExplanation = RawBytes(47, 81);
    static constexpr SRawField kFortEffect = RawBits(128, 31, 31);
    static constexpr SRawField kSpecialAttack = RawSignedBits(128, 30, 23);  // -1 none
    static constexpr SRawField kTerrainFlags = RawBits(128, 22, 21);
    static constexpr SRawField kAttackFlags = RawBits(128, 20, 19);
    static constexpr SRawField kSoldierFigure = RawSignedBits(128, 18, 11);
    static constexpr SRawField kAnimation = RawSignedBits(128, 10, 3);
    static constexpr SRawField kFormation = RawI8(132);
    static constexpr SRawField kAlwaysRanged = RawBits(132, 23, 23);
};
static_assert(sizeof(SHeikaSaveData) == 152);

using SHeikaInit = TRecordInit<SHeikaSaveData>;

class CHeika : public TRawHandle<SHeikaSaveData, OBJECT_KIND_HEIKA> {
public:
    // Room the caller gives CalcHeisouEquipHeika: troop arm 2 has three arms.
    static constexpr int32_t kMaxEquipHeika = 3;

    constexpr CHeika() = default;

    // The troop arm (0..6) the strategy layer counts this record's soldiers under; -1 for arms
    // that are none of them (taken unsigned, so negative arms numbers give -1 too).
    EHeisou eGetHeisou() const;
    // The arms of troop arm h in ascending order, written from out[0] on; n is their number (0 for
    // a troop arm outside 0..6, when nothing is written).
    static void CalcHeisouEquipHeika(EHeisou h, EHeika* out, int32_t& n);

    // The texts, never read past their fields.
    const char* strGetName() const;
    const char* strGetRuby() const;
    const char* strGetExplanation() const;
};

// Only arms 0..17 can be looked up, and only below the loaded count; the save image keeps the
// whole array (256 records) whatever the count, the save file only the loaded records.
inline constexpr SRawTableForm kHeikaTableForm{
    .eKind = DATA_KIND_HEIKA, .eCount = ERecordCount::LOADED, .eImage = ERawImage::WHOLE, .uiAddressable = 18};

class CHeikaElement : public TRawTable<CHeika, 256, kHeikaTableForm> {
public:
    CHeika* pcGetHeika(EHeika n) { return pcGet(static_cast<uint32_t>(n)); }
    const CHeika* pcGetHeika(EHeika n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SHeikaElementBackup = CHeikaElement::SBackup;
