// The message manager base: file list, output ring, call stack, entry points and the primitives the
// interpreter reads and writes through. Every read of the byte-code is bounded by the current file's
// image: a read at or past its end stops the message and yields 0.
#include "text/davr_message_manager.h"

#include <cstdio>
#include <cstring>

#include "core/lowlib/big_endian.h"

// Turns a message number into text: the number picks a section's file and an entry in it, the
// entry's offset sets the read position, and DoMessageMain works from there, writing through XPutC
// into the current output buffer. Read position, section, stop flag and stack are shared by all
// methods, so a nested call has to save and restore them. The files must be linked before the
// first section is selected. Text returned from the ring lasts only until later calls come round
// to the same buffer.
CDavrMessageManager::CDavrMessageManager() = default;

CDavrMessageManager::~CDavrMessageManager() = default;

bool CDavrMessageManager::bInitialize()
{
    if (!bMakeMsgFileLink()) {
        return false;
    }
    FinishInitialize();
    return true;
}

void CDavrMessageManager::FinishInitialize()
{
    ReadMsgData(0);
    strChangeMessageBuffer(nullptr, 0);
    InitPtrBuffer();
    m_dwInitialized = 1;
}

void CDavrMessageManager::Terminate()
{
    m_dwInitialized = 0;
    CMessageFile* file = m_pFirstFile;
    while (file != nullptr) {
        // The link is read before the file is terminated. The files are not deleted here.
        CMessageFile* next = file->pGetNextFile();
        file->Terminate();
        file = next;
    }
    m_pFirstFile = nullptr;
    m_pLastFile = nullptr;
    m_pCurrentFile = nullptr;
    m_dwFileCount = 0;
}

void CDavrMessageManager::AddMsgFile(CMessageFile* file)
{
    if (file == nullptr) {
        return;
    }
    // The new file becomes the end of the list. Adding one that is already linked would cut off
    // the files behind it.
    file->SetNextFile(nullptr);
    if (m_pFirstFile == nullptr) {
        m_pFirstFile = file;
    } else {
        m_pLastFile->SetNextFile(file);
    }
    m_pLastFile = file;
    ++m_dwFileCount;
}

CMessageFile* CDavrMessageManager::pcGetMsgFile(uint32_t section) const
{
    for (CMessageFile* file = m_pFirstFile; file != nullptr; file = file->pGetNextFile()) {
        if (file->dwGetSection() == section) {
            return file;
        }
    }
    return nullptr;
}

void CDavrMessageManager::ReadMsgData(uint32_t section)
{
    CMessageFile* file = pcGetMsgFile(section);
    if (file != nullptr) {
        m_pCurrentFile = file;
        m_dwCurrentSection = section;
    }
}

char* CDavrMessageManager::strChangeMessageBuffer(char* buffer, uint32_t size)
{
    // Must come first: it measures the text in the old buffer, whose start and write position are
    // replaced below.
    NoteRingWritten();
    char* ring = m_aRing[m_dwRingIndex];
    const auto at = reinterpret_cast<uintptr_t>(buffer);
    const auto ringStart = reinterpret_cast<uintptr_t>(m_aRing);
    const bool inRing = at >= ringStart && at < ringStart + sizeof(m_aRing);
    // A buffer within the ring holds at most a ring buffer's text, and only as much as the ring has
    // room for after it (its text and terminator end within the ring).
    const uintptr_t ringRoom = inRing ? ringStart + sizeof(m_aRing) - at : 0;
    // A caller's buffer no larger than a ring buffer is not used at all; the ring takes its place,
    // so callers must read from the returned pointer.
    if (buffer == nullptr || size <= kRingBufferSize || (inRing && ringRoom < 3)) {
        m_pOutStart = ring;
        m_dwCapacity = kRingCapacity;
    } else if (!inRing) {
        m_pOutStart = buffer;
        // Two bytes are held back: one for the byte XPutC still accepts at full length, one for
        // the terminator.
        m_dwCapacity = size - 2;
    } else {
        m_pOutStart = buffer;
        m_dwCapacity = ringRoom - 2 < kRingCapacity ? static_cast<uint32_t>(ringRoom - 2) : kRingCapacity;
        // The ring buffers it overlaps may hold its bytes anywhere.
        const uintptr_t first = (at - ringStart) / kRingBufferSize;
        const uintptr_t last = (at - ringStart + m_dwCapacity + 1) / kRingBufferSize;
        for (uintptr_t k = first; k <= last && k < kRingCount; ++k) {
            m_adwRingWritten[k] = kRingBufferSize;
        }
    }
    m_pWrite = m_pOutStart;
    m_dwRingIndex = (m_dwRingIndex + 1) % kRingCount;
    return m_pOutStart;
}

uint32_t CDavrMessageManager::dwSetMsgOffset(uint32_t id)
{
    // With an id of 2 * kSectionSize + 5 this gives section 2 and entry 5. The return value is the
    // section's entry count even when the entry is bad; failure shows only in m_dwStop.
    const uint32_t section = id / kSectionSize;
    // A section without a loaded file has no messages: never those of another file.
    if (pcGetMsgFile(section) == nullptr) {
        m_dwStop = 1;
        return 0;
    }
    if (section != m_dwCurrentSection || m_pCurrentFile == nullptr) {
        ReadMsgData(section);
    }
    const uint32_t entry = id % kSectionSize;
    const uint32_t count = m_pCurrentFile->dwGetEntryCount();
    if (entry >= count) {
        m_dwStop = 1;
        return count;
    }
    const uint8_t* slot = m_pCurrentFile->pbyGetOffset(kMessageFileHeaderSize + kMessageOffsetSize * entry);
    const uint32_t offset = uiReadBe32(slot);
    if (offset >= m_pCurrentFile->dwGetDataSize()) {
        m_dwStop = 1;
        return count;
    }
    m_dwReadPos = offset;
    return count;
}

// Looks up entry 0 to get the count, which also selects that section and moves the read position.
uint32_t CDavrMessageManager::dwGetMsgMaxLabel(uint32_t section) { return dwSetMsgOffset(section * kSectionSize); }

char* CDavrMessageManager::strDoMessage(uint32_t id)
{
    strChangeMessageBuffer(nullptr, 0);
    // Cleared before the lookup, which sets it again for a bad number; in the other order that
    // stop would be lost.
    m_dwStop = 0;
    dwSetMsgOffset(id);
    m_dwStackDepth = 0;
    m_dwCallCount = 0;
    m_dwJumpCount = 0;
    DoMessageMain();
    InitPtrBuffer();
    return m_pOutStart;
}

uint32_t CDavrMessageManager::dwDoMessageEvent(uint32_t id)
{
    // Unlike strDoMessage, this keeps the current output buffer and leaves the call and jump
    // counts as they are.
    m_dwStop = 0;
    dwSetMsgOffset(id);
    m_dwStackDepth = 0;
    DoMessageMain();
    return static_cast<uint32_t>(m_anRetVal[0]);
}

char* CDavrMessageManager::strCallMsgInMsg()
{
    if (kStackSize - m_dwStackDepth < 2) {
        // The operand is still read, so that the caller's message goes on behind it.
        wXGetW();  // no room to come back: the call is skipped
        return m_pOutStart;
    }
    // The position after the two-byte operand, which is read only below: at position 100, 102 is
    // saved.
    Push(m_dwReadPos + 2);
    Push(m_dwCurrentSection);
    const uint32_t depth = m_dwStackDepth;
    dwSetMsgOffset(wXGetW());
    const uint16_t ifDepth = m_wIfDepth;
    DoMessageMain();
    m_wIfDepth = ifDepth;
    // The nested message may end without taking its own bottom marker off (a stop).
    m_dwStackDepth = depth;
    uint32_t section = 0;
    uint32_t position = 0;
    Pop(section);
    Pop(position);
    if (section != m_dwCurrentSection) {
        ReadMsgData(section);
    }
    m_dwReadPos = position;
    return m_pOutStart;
}

bool CDavrMessageManager::isEndMark()
{
    // This is a look ahead: the position is put back, and so is the stop flag, which reading past
    // the end would have set.
    const uint32_t position = m_dwReadPos;
    const uint32_t stop = m_dwStop;
    const bool end = byCheckIfMark() == '$';
    m_dwReadPos = position;
    m_dwStop = stop;
    return end;
}

uint8_t CDavrMessageManager::byXGetC()
{
    const uint8_t* p = (m_pCurrentFile != nullptr) ? m_pCurrentFile->pbyGetOffset(m_dwReadPos) : nullptr;
    // Advances even when the read fails, so XBackC undoes a failed read just like a good one.
    ++m_dwReadPos;
    if (p == nullptr) {
        m_dwStop = 1;
        return 0;
    }
    return *p;
}

void CDavrMessageManager::XBackC(uint32_t n)
{
    if (m_dwReadPos >= n) {
        m_dwReadPos -= n;
    }
}

uint16_t CDavrMessageManager::wXGetW()
{
    // Two separate statements fix the order of the reads; within one expression it would not be
    // guaranteed.
    const uint8_t high = byXGetC();
    const uint8_t low = byXGetC();
    return static_cast<uint16_t>(high << 8 | low);
}

void CDavrMessageManager::Push(uint32_t value)
{
    // A value that finds the stack full is dropped without notice, so strCallMsgInMsg checks for
    // room beforehand.
    if (m_dwStackDepth < kStackSize) {
        m_adwStack[m_dwStackDepth++] = value;
    }
}

void CDavrMessageManager::Pop(uint32_t& value)
{
    value = (m_dwStackDepth > 0) ? m_adwStack[--m_dwStackDepth] : 0;
}

void CDavrMessageManager::XPutC(uint8_t c)
{
    // Reaching the capacity asks for a stop but one more byte is taken: with a capacity of 8 the
    // ninth is written and the tenth refused.
    if (m_pWrite == nullptr || m_dwOutLength > m_dwCapacity) {
        return;
    }
    *m_pWrite++ = static_cast<char>(c);
    ++m_dwOutLength;
    if (m_dwOutLength >= m_dwCapacity) {
        m_dwStop = 1;
    }
}

void CDavrMessageManager::XPuts(const char* text)
{
    for (; text != nullptr && *text != '\0'; ++text) {
        XPutC(static_cast<uint8_t>(*text));
    }
}

void CDavrMessageManager::XPutNum(uint32_t value)
{
    char digits[20];
    std::snprintf(digits, sizeof(digits), "%u", value);
    XPuts(digits);
}

int32_t CDavrMessageManager::nOutputRingSlot() const
{
    const auto at = reinterpret_cast<uintptr_t>(m_pOutStart);
    const auto ringStart = reinterpret_cast<uintptr_t>(m_aRing);
    // An address inside the ring but not at the start of a ring buffer has no slot and is treated
    // like an outside buffer.
    if (at < ringStart || at >= ringStart + sizeof(m_aRing) || (at - ringStart) % kRingBufferSize != 0) {
        return -1;
    }
    return static_cast<int32_t>((at - ringStart) / kRingBufferSize);
}

void CDavrMessageManager::NoteRingWritten()
{
    const int32_t slot = nOutputRingSlot();
    if (slot < 0 || m_pWrite == nullptr) {
        return;
    }
    const auto position = static_cast<uint32_t>(m_pWrite - m_pOutStart);
    // Counts the terminator as well: five bytes of text give an extent of 6. The largest extent is
    // kept until the buffer is cleared.
    const uint32_t extent = position < kRingBufferSize ? position + 1 : kRingBufferSize;
    if (extent > m_adwRingWritten[slot]) {
        m_adwRingWritten[slot] = extent;
    }
}

void CDavrMessageManager::InitMakeMsg()
{
    // A ring buffer is zero past the bytes written into it since it was last cleared; only those
    // are cleared again. Any other buffer is cleared in full.
    const int32_t slot = nOutputRingSlot();
    if (slot >= 0) {
        // Has to run before the write position is reset, or the latest text would not be counted
        // and could survive the clearing.
        NoteRingWritten();
        std::memset(m_pOutStart, 0, m_adwRingWritten[slot]);
        m_adwRingWritten[slot] = 0;
    } else if (m_pOutStart != nullptr) {
        std::memset(m_pOutStart, 0, m_dwCapacity + 2);
    }
    m_dwOutLength = 0;
    m_pWrite = m_pOutStart;
    m_dwKatakana = 0;
    m_dwHalfWidth = 0;
    m_wIfDepth = 0;
}

bool CDavrMessageManager::bEnterNest()
{
    if (m_dwNest >= kNestLimit) {
        // A refused level is not counted, so a caller that gets false must not lower m_dwNest.
        m_dwStop = 1;
        return false;
    }
    ++m_dwNest;
    return true;
}
