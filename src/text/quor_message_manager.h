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

    const CMsgArgs& GetArgs() const { return m_Args; }
    CEventMessageFile* pGetEventFile() { return &m_EventFile; }

    // The file table, in section order.
    static const char* const kFileNames[kFileCount];

private:
    using CDavrMessageManager::bInitialize;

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
