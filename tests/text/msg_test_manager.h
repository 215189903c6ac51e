// A message manager over in-memory message files, for the message tests and fuzz targets: the files
// are byte images (hand-made or from the message compiler) loaded through the real file class, and
// the parameters come from a scripted source.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/memory/memory_allocator.h"
#include "support/test_heap.h"
#include "text/davr_message_manager.h"
#include "text/message_file.h"
#include "text/msg_param_source.h"

namespace msg_test {

// Reads the images it holds by path.
class CMemoryFileAccess final : public CMessageFileAccess {
public:
    std::map<std::string, std::vector<uint8_t>> files;

    bool Open(const char* path) override
    {
        const auto it = files.find(path);
        m_pOpen = (it != files.end()) ? &it->second : nullptr;
        return m_pOpen != nullptr;
    }
    void Close() override { m_pOpen = nullptr; }
    uint32_t GetSize() override { return m_pOpen != nullptr ? static_cast<uint32_t>(m_pOpen->size()) : 0; }
    bool Read(void* dest) override
    {
        if (m_pOpen == nullptr || dest == nullptr) {
            return false;
        }
        std::copy(m_pOpen->begin(), m_pOpen->begin() + GetSize(), static_cast<uint8_t*>(dest));
        return true;
    }
    void Terminate() override {}

private:
    const std::vector<uint8_t>* m_pOpen = nullptr;
};

// A heap of its own for the file images.
using CTestHeap = ::CTestHeap;

// Section k's file is "VQXMSG0k"; sections without an image are not loaded.
class CTestMessageManager final : public CDavrMessageManager {
public:
    // Loads into a heap of its own.
    CTestMessageManager() : m_pOwnHeap(std::make_unique<CTestHeap>()), m_pHeap(m_pOwnHeap.get()) {}
    // Loads into heap, which outlives the manager: a fuzz target keeps one heap for the whole process
    // instead of mapping a fresh one for every input.
    explicit CTestMessageManager(CTestHeap& heap) : m_pHeap(&heap) {}
    ~CTestMessageManager() override { Terminate(); }

    void SetSection(uint32_t section, std::vector<uint8_t> image)
    {
        m_Access.files["VQXMSG0" + std::to_string(section)] = std::move(image);
    }

    int32_t GetMsgFileSearchPath(char* /*path*/) override { return 0; }
    int32_t GetMsgFileFullPath(char* /*out*/, const char* /*name*/) override { return 0; }
    int32_t GetMsgFileSectionNumber(const char* /*name*/) override { return -1; }
    CMessageFileAccess* GetMessageFileAccessObject() override { return &m_Access; }
    void InitPtrBuffer() override { ++m_uiArgClears; }
    const char* GetErrorMsg(EMsgMgrErrorMsg /*error*/) override { return ""; }
    bool bMakeMsgFileLink() override
    {
        for (uint32_t k = 0; k < 10; ++k) {
            const std::string name = "VQXMSG0" + std::to_string(k);
            CMessageFile* slot = pGetFileSlot(dwGetFileCount());
            if (m_Access.files.count(name) != 0 && slot != nullptr &&
                slot->bInitialize(name.c_str(), k, &m_Access, m_pHeap->pGet())) {
                AddMsgFile(slot);
            }
        }
        return true;
    }

    // Direct views of the state the tests check.
    uint32_t dwStackDepth() const { return m_dwStackDepth; }
    uint32_t dwCapacity() const { return m_dwCapacity; }
    uint32_t m_uiArgClears = 0;

private:
    std::unique_ptr<CTestHeap> m_pOwnHeap;
    CTestHeap* m_pHeap;
    CMemoryFileAccess m_Access;
};

// Parameters as the tests script them; every object column answers "K<kind>S<slot>C<column>" and
// the value 1000 * kind + column, unless scripted otherwise.
class CScriptedParams final : public IMsgParamSource {
public:
    std::array<std::array<bool, kMsgArgSlots>, MSG_OBJ_KIND_COUNT> present{};
    std::array<int32_t, kMsgArgSlots> numbers{};
    std::array<std::string, kMsgArgSlots> texts;
    std::map<uint32_t, int32_t> checkResults;
    std::vector<std::pair<uint32_t, SMsgCheckOperands>> checks;  // every test asked, in order
    uint32_t uiPresenceQuestions = 0;
    std::string strColumnText;  // when set, the text of every column

    bool bHasObject(EMsgObjectKind kind, uint32_t slot) override
    {
        ++uiPresenceQuestions;
        return present[kind][slot];
    }
    int32_t nObjectColumn(EMsgObjectKind kind, uint32_t slot, uint32_t column, char* text) override
    {
        if (text != nullptr) {
            const std::string t = !strColumnText.empty()
                                      ? strColumnText
                                      : "K" + std::to_string(kind) + "S" + std::to_string(slot) + "C" + std::to_string(column);
            std::snprintf(text, kMsgParamTextSize, "%s", t.c_str());
        }
        return static_cast<int32_t>(1000 * kind + column);
    }
    int32_t nNumber(uint32_t slot) override { return numbers[slot]; }
    void GetText(uint32_t slot, char* text) override { std::snprintf(text, kMsgParamTextSize, "%s", texts[slot].c_str()); }
    int32_t nCheck(uint32_t n, const SMsgCheckOperands& operands, char* /*text*/) override
    {
        checks.emplace_back(n, operands);
        const auto it = checkResults.find(n);
        return it != checkResults.end() ? it->second : 0;
    }
};

// A message file image of the given entries' byte-code, in order.
inline std::vector<uint8_t> ImageOf(const std::vector<std::vector<uint8_t>>& entries)
{
    const auto count = static_cast<uint32_t>(entries.size());
    std::vector<uint8_t> image(kMessageFileHeaderSize + kMessageOffsetSize * count);
    image[0] = static_cast<uint8_t>(count >> 8);
    image[1] = static_cast<uint8_t>(count);
    for (uint32_t e = 0; e < count; ++e) {
        const auto offset = static_cast<uint32_t>(image.size());
        uint8_t* slot = &image[kMessageFileHeaderSize + kMessageOffsetSize * e];
        slot[0] = static_cast<uint8_t>(offset >> 24);
        slot[1] = static_cast<uint8_t>(offset >> 16);
        slot[2] = static_cast<uint8_t>(offset >> 8);
        slot[3] = static_cast<uint8_t>(offset);
        image.insert(image.end(), entries[e].begin(), entries[e].end());
    }
    return image;
}

inline std::vector<uint8_t> Bytes(std::string_view s) { return std::vector<uint8_t>(s.begin(), s.end()); }

}  // namespace msg_test
