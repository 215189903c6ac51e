// City types: the raw record, its handle with the production effects and explanation, and the table
// of 6.
#pragma once

#include <cstdint>

#include "gamedata/data_index.h"
#include "gamedata/raw_table.h"

struct SCityTypeSaveData : TRawRecord<124> {
    static constexpr SRawField kNumber = RawSignedBits(0, 31, 28);
    static constexpr SRawBytes kName = RawBytes(1, 9);
    static constexpr SRawBytes kRuby = RawBytes(10, 10);
    static constexpr SRawArray kEffect = RawArray(RawI32(20), 6);
    static constexpr SRawBytes kExplanation = RawBytes(44, 80);
};
static_assert(sizeof(SCityTypeSaveData) == 124);

using SCityTypeInit = TRecordInit<SCityTypeSaveData>;

class CCityType : public TRawHandle<SCityTypeSaveData, OBJECT_KIND_CITY_TYPE> {
public:
    static constexpr int32_t kCityTypeNum = 6;
    static constexpr int32_t kEffectNum = 6;
    // The type whose explanation embeds a tuning parameter, and that parameter.
    static constexpr int32_t kEmbedParamType = 3;
    static constexpr int32_t kEmbedParam = 373;

    constexpr CCityType() = default;

    ECityType eGetIndex() const { return static_cast<ECityType>(m_pRecord->nGet<SCityTypeSaveData::kNumber>()); }
    const char* strGetName() const;
    const char* strGetRuby() const;
    // The percentage added to production type n (0..5); 0 for n outside.
    int32_t nGetEffect(int32_t n) const {
        return m_pRecord->nGetAt<SCityTypeSaveData::kEffect>(static_cast<uint32_t>(n));
    }
    // The explanation as stored.
    const char* strGetExplanation() const;
    // The explanation; for type 3 formatted with tuning parameter 373 as its one integer argument
    // (in the ring string buffer; further conversions of a malformed text read 0 or an empty text).
    const char* strGetExplanationEmbedParam() const;
};

inline constexpr SRawTableForm kCityTypeTableForm{.eKind = DATA_KIND_CITY_TYPE, .bCapLink = true};

class CCityTypeElement : public TRawTable<CCityType, 6, kCityTypeTableForm> {
public:
    CCityType* pcGetCityType(ECityType n) { return pcGet(static_cast<uint32_t>(n)); }
    const CCityType* pcGetCityType(ECityType n) const { return pcGet(static_cast<uint32_t>(n)); }
};

using SCityTypeElementBackup = CCityTypeElement::SBackup;
static_assert(sizeof(SCityTypeElementBackup) == 744);
