// The census of the program's long-lived objects: a fixed list of names with their counts, kept only
// while a test switched it on, guarded by one lock (the loading screen's and the sound's threads note
// too).
#include "core/lowlib/census.h"

#include <atomic>
#include <cstring>
#include <mutex>

namespace census {
namespace {

std::atomic<bool> s_bEnabled{false};
std::mutex s_Lock;
uint32_t s_uiCount = 0;
SCensusEntry s_aEntry[kCapacity] = {};

// The entry of name, made at the end of the list when new; null when the list is full. Under the lock.
SCensusEntry* pEntryOf(const char* name)
{
    for (uint32_t i = 0; i < s_uiCount; ++i) {
        if (std::strcmp(s_aEntry[i].pszName, name) == 0) {
            return &s_aEntry[i];
        }
    }
    if (s_uiCount == kCapacity) {
        return nullptr;
    }
    s_aEntry[s_uiCount] = SCensusEntry{name, 0, 0};
    return &s_aEntry[s_uiCount++];
}

void Note(const char* name, bool made)
{
    if (!s_bEnabled.load(std::memory_order_relaxed) || name == nullptr) {
        return;
    }
    std::lock_guard<std::mutex> guard(s_Lock);
    if (SCensusEntry* entry = pEntryOf(name)) {
        ++(made ? entry->uiMade : entry->uiUpdated);
    }
}

}  // namespace

void Made(const char* name) { Note(name, true); }

void Updated(const char* name) { Note(name, false); }

void SetEnabled(bool enabled)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    if (enabled) {
        s_uiCount = 0;
    }
    s_bEnabled.store(enabled);
}

uint32_t uiGetCount()
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return s_uiCount;
}

SCensusEntry GetEntry(uint32_t i)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    return i < s_uiCount ? s_aEntry[i] : SCensusEntry{nullptr, 0, 0};
}

SCensusEntry Find(const char* name)
{
    std::lock_guard<std::mutex> guard(s_Lock);
    for (uint32_t i = 0; i < s_uiCount; ++i) {
        if (std::strcmp(s_aEntry[i].pszName, name) == 0) {
            return s_aEntry[i];
        }
    }
    return SCensusEntry{name, 0, 0};
}

}  // namespace census
