// The battle object manager: the objects placed on the battle map, their arrangement records, the
// field objects' tables and the city view's depth bias (least form until the subsystem exists: made
// at start-up, its construction and the calls start-up and shutdown make recorded; the field objects
// are the ones their creator or a test puts into the tables).
#pragma once

#include <cstdint>

#include "core/lowlib/raw_field.h"

class CBtlObjDoor;
class CBtlObjFort;
class CBtlObjHeadQuarters;

namespace ovra {
class IMemoryAllocator;
}

// One record of a map's object arrangement, as the arrangement file holds it (the fields the
// strategy screens read; the rest belongs to the battle objects).
struct SBtlArrData : TRawRecord<64> {
    static constexpr SRawField kSquareX = RawI32(8);  // the object's top-left cell: column
    static constexpr SRawField kSquareY = RawI32(12);  // and row
};
static_assert(sizeof(SBtlArrData) == 64);

class CBtlObjManager {
public:
    // At most this many arrangement records.
    static constexpr int32_t kArrDataMax = 480;

    // Recorded: "CBtlObjManager::CBtlObjManager".
    CBtlObjManager();

    // Prepares the object manager once at start-up (recorded: "CBtlObjManager::Init").
    void Init();

    // Loads the battle objects the city view uses, from allocator, working in work (null: no work
    // area) / releases them. Least forms: record the call ("CBtlObjManager::PreLoadForCity": 1 when a
    // work area was given; "CBtlObjManager::UnLoadForCity").
    void PreLoadForCity(ovra::IMemoryAllocator* allocator, ovra::IMemoryAllocator* work);
    void UnLoadForCity();

    // Reads the object arrangement of map stage (city: a city map) into the records; false when it
    // could not be read, the records held before kept. Least form until arrangement files are read:
    // recorded ("CBtlObjManager::ReadArrData": stage, city, flag); it reads the arrangement a test
    // scripted (btl_obj_script), true, or without one opens no file and answers false.
    bool ReadArrData(uint32_t stage, int32_t city, int32_t flag);
    // Destroys the arranged objects: no record is held afterwards. Least form: recorded
    // ("CBtlObjManager::DestroyBtlObj").
    void DestroyBtlObj();
    // The records held: their count (0..480) and record n, null outside the count.
    int32_t nGetArrDataNum() const { return m_nArrDataNum; }
    const SBtlArrData* pcGetArrData(int32_t n) const;

    // The field objects: the headquarters of side 0 and side 1, forts 0..5 and gates 0..3 (null where
    // there is none, and outside the tables); the gate count is one past the last gate set.
    static constexpr int32_t kHeadQuartersNum = 2;
    static constexpr int32_t kFortNum = 6;
    static constexpr int32_t kGateNum = 4;
    CBtlObjHeadQuarters* pcGetHeadQuartersBySide(int32_t side) const;
    CBtlObjFort* pcGetFort(int32_t n) const;
    CBtlObjDoor* pcGetGate(int32_t n) const;
    int32_t nGetGateNum() const { return m_nGateNum; }
    // Puts an object into its table (null takes it out); nothing outside the tables.
    void SetHeadQuartersBySide(int32_t side, CBtlObjHeadQuarters* object);
    void SetFort(int32_t n, CBtlObjFort* object);
    void SetGate(int32_t n, CBtlObjDoor* object);

    // The city view's depth bias: subtracted from each building's cell depth when the city view makes
    // its sprites; set once at start-up.
    int32_t nGetCityDepthBias() const { return m_nCityDepthBias; }
    void SetCityDepthBias(int32_t bias) { m_nCityDepthBias = bias; }

private:
    SBtlArrData m_aArrData[kArrDataMax];
    int32_t m_nArrDataNum = 0;
    int32_t m_nCityDepthBias = 0;
    CBtlObjHeadQuarters* m_apHeadQuartersBySide[kHeadQuartersNum] = {};
    CBtlObjFort* m_apForts[kFortNum] = {};
    CBtlObjDoor* m_apGates[kGateNum] = {};
    int32_t m_nGateNum = 0;
};

// The one battle object manager of the program, made by start-up; null until then.
extern CBtlObjManager* g_pBtlObjManager;

// ---- the arrangement's script, for tests ----

namespace btl_obj_script {

// Adds an object at cell (squareX, squareY) to the arrangement the next ReadArrData reads (at most
// 480; further ones are dropped); that read uses the script up.
void PushArrObject(int32_t squareX, int32_t squareY);
void Clear();

}  // namespace btl_obj_script
