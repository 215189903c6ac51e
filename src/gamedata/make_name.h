// Generated names for made officers: the name record (a name, its reading and the parts it may
// serve as), its handle and the table of 400.
#pragma once

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"
#include "gamedata/realm/city_kinds.h"

struct SMakeNameSaveData : TRawRecord<40> {
    static constexpr SRawBytes kName = RawBytes(2, 5);
    static constexpr SRawBytes kRuby = RawBytes(7, 13);
    static constexpr SRawField kFamily = RawBits(20, 31, 31);      // may serve as a family name
    static constexpr SRawField kGiven = RawBits(20, 30, 30);       // may serve as a given name
    static constexpr SRawField kGivenMale = RawBits(20, 28, 28);   // a given name for men
    static constexpr SRawField kGivenFemale = RawBits(20, 27, 27); // a given name for women
};
static_assert(sizeof(SMakeNameSaveData) == 40);

class CMakeName : public TRawHandle<SMakeNameSaveData, OBJECT_KIND_MAKE_NAME> {
public:
    using S = SMakeNameSaveData;

    constexpr CMakeName() = default;

    // The texts up to their terminator, never read past their fields.
    const char* strGetName() const { return strGetRecordText(m_pRecord->pbyGet<S::kName>(), S::kName.uiLength); }
    const char* strGetRuby() const { return strGetRecordText(m_pRecord->pbyGet<S::kRuby>(), S::kRuby.uiLength); }
    bool IsFamilyName() const { return m_pRecord->isSet<S::kFamily>(); }
    bool IsGivenName() const { return m_pRecord->isSet<S::kGiven>(); }
    bool IsGivenNameMale() const { return m_pRecord->isSet<S::kGivenMale>(); }
    bool IsGivenNameFemale() const { return m_pRecord->isSet<S::kGivenFemale>(); }
};

inline constexpr SRawTableForm kMakeNameTableForm{.eKind = DATA_KIND_MAKE_NAME, .eImage = ERawImage::NONE};

// Through a save file only record 0 moves: 40 bytes.
class CMakeNameElement : public TRawTable<CMakeName, 400, kMakeNameTableForm> {
public:
    CMakeName* pcGetMakeName(EMakeName n) { return pcGet(static_cast<uint32_t>(n)); }
    const CMakeName* pcGetMakeName(EMakeName n) const { return pcGet(static_cast<uint32_t>(n)); }

    bool Save(CSaveDataFile& file) const override {
        return bWriteSaveDataPiece(file, pbyGetRecordBytes(), kRecordBytes);
    }
    bool Load(CSaveDataFile& file) override { return bReadSaveDataPiece(file, pbyGetRecordBytes(), kRecordBytes); }
};
