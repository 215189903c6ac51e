// The game's message manager: the seven message files and the event message, the arguments of the
// message being made, and the parameters the byte-code reads from them (object columns, numbers,
// texts and the game's tests).
#pragma once

#include <cstdint>

#include "text/davr_message_manager.h"
#include "text/message_file.h"
#include "text/message_file_access.h"
#include "text/msg_args.h"
#include "text/msg_param_source.h"

namespace ovra {
class IMemoryAllocator;
}

class CQuorMessageManager final : public CDavrMessageManager, private IMsgParamSource {
public:
    static constexpr uint32_t kFileCount = 7;
    // A coloured column text keeps at most this many bytes inside its colour codes, so that the codes
    // and the text fit the operand's 64 bytes whole.
    static constexpr uint32_t kColouredTextMax = 55;

    // access: where the message files are read from; null for the content files.
    explicit CQuorMessageManager(CMessageFileAccess* access = nullptr);
    ~CQuorMessageManager() override;

    // Loads the message files and the event message with allocator; false when the file table or the
    // event message cannot be set up.
    bool bInitialize(ovra::IMemoryAllocator* allocator);
    void Terminate() override;

    // The text of args' message in the output ring (valid until 20 more are made); the empty text
    // before initialisation or without a message number. args is copied in and cleared after.
    const char* strCreateMessage(const CMsgArgs& args);

    // Put an object, text or number into slot 0-8 of the manager's own arguments (a null object and
    // other slots are ignored).
    void SetDataEvent(int32_t slot, const CObject* object);
    void SetDataEvent(int32_t slot, const char* text);
    void SetDataEvent(int32_t slot, int32_t number);

    int32_t GetMsgFileSearchPath(char* path) override;
    int32_t GetMsgFileFullPath(char* out, const char* name) override;
    // The two decimal digits at name[6] and name[7]; -1 when either is not a digit.
    int32_t GetMsgFileSectionNumber(const char* name) override;
    CMessageFileAccess* GetMessageFileAccessObject() override
    {
        return m_pAccess != nullptr ? m_pAccess : &m_FileAccess;
    }
    void InitPtrBuffer() override { m_Args.Initialize(); }
    bool bMakeMsgFileLink() override;
    const char* GetErrorMsg(EMsgMgrErrorMsg error) override;

    // The parameter readers, at the byte-code after a parameter code (slot from the code; text the
    // operand's text or null; skip the skip switch). An object parameter of an empty slot answers 0
    // and reads nothing more; otherwise it reads its column byte and answers the column's value, its
    // text (in the column's colour) into text.
#define QUOR_MSG_RESOLVER(name, kind) \
    int32_t name(uint8_t slot, char* text, int32_t skip) { return iObjectParam(kind, slot, text, skip); }
    QUOR_MSG_RESOLVER(iPersonParam, MSG_OBJ_PERSON)
    QUOR_MSG_RESOLVER(iForceParam, MSG_OBJ_FORCE)
    QUOR_MSG_RESOLVER(iDistrictParam, MSG_OBJ_DISTRICT)
    QUOR_MSG_RESOLVER(iCityParam, MSG_OBJ_CITY)
    QUOR_MSG_RESOLVER(iGunzeiParam, MSG_OBJ_GUNZEI)
    QUOR_MSG_RESOLVER(iButaiParam, MSG_OBJ_BUTAI)
    QUOR_MSG_RESOLVER(iHisakuParam, MSG_OBJ_HISAKU)
    QUOR_MSG_RESOLVER(iTechnologyParam, MSG_OBJ_TECHNOLOGY)
    QUOR_MSG_RESOLVER(iItemParam, MSG_OBJ_ITEM)
    QUOR_MSG_RESOLVER(iForeignerForceParam, MSG_OBJ_FOREIGNER_FORCE)
    QUOR_MSG_RESOLVER(iForeignerDistrictParam, MSG_OBJ_FOREIGNER_DISTRICT)
    QUOR_MSG_RESOLVER(iForeignerGunzeiParam, MSG_OBJ_FOREIGNER_GUNZEI)
    QUOR_MSG_RESOLVER(iCityTechParam, MSG_OBJ_CITY_TECH)
#undef QUOR_MSG_RESOLVER
    using CDavrMessageManager::iCheckParam;
    using CDavrMessageManager::iColorParam;
    using CDavrMessageManager::iFontParam;
    using CDavrMessageManager::iNumParam;
    using CDavrMessageManager::iStrParam;

    // The object of a test's operand: reads its two bytes (the parameter byte, ignored, and a code of
    // the kind) and answers the object in the code's slot, or null.
#define QUOR_MSG_GETTER(name, Type, get, kind) \
    const Type* name() { return m_Args.get(nReadSlot(kind)); }
    QUOR_MSG_GETTER(pcGetPersonPtr, CPerson, GetPerson, MSG_OBJ_PERSON)
    QUOR_MSG_GETTER(pcGetForcePtr, CForce, GetForce, MSG_OBJ_FORCE)
    QUOR_MSG_GETTER(pcGetDistrictPtr, CDistrict, GetDistrict, MSG_OBJ_DISTRICT)
    QUOR_MSG_GETTER(pcGetCityPtr, CCity, GetCity, MSG_OBJ_CITY)
    QUOR_MSG_GETTER(pcGetGunzeiPtr, CGunzei, GetGunzei, MSG_OBJ_GUNZEI)
    QUOR_MSG_GETTER(pcGetButaiPtr, CButai, GetButai, MSG_OBJ_BUTAI)
    QUOR_MSG_GETTER(pcGetHisakuPtr, CHisaku, GetHisaku, MSG_OBJ_HISAKU)
    QUOR_MSG_GETTER(pcGetTechnologyPtr, CTechnology, GetTechnology, MSG_OBJ_TECHNOLOGY)
    QUOR_MSG_GETTER(pcGetItemPtr, CItem, GetItem, MSG_OBJ_ITEM)
    QUOR_MSG_GETTER(pcGetForeignerForcePtr, CForeignerForce, GetForeignerForce, MSG_OBJ_FOREIGNER_FORCE)
    QUOR_MSG_GETTER(pcGetForeignerDistrictPtr, CForeignerDistrict, GetForeignerDistrict, MSG_OBJ_FOREIGNER_DISTRICT)
    QUOR_MSG_GETTER(pcGetForeignerGunzeiPtr, CForeignerGunzei, GetForeignerGunzei, MSG_OBJ_FOREIGNER_GUNZEI)
    QUOR_MSG_GETTER(pcGetCityTechPtr, CCityTech, GetCityTech, MSG_OBJ_CITY_TECH)
#undef QUOR_MSG_GETTER

    const CMsgArgs& GetArgs() const { return m_Args; }
    CEventMessageFile* pGetEventFile() { return &m_EventFile; }

    // The file table, in section order.
    static const char* const kFileNames[kFileCount];

private:
    using CDavrMessageManager::bInitialize;

    // A test operand's slot (see uiReadObjectOperand) as the arguments' slot number.
    int32_t nReadSlot(EMsgObjectKind kind) { return static_cast<int32_t>(uiReadObjectOperand(kind)); }
    // The object of slot of kind in the arguments, or null.
    const CObject* pcGetObject(EMsgObjectKind kind, uint32_t slot) const;

    bool bHasObject(EMsgObjectKind kind, uint32_t slot) override;
    int32_t nObjectColumn(EMsgObjectKind kind, uint32_t slot, uint32_t column, char* text) override;
    int32_t nNumber(uint32_t slot) override { return m_Args.GetNumber(static_cast<int32_t>(slot)); }
    void GetText(uint32_t slot, char* text) override;
    int32_t nCheck(uint32_t n, const SMsgCheckOperands& operands, char* text) override;

    CQuorMessageFileAccess m_FileAccess;
    CMessageFileAccess* m_pAccess = nullptr;
    CEventMessageFile m_EventFile;
    CMsgArgs m_Args;
    ovra::IMemoryAllocator* m_pAllocator = nullptr;
};

// The colour a column of kind is wrapped in when a message shows its text; -1 for none.
int32_t nMsgColumnColour(EMsgObjectKind kind, uint32_t column);
