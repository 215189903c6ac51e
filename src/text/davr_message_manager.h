// The message manager base: the list of loaded message files, the output ring, the call stack and
// the byte-code interpreter that turns a numbered message into a Shift-JIS text.
#pragma once

#include <cstdint>

#include "text/message_file.h"
#include "text/msg_param_source.h"

class CMessageFileAccess;

class CDavrMessageManager {
public:
    enum EMsgMgrErrorMsg : int32_t {
        MSGMGR_ERROR_INFINITY_LOOP = 0,
    };

    static constexpr uint32_t kSectionSize = 5000;    // messages per file
    static constexpr uint32_t kRingCount = 20;
    static constexpr uint32_t kRingBufferSize = 2500;
    static constexpr uint32_t kRingCapacity = kRingBufferSize - 2;
    static constexpr uint32_t kStackSize = 128;
    static constexpr uint32_t kFileSlots = 30;
    static constexpr uint32_t kReturnValues = 5;
    static constexpr uint32_t kStackBottom = 0xFFFF;
    // Interpreter limits: items per message, joins per expression or condition, iterations per skip,
    // calls and jumps per message, nesting of marks, guards and operands.
    static constexpr uint32_t kItemLimit = 9999;
    static constexpr uint32_t kLoopLimit = 9999;
    static constexpr uint32_t kCallLimit = 1000;
    static constexpr uint32_t kNestLimit = 64;
    // No mark where one was read.
    static constexpr uint8_t kNoMark = 0xFF;

    CDavrMessageManager();
    virtual ~CDavrMessageManager();
    CDavrMessageManager(const CDavrMessageManager&) = delete;
    CDavrMessageManager& operator=(const CDavrMessageManager&) = delete;

    virtual bool bInitialize();
    virtual void Terminate();
    // Makes message id into the next ring buffer; the text stays until 20 more are made.
    virtual char* strDoMessage(uint32_t id);
    // Runs message id into the current output buffer; return value 0.
    virtual uint32_t dwDoMessageEvent(uint32_t id);
    virtual int32_t GetMsgFileSearchPath(char* path) = 0;
    virtual int32_t GetMsgFileFullPath(char* out, const char* name) = 0;
    virtual int32_t GetMsgFileSectionNumber(const char* name) = 0;
    virtual CMessageFileAccess* GetMessageFileAccessObject() = 0;
    virtual void DoExtraFunc() {}
    // One operand of the byte-code: a parameter (02 and its code) or a decimal literal.
    virtual int32_t iGetParamSub(char* text, int32_t skip);
    virtual void InitPtrBuffer() = 0;
    virtual bool bMakeMsgFileLink() { return true; }
    virtual const char* GetErrorMsg(EMsgMgrErrorMsg error) = 0;

    void AddMsgFile(CMessageFile* file);
    CMessageFile* pcGetMsgFile(uint32_t section) const;
    void ReadMsgData(uint32_t section);
    char* strChangeMessageBuffer(char* buffer, uint32_t size);
    uint32_t dwSetMsgOffset(uint32_t id);
    uint32_t dwGetMsgMaxLabel(uint32_t section);
    char* strCallMsgInMsg();
    int32_t dwGetMessageRetVal(uint32_t n) const { return n < kReturnValues ? m_anRetVal[n] : 0; }
    bool isEndMark();

    // Where parameters get their values. Without a source a message has no parameters: no objects,
    // numbers 0, empty texts and tests 0 (the operands are still read past).
    void SetParamSource(IMsgParamSource* source) { m_pParamSource = source; }
    // The parameter type of a parameter code (an EMsgObjectKind or EMsgParamType; MSG_PARAM_NONE for
    // a code that stands for nothing), with code replaced by the slot or the test's number (0 for the
    // colour and font codes; unchanged for none).
    static int32_t dwGetParamType(uint8_t& code);
    // The file slots a derived manager loads into.
    CMessageFile* pGetFileSlot(uint32_t i) { return i < kFileSlots ? &m_aFileSlot[i] : nullptr; }
    uint32_t dwGetFileCount() const { return m_dwFileCount; }
    uint32_t dwGetCurrentSection() const { return m_dwCurrentSection; }
    bool isInitialized() const { return m_dwInitialized != 0; }
    bool isStopped() const { return m_dwStop != 0; }

    // Interpreter primitives.
    uint8_t byXGetC();
    void XBackC(uint32_t n);
    uint16_t wXGetW();
    void Push(uint32_t value);
    void Pop(uint32_t& value);
    void XPutC(uint8_t c);
    void XPuts(const char* text);
    void XPutNum(uint32_t value);

    // The interpreter.
    void DoMessageMain();
    bool isDoCommand(uint8_t c);
    bool isExtraCommand();
    uint8_t byCheckIfMark();
    void IfMain();
    void ElseMain();
    void EndIfMain();
    bool bExitOrRet();
    void SerchEndMark();
    bool isSerchEndIf(int32_t level);
    bool isIfCheck();
    bool isCheckTrue();
    void isSkipCheck();
    int32_t iGetParam(char* text, int32_t skip);
    int32_t iGetDigitParam(uint8_t first);
    void WriteZenkaku(uint8_t c);

protected:
    // The steps that follow loading the files: section 0 current, the first ring buffer, the
    // arguments cleared, initialised.
    void FinishInitialize();
    // Starts a text in the output buffer: the buffer zeroed, the write position at its start.
    void InitMakeMsg();
    // Nesting guard of the recursive readers: false (and the stop flag set) past the limit.
    bool bEnterNest();
    void LeaveNest() { --m_dwNest; }
    // A call: pushes the return position and section and moves to the message whose number follows;
    // ignored (its operand skipped) when the stack has fewer than two free entries.
    void CallMessage();
    // Reads one object operand (02 and a code of kind) of a test: its slot.
    uint32_t uiReadObjectOperand(EMsgObjectKind kind);
    // The parameter readers by type, at the byte after the parameter code. An object parameter reads
    // its column byte (and for an officer's skill the expression after it) and answers the column's
    // value, its text into text; a number its value; a text slot's text into text (0); the colour
    // and font codes the escape's start into text (0); test n reads its own operands.
    int32_t iObjectParam(EMsgObjectKind kind, uint32_t slot, char* text, int32_t skip);
    int32_t iNumParam(uint8_t slot, char* text);
    int32_t iStrParam(uint8_t slot, char* text);
    int32_t iColorParam(uint8_t code, char* text);
    int32_t iFontParam(uint8_t code, char* text);
    int32_t iCheckParam(uint8_t n, char* text);
    // The ring buffer the output starts at the head of, or -1 for any other output buffer.
    int32_t nOutputRingSlot() const;
    // Takes the bytes written into the output's ring buffer so far (the write position and the
    // terminator there) into that buffer's extent of bytes that may be non-zero.
    void NoteRingWritten();

    uint32_t m_dwInitialized = 0;
    uint32_t m_dwRingIndex = 0;
    CMessageFile* m_pFirstFile = nullptr;
    CMessageFile* m_pLastFile = nullptr;
    CMessageFile* m_pCurrentFile = nullptr;
    uint32_t m_dwFileCount = 0;
    uint32_t m_adwStack[kStackSize] = {};
    char m_aRing[kRingCount][kRingBufferSize] = {};
    // For each ring buffer, how many bytes from its start may be non-zero; the rest are zero.
    uint32_t m_adwRingWritten[kRingCount] = {};
    uint16_t m_wIfDepth = 0;
    uint32_t m_dwOutLength = 0;
    uint32_t m_dwStackDepth = 0;
    uint32_t m_dwCurrentSection = 0;
    uint32_t m_dwReadPos = 0;
    uint32_t m_dwCapacity = 0;
    char* m_pOutStart = nullptr;
    char* m_pWrite = nullptr;
    uint32_t m_dwKatakana = 0;
    uint32_t m_dwHalfWidth = 0;
    uint32_t m_dwStop = 0;
    uint32_t m_dwCallCount = 0;
    uint32_t m_dwJumpCount = 0;
    int32_t m_anRetVal[kReturnValues] = {};
    CMessageFile m_aFileSlot[kFileSlots];
    // Whether the mark reader is looking ahead after an end of block.
    bool m_bLookahead = false;
    uint32_t m_dwNest = 0;
    IMsgParamSource* m_pParamSource = nullptr;
};
