// The game's message manager: its file table, the copied-in arguments and the parameters read from
// them (object columns through the column registry, numbers, texts and the game's tests).
#include "text/quor_message_manager.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/int_math.h"
#include "core/lowlib/sjis_string.h"
#include "gamedata/foreigner_district.h"
#include "gamedata/foreigner_force.h"
#include "gamedata/foreigner_gunzei.h"
#include "gamedata/game_block.h"
#include "gamedata/game_data.h"
#include "gamedata/hisaku.h"
#include "gamedata/item.h"
#include "gamedata/person.h"
#include "gamedata/realm/butai.h"
#include "gamedata/realm/city.h"
#include "gamedata/realm/city_tech.h"
#include "gamedata/realm/district.h"
#include "gamedata/realm/force.h"
#include "gamedata/realm/gunzei.h"
#include "gamedata/technology.h"
#include "rules/quorfunc.h"
#include "text/msg_font_color.h"
#include "text/msg_kinship.h"
#include "text/text_copy.h"

// A name's index is handed to its file as the section number, so reordering the table would
// renumber the sections.
const char* const CQuorMessageManager::kFileNames[kFileCount] = {
    "Ux/Msg/VQXMSG00.vqx", "Ux/Msg/VQXMSG01.vqx", "Ux/Msg/VQXMSG02.vqx", "Ux/Msg/VQXMSG03.vqx",
    "Ux/Msg/VQXMSG04.vqx", "Ux/Msg/VQXMSG05.vqx", "Ux/Msg/VQXMSG06.vqx",
};

namespace quor_message_manager {

// Columns shown in a font colour, by kind.
struct SColouredColumn {
    EMsgObjectKind eKind;
    uint32_t uiColumn;
    int32_t nColour;
};

// nMsgColumnColour takes the first match on kind and column, so each pair should appear once. A
// column not listed is shown without colour codes.
constexpr SColouredColumn kColouredColumns[] = {
    {MSG_OBJ_PERSON, 0, 1},
    {MSG_OBJ_PERSON, 2, 1},
    {MSG_OBJ_PERSON, 3, 1},
    {MSG_OBJ_PERSON, 4, 1},
    {MSG_OBJ_PERSON, 5, 1},
    {MSG_OBJ_PERSON, 6, 1},
    {MSG_OBJ_PERSON, 113, 1},
    {MSG_OBJ_PERSON, 97, 6},
    {MSG_OBJ_FORCE, 1, 1},
    {MSG_OBJ_CITY, 0, 6},
    {MSG_OBJ_CITY, 3, 1},
    {MSG_OBJ_GUNZEI, 0, 2},
    {MSG_OBJ_GUNZEI, 1, 1},
    {MSG_OBJ_GUNZEI, 6, 6},
    {MSG_OBJ_GUNZEI, 7, 6},
    {MSG_OBJ_BUTAI, 0, 3},
    {MSG_OBJ_HISAKU, 0, 17},
    {MSG_OBJ_TECHNOLOGY, 0, 18},
    {MSG_OBJ_ITEM, 0, 12},
    {MSG_OBJ_FOREIGNER_FORCE, 0, 36},
    {MSG_OBJ_FOREIGNER_DISTRICT, 0, 37},
    {MSG_OBJ_FOREIGNER_GUNZEI, 0, 38},
    {MSG_OBJ_CITY_TECH, 0, 39},
};

// The tests of two officers that the kinship and rank functions answer (each false for a null one).
struct SPairTest {
    uint32_t uiTest;
    bool (*pfnTest)(const CPerson* a, const CPerson* b);
};
// nCheck searches this table before its switch, so a number added here would hide a case of the
// same number. Test 21 is absent because it compares forces, not officers.
constexpr SPairTest kPairTests[] = {
    {11, IsGrandParentForMsg},
    {12, IsOlderAuntUncleForMsg},
    {13, IsYoungerAuntUncleForMsg},
    {14, quorfunc::IsOlderForMsg},
    {15, quorfunc::IsYoungerForMsg},
    {16, quorfunc::IsSuperiorForMsg},
    {17, quorfunc::IsInferiorForMsg},
    {18, IsRankUpperForMsg},
    {19, IsRankLowerForMsg},
    {20, quorfunc::IsSameForceForMsg},
    {22, IsSovereignRelativeForMsg},
};

constexpr uint32_t kNoMessage = 0xFFFFFFFFu;
// Officer numbers of the test 32 range.
constexpr int32_t kSpecialPersonFirst = 900;
constexpr int32_t kSpecialPersonLast = 999;

}  // namespace quor_message_manager

int32_t nMsgColumnColour(EMsgObjectKind kind, uint32_t column)
{
    for (const auto& c : quor_message_manager::kColouredColumns) {
        if (c.eKind == kind && c.uiColumn == column) {
            return c.nColour;
        }
    }
    // Colours are tested with >= 0 by nObjectColumn, so "none" has to be negative.
    return -1;
}

CQuorMessageManager::CQuorMessageManager(CMessageFileAccess* access) : m_pAccess(access)
{
    // The byte-code reader in the base class fetches objects, numbers, texts and tests through
    // this interface, which the class inherits privately and implements itself.
    SetParamSource(this);
}

// Called here while m_EventFile and m_FileAccess still exist; the base destructor could no longer
// reach this class's override.
CQuorMessageManager::~CQuorMessageManager() { Terminate(); }

bool CQuorMessageManager::bInitialize(ovra::IMemoryAllocator* allocator)
{
    // Stored first, because bMakeMsgFileLink passes m_pAllocator on to the access object and to
    // each file.
    m_pAllocator = allocator;
    if (!bMakeMsgFileLink()) {
        return false;
    }
    if (!m_EventFile.bInitialize(allocator)) {
        return false;
    }
    AddMsgFile(&m_EventFile);
    FinishInitialize();
    return true;
}

// The access object is ended last, after the base manager and the event file.
void CQuorMessageManager::Terminate()
{
    CDavrMessageManager::Terminate();
    m_EventFile.Terminate();
    GetMessageFileAccessObject()->Terminate();
}

bool CQuorMessageManager::bMakeMsgFileLink()
{
    CMessageFileAccess* access = GetMessageFileAccessObject();
    if (access == nullptr) {
        return false;
    }
    access->bInitialize(m_pAllocator);
    for (uint32_t i = 0; i < kFileCount; ++i) {
        // The slot comes from the current file count, not from i. A file that fails to load is not
        // added, so it does not use up a place, and the next file still carries its own section
        // number.
        CMessageFile* slot = pGetFileSlot(dwGetFileCount());
        if (slot != nullptr && slot->bInitialize(kFileNames[i], i, access, m_pAllocator)) {
            AddMsgFile(slot);
        }
    }
    // A file that did not load is no failure here; false is kept for a missing access object.
    return true;
}

// Leaves the path as it stands and answers its length, 0 for null. The names in kFileNames already
// include their directory.
int32_t CQuorMessageManager::GetMsgFileSearchPath(char* path)
{
    return path != nullptr ? static_cast<int32_t>(std::strlen(path)) : 0;
}

int32_t CQuorMessageManager::GetMsgFileFullPath(char* out, const char* /*name*/)
{
    return out != nullptr ? static_cast<int32_t>(std::strlen(out)) : 0;
}

// Expects the bare file name: "VQXMSG03.vqx" has '0' and '3' at positions 6 and 7 and gives 3. The
// table's "Ux/Msg/VQXMSG03.vqx" has '/' at position 6 and gives -1.
int32_t CQuorMessageManager::GetMsgFileSectionNumber(const char* name)
{
    // Eight characters at least, so that name[7] is a character of the name.
    if (name == nullptr || std::strlen(name) < 8) {
        return -1;
    }
    const char tens = name[6];
    const char ones = name[7];
    if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
        return -1;
    }
    return (tens - '0') * 10 + (ones - '0');
}

const char* CQuorMessageManager::GetErrorMsg(EMsgMgrErrorMsg error)
{
    return error == MSGMGR_ERROR_INFINITY_LOOP ? "Infinity Loop" : "";
}

const char* CQuorMessageManager::strCreateMessage(const CMsgArgs& args)
{
    if (!isInitialized() || args.uiGetMessageNumber() == quor_message_manager::kNoMessage) {
        return "";
    }
    // The parameter readers look in m_Args while the byte-code runs, so the copy must come before
    // strDoMessage. It also replaces whatever SetDataEvent had put there.
    m_Args = args;
    return strDoMessage(args.uiGetMessageNumber());
}

// A null object leaves the slot's earlier content in place; it does not empty the slot.
void CQuorMessageManager::SetDataEvent(int32_t slot, const CObject* object)
{
    if (slot >= 0 && slot < static_cast<int32_t>(kMsgArgSlots) && object != nullptr) {
        m_Args.SetBase(slot, object);
    }
}

// Unlike the object form, this one hands a null text on to the arguments.
void CQuorMessageManager::SetDataEvent(int32_t slot, const char* text)
{
    if (slot >= 0 && slot < static_cast<int32_t>(kMsgArgSlots)) {
        m_Args.SetStr(slot, text);
    }
}

void CQuorMessageManager::SetDataEvent(int32_t slot, int32_t number)
{
    if (slot >= 0 && slot < static_cast<int32_t>(kMsgArgSlots)) {
        m_Args.SetNum(slot, number);
    }
}

// The kind chooses the typed getter. bHasObject, nObjectColumn and tests 41 to 48 all come through
// here, so a new kind needs a case here or it will seem absent everywhere.
const CObject* CQuorMessageManager::pcGetObject(EMsgObjectKind kind, uint32_t slot) const
{
    const auto n = static_cast<int32_t>(slot);
    switch (kind) {
    case MSG_OBJ_PERSON:
        return m_Args.GetPerson(n);
    case MSG_OBJ_FORCE:
        return m_Args.GetForce(n);
    case MSG_OBJ_DISTRICT:
        return m_Args.GetDistrict(n);
    case MSG_OBJ_CITY:
        return m_Args.GetCity(n);
    case MSG_OBJ_GUNZEI:
        return m_Args.GetGunzei(n);
    case MSG_OBJ_BUTAI:
        return m_Args.GetButai(n);
    case MSG_OBJ_HISAKU:
        return m_Args.GetHisaku(n);
    case MSG_OBJ_TECHNOLOGY:
        return m_Args.GetTechnology(n);
    case MSG_OBJ_ITEM:
        return m_Args.GetItem(n);
    case MSG_OBJ_FOREIGNER_FORCE:
        return m_Args.GetForeignerForce(n);
    case MSG_OBJ_FOREIGNER_DISTRICT:
        return m_Args.GetForeignerDistrict(n);
    case MSG_OBJ_FOREIGNER_GUNZEI:
        return m_Args.GetForeignerGunzei(n);
    case MSG_OBJ_CITY_TECH:
        return m_Args.GetCityTech(n);
    default:
        return nullptr;
    }
}

bool CQuorMessageManager::bHasObject(EMsgObjectKind kind, uint32_t slot) { return pcGetObject(kind, slot) != nullptr; }

// Reads the plain column first, then rewrites its text with the colour codes around it. The
// returned value is the column's own, whether or not a colour applies.
int32_t CQuorMessageManager::nObjectColumn(EMsgObjectKind kind, uint32_t slot, uint32_t column, char* text)
{
    const int32_t value = nReadMsgColumn(kind, column, pcGetObject(kind, slot), text);
    const int32_t colour = nMsgColumnColour(kind, column);
    if (text != nullptr && colour >= 0) {
        // The inner text is cut so that the codes on both sides fit the operand's text whole.
        char inner[kColouredTextMax + 1];
        // The copy is needed because text is both the source and the destination of the colouring.
        szStrNCpy(inner, text, kColouredTextMax);
        CopyText(text, kMsgParamTextMax, AddMsgFontColor(static_cast<EMSGFONTCOLOR>(colour), inner));
    }
    return value;
}

void CQuorMessageManager::GetText(uint32_t slot, char* text)
{
    const char* value = m_Args.GetString(static_cast<int32_t>(slot));
    // An absent text becomes the empty text, so the operand is always written.
    szStrNCpy(text, value != nullptr ? value : "", kMsgParamTextMax);
}

// Answers 1 or 0 for yes-or-no tests and a plain number for the others, such as year, month or
// friendship. An unknown test answers 0.
int32_t CQuorMessageManager::nCheck(uint32_t n, const SMsgCheckOperands& operands, char* text)
{
    using namespace quor_message_manager;
    const auto slotA = static_cast<int32_t>(operands.uiSlotA);
    const auto slotB = static_cast<int32_t>(operands.uiSlotB);
    // Both slots are read as officers whatever the test; either may be null, so each use below
    // checks first. The pair tests receive the pointers unchecked and deal with null themselves.
    const CPerson* a = m_Args.GetPerson(slotA);
    const CPerson* b = m_Args.GetPerson(slotB);
    const bool both = a != nullptr && b != nullptr;
    for (const SPairTest& test : kPairTests) {
        if (test.uiTest == n) {
            return test.pfnTest(a, b) ? 1 : 0;
        }
    }
    switch (n) {
    case 0:
        return quorfunc::RandI(99, 0, 0, 0, 0) <= operands.nValue ? 1 : 0;
    case 1: {
        const int32_t r = ushRand();
        // A value of 0 would divide by zero, so the number drawn is then answered whole. With
        // value 6, a draw of 20 gives 2.
        return operands.nValue != 0 ? r % operands.nValue : r;
    }
    case 2: {
        const int32_t year = g_GameData.nGetCurrentYear();
        // Only a negative year comes with a text; otherwise the operand's text is left untouched.
        if (year < 0 && text != nullptr) {
            szStrNCpy(text, g_GameData.strGetYear(), kMsgParamTextMax);
        }
        return year;
    }
    case 3:
        return CGameData::eMonthToSeason(g_GameData.eGetCurrentMonth());
    case 4:
        // One more than the stored month, so a stored 0 is answered as 1. Test 3 uses the stored
        // month without this step.
        return g_GameData.eGetCurrentMonth() + 1;
    case 6:
        // The test on both comes first, so b's number is not read through a null pointer. The
        // other relation tests below rely on the same order.
        return both && a->IsOyako(b->eGetNumber()) ? 1 : 0;
    case 7:
        return both && a->IsHaiguusha(b->eGetNumber()) ? 1 : 0;
    case 8:
        return both && a->IsKyoudai(b->eGetNumber()) ? 1 : 0;
    case 9:
        return both && a->IsSameBloodRelation(b->eGetNumber()) ? 1 : 0;
    case 10:
        return both && a->IsGikyoudai(b->eGetNumber()) ? 1 : 0;
    case 21: {
        // The same two slots, read this time as forces. A missing force answers 0, which can't be
        // told from a friendship of 0.
        const CForce* forceA = m_Args.GetForce(slotA);
        const CForce* forceB = m_Args.GetForce(slotB);
        return forceA != nullptr && forceB != nullptr ? forceA->nGetFriendship(forceB->eGetNumber()) : 0;
    }
    case 23:
        return both && a->IsFavorite(b->eGetNumber()) ? 1 : 0;
    case 24:
        return both && a->IsHate(b->eGetNumber()) ? 1 : 0;
    case 25:
        return both ? a->GetAishou(b) : 0;
    case 26:
        return g_GameData.pGetGameBlock()->nGet<SGameBlock::kLifespan>();
    case 30:
        return g_GameData.pGetScenarioHeader()->nGet<SScenarioHeader::kScenario>();
    case 32:
        // Both ends count: 900 and 999 pass, 899 and 1000 do not. Slot B plays no part.
        return a != nullptr && a->eGetNumber() >= kSpecialPersonFirst && a->eGetNumber() <= kSpecialPersonLast ? 1 : 0;
    case 40:
        return a != nullptr ? 1 : 0;
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47:
    case 48:
        // The kind comes from the test's entry in MsgCheckShape, which lets eight tests share one
        // line. Only the presence of the object in slot A is tested.
        return pcGetObject(MsgCheckShape(n).eKind, operands.uiSlotA) != nullptr ? 1 : 0;
    case 49:
        // Zero counts as yes; only a negative value answers 0.
        return operands.nValue >= 0 ? 1 : 0;
    default:
        return 0;
    }
}
