// The data descriptors of event scripts and their evaluator: an 8-byte descriptor names a number, a
// done flag, an event flag, a script variable, an attribute of a record of the realm or a plain
// enumeration value; the evaluator reads it (inspect) or stores through it (update).
#pragma once

#include <cstdint>

// A descriptor as stored in the byte-code: byte 0 the kind, byte 1 the selector, bytes 4-7 the
// little-endian operand (a number, a flag index, or a 16-bit parameter at 4-5).
struct SEvDescHead {
    uint8_t aby[8];
};
static_assert(sizeof(SEvDescHead) == 8);

// The descriptor kinds the evaluator treats apart; every other kind is standard.
enum EEvDescKind : uint8_t {
    EV_DESC_NUMBER = 0,
    EV_DESC_VARIABLE = 1,
    EV_DESC_EVENT_IDENTIFY = 3,
    EV_DESC_EVENT_FLAG = 4,
    EV_DESC_CIRCUMSTANCE = 27,
    EV_DESC_CITY = 28,
    EV_DESC_DISTRICT = 35,
    EV_DESC_FORCE = 43,
    EV_DESC_ITEM = 61,
    EV_DESC_KINGDOM = 66,
    EV_DESC_PERSON = 78,
    EV_DESC_RANK = 81,
};

// Whether a kind is standard (not a number, done flag or event flag).
constexpr bool isStandardDesc(uint32_t kind) {
    return kind != EV_DESC_NUMBER && kind != EV_DESC_EVENT_IDENTIFY && kind != EV_DESC_EVENT_FLAG;
}

class CEventValuateData {
public:
    // The bytes every evaluation consumes.
    static constexpr uint32_t kDescBytes = 8;

    // Mode inspect, value 0; evaluates; kDescBytes. The value is in nGetValue.
    uint32_t InspectData(const SEvDescHead* desc);
    // Mode update with newValue; evaluates; kDescBytes.
    uint32_t UpdateData(const SEvDescHead* desc, int32_t newValue);
    // As InspectData for a standard descriptor with param in place of its own parameter.
    uint32_t InspectStandardData(const SEvDescHead* desc, int32_t param);

    // The dispatchers behind the three operations.
    uint32_t ValuateData(const SEvDescHead* desc);
    uint32_t ValuateStandardData(const SEvDescHead* desc, int32_t param);

    int32_t nGetValue() const { return m_nValue; }
    bool IsInspect() const { return m_nMode == kModeInspect; }
    int32_t nGetNewValue() const { return m_nNewValue; }

private:
    static constexpr int32_t kModeUpdate = 0;
    static constexpr int32_t kModeInspect = 1;

    int32_t m_nMode = kModeInspect;
    int32_t m_nValue = 0;
    int32_t m_nNewValue = 0;
};
