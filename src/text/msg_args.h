// Numbered messages: the arguments a message is built with (game records, numbers and texts in
// numbered slots) and the building of its text.
#pragma once

#include <cstdint>

class CObject;
class CPerson;
class CForce;
class CDistrict;
class CCity;
class CGunzei;
class CButai;
class CHisaku;
class CTechnology;
class CItem;
class CForeignerForce;
class CForeignerDistrict;
class CForeignerGunzei;
class CCityTech;

// The arguments of message number n: nine slots for each record kind, nine texts and nine numbers.
// The records are the game data's; the arguments do not own them. Texts are copied in, cut at 63
// bytes on a character boundary. Besides the slots, the arguments keep the calls that set them, in
// the order first made (setting the same slot of the same kind again replaces the value in place):
// the transcript and the record of made messages read that list.
class CMsgArgs {
public:
    static constexpr uint32_t kSlotMax = 9;
    static constexpr uint32_t kTextSize = 64;  // a text slot: 63 bytes and the terminator
    static constexpr uint32_t kNoMessage = 0xFFFFFFFFu;
    static constexpr uint32_t kArgMax = 16;  // calls kept in the list

    enum EArgKind : int32_t {
        ARG_BASE = 0,  // a record
        ARG_NUM = 1,   // a number
        ARG_STR = 2,   // a text
    };
    // One call in the list.
    struct SArg {
        EArgKind eKind;
        int32_t nSlot;
        int32_t nObjectKind;  // the record's kind; -1 for a null record and for other arguments
        const CObject* pObject;
        int32_t nValue;
        const char* pszText;  // the text slot's copy; the caller's text for a slot of 9 or more
    };

    constexpr CMsgArgs() : CMsgArgs(kNoMessage) {}
    constexpr explicit CMsgArgs(uint32_t messageNumber) : m_uiMessage(messageNumber) {}
    CMsgArgs(const CMsgArgs& other);
    CMsgArgs& operator=(const CMsgArgs& other);

    // Clears every slot and the list of calls; the message number stays.
    void Initialize();
    void SetMsgID(uint32_t number) { m_uiMessage = number; }

    // Slot n of the record's kind (officer, city, force, district, item, army, unit, secret plan,
    // technology, city technology, foreign army, foreign district or foreign force); a null record or
    // one of another kind fills no slot. The call is listed in every case.
    void SetBase(int32_t n, const CObject* object);
    void SetSp(int32_t n, const CPerson* person);
    void SetForce(int32_t n, const CForce* force);
    void SetDistrict(int32_t n, const CDistrict* district);
    void SetCity(int32_t n, const CCity* city);
    void SetGunzei(int32_t n, const CGunzei* gunzei);
    void SetButai(int32_t n, const CButai* butai);
    void SetHisaku(int32_t n, const CHisaku* hisaku);
    void SetTechnology(int32_t n, const CTechnology* technology);
    void SetItem(int32_t n, const CItem* item);
    void SetForeignerForce(int32_t n, const CForeignerForce* force);
    void SetForeignerDistrict(int32_t n, const CForeignerDistrict* district);
    void SetForeignerGunzei(int32_t n, const CForeignerGunzei* gunzei);
    void SetCityTech(int32_t n, const CCityTech* cityTech);
    // Text slot n: cleared, then the text (when not null) cut to 63 bytes without splitting a
    // double-byte character.
    void SetStr(int32_t n, const char* text);
    void SetNum(int32_t n, int32_t value);

    // Slot n, or null (0 for numbers) when n is outside 0-8.
    const CPerson* GetPerson(int32_t n) const;
    const CForce* GetForce(int32_t n) const;
    const CDistrict* GetDistrict(int32_t n) const;
    const CCity* GetCity(int32_t n) const;
    const CGunzei* GetGunzei(int32_t n) const;
    const CButai* GetButai(int32_t n) const;
    const CHisaku* GetHisaku(int32_t n) const;
    const CTechnology* GetTechnology(int32_t n) const;
    const CItem* GetItem(int32_t n) const;
    const CForeignerForce* GetForeignerForce(int32_t n) const;
    const CForeignerDistrict* GetForeignerDistrict(int32_t n) const;
    const CForeignerGunzei* GetForeignerGunzei(int32_t n) const;
    const CCityTech* GetCityTech(int32_t n) const;
    // Text slot n (possibly empty), or null when n is outside 0-8.
    const char* GetString(int32_t n) const;
    int32_t GetNumber(int32_t n) const;

    uint32_t uiGetMessageNumber() const { return m_uiMessage; }
    uint32_t uiGetArgCount() const { return m_uiArgCount; }
    // Call i of the list in the order first made, or null.
    const SArg* pGetArg(uint32_t i) const { return i < m_uiArgCount ? &m_aArg[i] : nullptr; }
    // The record listed for slot of record kind objectKind, or null when none is.
    const CObject* pGetBase(int32_t objectKind, int32_t slot) const;

private:
    // Lists a call: the entry for (kind, slot, objectKind) already listed, else a new one; null when
    // the list is full.
    SArg* pListed(EArgKind kind, int32_t slot, int32_t objectKind);
    void ListBase(int32_t n, const CObject* object, int32_t objectKind);
    // Points the listed texts of slots 0-8 at this object's own copies.
    void RepointTexts();
    void CopyFrom(const CMsgArgs& other);

    uint32_t m_uiMessage;
    const CPerson* m_apPerson[kSlotMax] = {};
    const CForce* m_apForce[kSlotMax] = {};
    const CDistrict* m_apDistrict[kSlotMax] = {};
    const CCity* m_apCity[kSlotMax] = {};
    const CGunzei* m_apGunzei[kSlotMax] = {};
    const CButai* m_apButai[kSlotMax] = {};
    const CHisaku* m_apHisaku[kSlotMax] = {};
    const CTechnology* m_apTechnology[kSlotMax] = {};
    const CItem* m_apItem[kSlotMax] = {};
    const CForeignerForce* m_apForeignerForce[kSlotMax] = {};
    const CForeignerDistrict* m_apForeignerDistrict[kSlotMax] = {};
    const CForeignerGunzei* m_apForeignerGunzei[kSlotMax] = {};
    const CCityTech* m_apCityTech[kSlotMax] = {};
    char m_aszText[kSlotMax][kTextSize] = {};
    int32_t m_anNumber[kSlotMax] = {};

    uint32_t m_uiArgCount = 0;
    SArg m_aArg[kArgMax] = {};
};

// The text of the message with its arguments, made by the global message manager (valid until 20
// more are made); the empty text while no manager is started. Every message made is recorded with its
// number and arguments, for tests and the transcript.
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
