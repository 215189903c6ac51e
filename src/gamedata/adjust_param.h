// Tuning parameters: the global table of 1,464 game-balance numbers read by number, loaded from the
// offline tuning-parameter file through its index and from the online tuning values.
#pragma once

#include <cstdint>

#include "gamedata/element.h"
#include "gamedata/object.h"

// A tuning-parameter number, 0..1,463; each using rule names the numbers it reads.
enum EAdjustParam : int32_t;

// The init record of a parameter handle: the address of its value.
struct SAdjustParamInit {
    int32_t* pValue;
};

// The handle of one tuning parameter. Its value is a plain host-order number (the parameters are
// never saved), reached through the value pointer; an unbound handle reads 0.
class CAdjustParam : public CObject {
public:
    constexpr CAdjustParam() = default;
    ~CAdjustParam() override;

    EObjectKind eGetObjectKind() const override { return OBJECT_KIND_ADJUST_PARAM; }
    void Initialize(const SAdjustParamInit& init) { m_pValue = init.pValue; }
    int32_t nGetValue() const { return m_pValue != nullptr ? *m_pValue : 0; }

private:
    int32_t* m_pValue = nullptr;
};

// The file names (relative to the content, the game's separators).
inline constexpr const char kAdjustParamOfflineFileName[] = "Ux\\AdjustParam\\AdjustParamOfflineUx.dat";
inline constexpr const char kAdjustParamOfflineIndexFileName[] = "Ux\\AdjustParam\\AdjustParamOfflineUxIndex.dat";
inline constexpr const char kAdjustParamOnlineIndexFileName[] = "Ux\\AdjustParam\\AdjustParamOnlineIndex.dat";
inline constexpr const char kAdjustParamOnlineFileName[] = "Ux\\AdjustParam\\AdjustParamOnline.dat";

// 1,464 handles, then the 1,464 values (0 after construction), then one further word. A list of
// values is applied through an index: value i goes to the parameter that index entry i names; an
// entry of 1,464 or more is ignored and a later entry naming the same parameter wins. Index and value
// files are big-endian 32-bit words; a file that ends inside a word is refused.
class CAdjustParamElement : public CElement {
public:
    static constexpr uint32_t kParamNum = 1464;
    static constexpr uint32_t kListBytes = kParamNum * 4;  // an index or a value list: 5,856 bytes
    static constexpr uint32_t kOnlineHeaderBytes = 24;     // before the online values; not interpreted

    constexpr CAdjustParamElement() : m_aHandle{}, m_anValue{}, m_nReserved(0) {}
    ~CAdjustParamElement() override;

    // Opens the tuning-parameter file (which first applies the online values). When that answers
    // false nothing else happens and every value stays as it was. Otherwise every value becomes 0,
    // every handle is bound to its value, and only the offline values are applied.
    void Initialize() override;
    // Applies kind 127 of an opened tuning-parameter file through the offline index (read under the
    // content root). False, with nothing changed, when the index cannot be opened or is malformed,
    // or kind 127 is missing, unreadable or malformed.
    bool LoadScenario(CScenarioFile& file) override;
    // The parameters are not part of any save: nothing is written or read.
    bool Save(CSaveDataFile& file) const override;
    bool Load(CSaveDataFile& file) override;
    void TurnOperation() override {}

    // The handle of parameter id; null when id, taken unsigned, is 1,464 or more.
    CAdjustParam* pcGetAdjustParam(EAdjustParam id) {
        return static_cast<uint32_t>(id) < kParamNum ? &m_aHandle[id] : nullptr;
    }
    const CAdjustParam* pcGetAdjustParam(EAdjustParam id) const {
        return static_cast<uint32_t>(id) < kParamNum ? &m_aHandle[id] : nullptr;
    }

    // Applies the online values: the online index and the online value file (24-byte header, then the
    // values), both opened by their relative names. True when both were read; false, with nothing
    // changed, when either is missing or malformed.
    bool LoadFromLocal();
    // Applies online values held in memory (a 24-byte header, then the values) through the online
    // index (read under the content root). False, with nothing changed, for null data, an index that
    // cannot be read, a size below 24 or not 24 plus whole words, or a value count that differs from
    // the index's word count or exceeds 1,464.
    bool LoadFromMemory(const void* data, int32_t size);
    // Whether patched copies of the tuning-parameter files are used; never.
    static bool isPatchFile() { return false; }

private:
    // Value i to the parameter index[i] names, for every i whose entry is below 1,464.
    void Apply(const uint32_t (&index)[kParamNum], const int32_t (&value)[kParamNum]);

    CAdjustParam m_aHandle[kParamNum];
    int32_t m_anValue[kParamNum];
    int32_t m_nReserved;
};

// The one table of the program, constant-initialised before any static initialiser runs.
extern constinit CAdjustParamElement g_AdjustParamElement;

CAdjustParamElement* cGetAdjustParamElement();
// The value of parameter id; 0 for a parameter that does not exist. In line: the rules read their
// parameters in their inner loops.
inline int32_t nGetAdjustParam(EAdjustParam id) {
    const CAdjustParam* param = g_AdjustParamElement.pcGetAdjustParam(id);
    return param != nullptr ? param->nGetValue() : 0;
}
// The same by the parameter's number, as the rules name their thresholds.
inline int32_t nAdjustParam(int32_t id) { return nGetAdjustParam(static_cast<EAdjustParam>(id)); }
