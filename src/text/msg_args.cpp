// Numbered messages: their arguments in slots, the list of the calls that set them, and the making
// of their text by the message manager, recorded for tests.
#include "text/msg_args.h"

#include <cstddef>
#include <cstring>
#include <type_traits>

#include "core/lowlib/sjis_string.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/object.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/technology.h"
#include "text/mes_transcript.h"
#include "text/quor_message_manager.h"
#include "text/vqx_msg_mgr.h"

namespace {

// Keeps message arguments in two forms: slot arrays, which the typed getters read, and a list of
// the calls in order. The setters find or add their list entry through pListed and fill the slot
// when its number is 0-8. CreateMessage passes the arguments to the manager, hands the result to
// the transcript and copies the first 64 messages into a static array. That array and its count
// are shared by all callers.
constexpr uint32_t kKeptMessages = 64;

bool bSlotOk(int32_t n) { return n >= 0 && static_cast<uint32_t>(n) < CMsgArgs::kSlotMax; }

uint32_t s_uiCreatedCount = 0;
// Initialized at compile time, so a message made while other static objects are being constructed
// finds the array ready.
constinit SCreatedMessage s_aCreated[kKeptMessages] = {};

}  // namespace

// The key is all three values: a person and a city in slot 0 take two entries, while null records
// are listed with kind -1 and share one entry per slot. A full list still finds the entries it
// has; a 17th key gets null, and the setters then fill the slot without listing the call.
CMsgArgs::SArg* CMsgArgs::pListed(EArgKind kind, int32_t slot, int32_t objectKind)
{
    for (uint32_t i = 0; i < m_uiArgCount; ++i) {
        SArg& arg = m_aArg[i];
        if (arg.eKind == kind && arg.nSlot == slot && arg.nObjectKind == objectKind) {
            return &arg;
        }
    }
    if (m_uiArgCount >= kArgMax) {
        return nullptr;
    }
    SArg& arg = m_aArg[m_uiArgCount++];
    arg = SArg{kind, slot, objectKind, nullptr, 0, nullptr};
    return &arg;
}

// Without this a copy's list would point at the texts inside the other object and dangle once that
// is gone. Slots outside 0-8 have no copy here and keep the caller's pointer.
void CMsgArgs::RepointTexts()
{
    for (uint32_t i = 0; i < m_uiArgCount; ++i) {
        SArg& arg = m_aArg[i];
        if (arg.eKind == ARG_STR && bSlotOk(arg.nSlot)) {
            arg.pszText = m_aszText[arg.nSlot];
        }
    }
}

// The arguments' fields, from the message number to the end of the list of calls, are plain values
// (numbers, record pointers, texts in place) in one block: they are copied as its bytes.
void CMsgArgs::CopyFrom(const CMsgArgs& other)
{
    // offsetof needs standard layout, and memcpy needs trivially copyable entries. A field
    // declared before m_uiMessage or after m_aArg would not be copied.
    static_assert(std::is_standard_layout_v<CMsgArgs> && std::is_trivially_copyable_v<SArg>);
    const size_t from = offsetof(CMsgArgs, m_uiMessage);
    const size_t end = offsetof(CMsgArgs, m_aArg) + sizeof(m_aArg);
    std::memcpy(reinterpret_cast<uint8_t*>(this) + from, reinterpret_cast<const uint8_t*>(&other) + from, end - from);
    RepointTexts();
}

CMsgArgs::CMsgArgs(const CMsgArgs& other) : m_uiMessage(other.m_uiMessage) { CopyFrom(other); }

CMsgArgs& CMsgArgs::operator=(const CMsgArgs& other)
{
    // memcpy must not be given overlapping blocks, so self-assignment is skipped.
    if (this != &other) {
        CopyFrom(other);
    }
    return *this;
}

void CMsgArgs::Initialize()
{
    // Every field after the message number as a fresh object has it, in the same block: null
    // records, empty texts, zero numbers and no calls listed.
    const size_t from = offsetof(CMsgArgs, m_apPerson);
    // m_apPerson has to stay the first field after the message number, or the fields before it
    // would keep old values.
    const size_t end = offsetof(CMsgArgs, m_aArg) + sizeof(m_aArg);
    std::memset(reinterpret_cast<uint8_t*>(this) + from, 0, end - from);
}

void CMsgArgs::ListBase(int32_t n, const CObject* object, int32_t objectKind)
{
    if (SArg* arg = pListed(ARG_BASE, n, object != nullptr ? objectKind : -1)) {
        arg->pObject = object;
    }
}

void CMsgArgs::SetBase(int32_t n, const CObject* object)
{
    const int32_t kind = object != nullptr ? static_cast<int32_t>(object->eGetObjectKind()) : -1;
    ListBase(n, object, kind);
    // A null leaves the slots as they were, whereas a typed setter such as SetCity stores the null
    // in its slot.
    if (object == nullptr || !bSlotOk(n)) {
        return;
    }
    switch (kind) {
    case OBJECT_KIND_PERSON: m_apPerson[n] = static_cast<const CPerson*>(object); break;
    case OBJECT_KIND_CITY: m_apCity[n] = static_cast<const CCity*>(object); break;
    case OBJECT_KIND_FORCE: m_apForce[n] = static_cast<const CForce*>(object); break;
    case OBJECT_KIND_DISTRICT: m_apDistrict[n] = static_cast<const CDistrict*>(object); break;
    case OBJECT_KIND_ITEM: m_apItem[n] = static_cast<const CItem*>(object); break;
    case OBJECT_KIND_GUNZEI: m_apGunzei[n] = static_cast<const CGunzei*>(object); break;
    case OBJECT_KIND_BUTAI: m_apButai[n] = static_cast<const CButai*>(object); break;
    case OBJECT_KIND_HISAKU: m_apHisaku[n] = static_cast<const CHisaku*>(object); break;
    case OBJECT_KIND_TECHNOLOGY: m_apTechnology[n] = static_cast<const CTechnology*>(object); break;
    case OBJECT_KIND_CITY_TECH: m_apCityTech[n] = static_cast<const CCityTech*>(object); break;
    case OBJECT_KIND_FOREIGNER_GUNZEI: m_apForeignerGunzei[n] = static_cast<const CForeignerGunzei*>(object); break;
    case OBJECT_KIND_FOREIGNER_DISTRICT:
        m_apForeignerDistrict[n] = static_cast<const CForeignerDistrict*>(object);
        break;
    case OBJECT_KIND_FOREIGNER_FORCE: m_apForeignerForce[n] = static_cast<const CForeignerForce*>(object); break;
    default: break;
    }
}

// Writes a setter and getter over one slot array. SetCity(2, city) lists slot 2 under
// OBJECT_KIND_CITY and stores city in m_apCity[2]; SetCity(9, city) is only listed. The kind is
// the macro's argument and is not asked of the record.
#define QUOR_MSG_ARGS_SLOT(Setter, Getter, Type, member, kind)          \
    void CMsgArgs::Setter(int32_t n, const Type* object)                \
    {                                                                    \
        ListBase(n, object, kind);                                       \
        if (bSlotOk(n)) {                                                \
            member[n] = object;                                          \
        }                                                                \
    }                                                                    \
    const Type* CMsgArgs::Getter(int32_t n) const { return bSlotOk(n) ? member[n] : nullptr; }

// Each kind must go with the same array as in SetBase, so that a record set either way lands in
// the same slot and list entry.
QUOR_MSG_ARGS_SLOT(SetSp, GetPerson, CPerson, m_apPerson, OBJECT_KIND_PERSON)
QUOR_MSG_ARGS_SLOT(SetForce, GetForce, CForce, m_apForce, OBJECT_KIND_FORCE)
QUOR_MSG_ARGS_SLOT(SetDistrict, GetDistrict, CDistrict, m_apDistrict, OBJECT_KIND_DISTRICT)
QUOR_MSG_ARGS_SLOT(SetCity, GetCity, CCity, m_apCity, OBJECT_KIND_CITY)
QUOR_MSG_ARGS_SLOT(SetGunzei, GetGunzei, CGunzei, m_apGunzei, OBJECT_KIND_GUNZEI)
QUOR_MSG_ARGS_SLOT(SetButai, GetButai, CButai, m_apButai, OBJECT_KIND_BUTAI)
QUOR_MSG_ARGS_SLOT(SetHisaku, GetHisaku, CHisaku, m_apHisaku, OBJECT_KIND_HISAKU)
QUOR_MSG_ARGS_SLOT(SetTechnology, GetTechnology, CTechnology, m_apTechnology, OBJECT_KIND_TECHNOLOGY)
QUOR_MSG_ARGS_SLOT(SetItem, GetItem, CItem, m_apItem, OBJECT_KIND_ITEM)
QUOR_MSG_ARGS_SLOT(SetForeignerForce, GetForeignerForce, CForeignerForce, m_apForeignerForce,
                   OBJECT_KIND_FOREIGNER_FORCE)
QUOR_MSG_ARGS_SLOT(SetForeignerDistrict, GetForeignerDistrict, CForeignerDistrict, m_apForeignerDistrict,
                   OBJECT_KIND_FOREIGNER_DISTRICT)
QUOR_MSG_ARGS_SLOT(SetForeignerGunzei, GetForeignerGunzei, CForeignerGunzei, m_apForeignerGunzei,
                   OBJECT_KIND_FOREIGNER_GUNZEI)
QUOR_MSG_ARGS_SLOT(SetCityTech, GetCityTech, CCityTech, m_apCityTech, OBJECT_KIND_CITY_TECH)

#undef QUOR_MSG_ARGS_SLOT

void CMsgArgs::SetStr(int32_t n, const char* text)
{
    SArg* arg = pListed(ARG_STR, n, -1);
    if (!bSlotOk(n)) {
        // With no slot to copy into, the list keeps the caller's pointer, so that text must live
        // as long as the list is read.
        if (arg != nullptr) {
            arg->pszText = text;
        }
        return;
    }
    // Clearing all 64 bytes and copying at most 63 keeps the terminator. text must not lie in slot
    // n itself, which is erased before the copy.
    std::memset(m_aszText[n], 0, kTextSize);
    if (text != nullptr) {
        szStrNCpy(m_aszText[n], text, kTextSize - 1);
    }
    if (arg != nullptr) {
        arg->pszText = m_aszText[n];
    }
}

void CMsgArgs::SetNum(int32_t n, int32_t value)
{
    if (SArg* arg = pListed(ARG_NUM, n, -1)) {
        arg->nValue = value;
    }
    if (bSlotOk(n)) {
        m_anNumber[n] = value;
    }
}

const char* CMsgArgs::GetString(int32_t n) const { return bSlotOk(n) ? m_aszText[n] : nullptr; }

int32_t CMsgArgs::GetNumber(int32_t n) const { return bSlotOk(n) ? m_anNumber[n] : 0; }

const CObject* CMsgArgs::pGetBase(int32_t objectKind, int32_t slot) const
{
    // Searches the list and not the slots: it can find a record set for slot 9, but not one whose
    // call came when the list was full.
    for (uint32_t i = 0; i < m_uiArgCount; ++i) {
        const SArg& arg = m_aArg[i];
        if (arg.eKind == ARG_BASE && arg.nSlot == slot && arg.nObjectKind == objectKind) {
            return arg.pObject;
        }
    }
    return nullptr;
}

const char* CreateMessage(const CMsgArgs& args)
{
    // A manager that is not started (or none at all) makes the empty text.
    CQuorMessageManager* manager = VQXMSGMGR();
    const char* text = manager != nullptr ? manager->strCreateMessage(args) : "";
    mes_transcript::RememberMade(args, text);
    const uint32_t index = s_uiCreatedCount++;
    if (index < kKeptMessages) {
        SCreatedMessage& kept = s_aCreated[index];
        // Assignment repoints the texts of slots 0-8 at the kept copy; the game records are still
        // only pointed at.
        kept.args = args;
        const size_t length = strnlen(text, SCreatedMessage::kTextMax);
        std::memcpy(kept.szText, text, length);
        kept.szText[length] = '\0';
    }
    return text;
}

uint32_t uiGetCreatedMessageCount() { return s_uiCreatedCount; }

const SCreatedMessage* pGetCreatedMessage(uint32_t i)
{
    // Both limits are needed: after 70 messages, i = 66 is below the count but was not kept.
    return i < s_uiCreatedCount && i < kKeptMessages ? &s_aCreated[i] : nullptr;
}

// Old entries stay in the array, hidden by the zero count until new messages overwrite them.
void ClearCreatedMessages() { s_uiCreatedCount = 0; }
