// Numbered messages: the arguments a message is built with (records, numbers and texts by slot) and
// the building of its text.
#pragma once

#include <cstdint>

class CObject;

// The arguments of message number n. Record arguments are counted per record kind (officer slot 0,
// officer slot 1, plan slot 0 ...); numbers and texts have slots of their own. Setting a slot again
// replaces its argument. Text arguments are the caller's, read when the message is built.
class CMsgArgs {
public:
    static constexpr uint32_t kArgMax = 16;

    enum EArgKind : int32_t {
        ARG_BASE = 0,  // a record
        ARG_NUM = 1,   // a number
        ARG_STR = 2,   // a text
    };
    struct SArg {
        EArgKind eKind;
        int32_t nSlot;
        int32_t nObjectKind;  // the record's kind; -1 for a null record and for other arguments
        const CObject* pObject;
        int32_t nValue;
        const char* pszText;
    };

    constexpr explicit CMsgArgs(uint32_t messageNumber) : m_uiMessage(messageNumber), m_uiArgCount(0), m_aArg{} {}

    // Record argument `slot` of the record's kind; a null record is kept as a null argument.
    void SetBase(int32_t slot, const CObject* object);
    void SetNum(int32_t slot, int32_t value);
    void SetStr(int32_t slot, const char* text);

    uint32_t uiGetMessageNumber() const { return m_uiMessage; }
    uint32_t uiGetArgCount() const { return m_uiArgCount; }
    // Argument i in the order first set, or null.
    const SArg* pGetArg(uint32_t i) const { return i < m_uiArgCount ? &m_aArg[i] : nullptr; }
    // The record set for slot of record kind objectKind, or null when none is set.
    const CObject* pGetBase(int32_t objectKind, int32_t slot) const;

private:
    // The entry for (kind, slot, objectKind): the one already set, else a new one; null when full.
    SArg* pFindOrAdd(EArgKind kind, int32_t slot, int32_t objectKind);

    uint32_t m_uiMessage;
    uint32_t m_uiArgCount;
    SArg m_aArg[kArgMax];
};

// The text of the message with its arguments, in a buffer of the global ring. Least form until the
// message files exist: "#<number>" followed by the arguments in the order set (" b<kind>.<slot>"
// for a record, " n<slot>=<value>", " s<slot>=<text>"); every built message is recorded for tests.
const char* CreateMessage(const CMsgArgs& args);

// ---- the record of built messages, for tests ----

struct SCreatedMessage {
    static constexpr uint32_t kTextMax = 255;
    CMsgArgs args{0};
    char szText[kTextMax + 1];
};

// Messages built since the last ClearCreatedMessages (kept or not).
uint32_t uiGetCreatedMessageCount();
// Message i among the kept ones (the first 64), or null.
const SCreatedMessage* pGetCreatedMessage(uint32_t i);
void ClearCreatedMessages();
