// The receive list: what reached this console from the other members of the gathering (or from
// itself), in arrival order under the adapter context mutex, until a reader picks it.
#include <cstring>
#include <optional>
#include <vector>

#include "online/net/nuro_core.h"
#include "online/nex/nuro_nex.h"

namespace Nuro {

namespace {

constexpr uint32_t kAlignment = 32;
// Voice buffers are allocated this much longer than the data (the prefix and room to spare).
constexpr uint32_t kVoiceExtra = kVoicePrefixSize + 4;

// The list and the drop counts; read and written under the context mutex.
std::vector<uint8_t*> s_Messages;
SReceiveDropCounts s_Drops;

int32_t nAllocatorType() { return _nuroNexGetAllocatorType(); }

bool bKnownModule(uint32_t module)
{
    return module == NURO_MODULE_NEX || module == NURO_MODULE_NET || module == NURO_MODULE_SESSION;
}

// What a reader asks for. Flags match by being zero or non-zero; a sender of 0 matches any.
struct SMatch {
    uint32_t module;
    bool tcp;
    bool system;
    uint32_t sender;

    bool isMatching(const uint8_t* message) const
    {
        return uiHeaderWord(message, kHeaderModule) == module &&
               (uiHeaderWord(message, kHeaderTcpFlag) != 0) == tcp &&
               (uiHeaderWord(message, kHeaderSystemFlag) != 0) == system &&
               (sender == 0 || uiHeaderWord(message, kHeaderSenderId) == sender);
    }
};

// The position of the oldest matching message, or the list's size. Under the lock.
size_t uiFind(const SMatch& match)
{
    for (size_t index = 0; index < s_Messages.size(); ++index) {
        if (match.isMatching(s_Messages[index])) {
            return index;
        }
    }
    return s_Messages.size();
}

uint8_t* pTake(const SMatch& match)
{
    const CNexMemberLock lock;
    const size_t index = uiFind(match);
    if (index == s_Messages.size()) {
        return nullptr;
    }
    uint8_t* message = s_Messages[index];
    s_Messages.erase(s_Messages.begin() + static_cast<std::ptrdiff_t>(index));
    return message;
}

uint32_t uiPeek(const SMatch& match, void* buffer, uint32_t capacity)
{
    const CNexMemberLock lock;
    const size_t index = uiFind(match);
    if (index == s_Messages.size()) {
        return 0;
    }
    const uint8_t* message = s_Messages[index];
    const uint32_t size = uiHeaderWord(message, kHeaderTotalSize);
    if (buffer != nullptr) {
        std::memcpy(buffer, message, size < capacity ? size : capacity);
    }
    return size;
}

// The bit of the sender's slot, 0 when no slot below 32 holds it.
uint32_t uiSlotBit(uint32_t id)
{
    const int32_t slot = Nex::slotFromConnectionId(id);
    return slot >= 0 && slot < 32 ? 1u << slot : 0;
}

// Whether a whole message is a console's announcement to the session host: an adapter system message
// of kind 0. A console that has just joined the session holds no record of its own yet, so its
// header names sender 0, and the host may not have listed its station yet either.
bool bAnnouncement(const uint8_t* data, uint32_t size)
{
    return size >= NuroHeader::kSize + 4 && uiHeaderWord(data, kHeaderModule) == NURO_MODULE_NEX &&
           uiHeaderWord(data, kHeaderTcpFlag) == 0 && uiHeaderWord(data, kHeaderSystemFlag) != 0 &&
           uiHeaderWord(data, RawU32(NuroHeader::kSize)) == 0;
}

// Why a message from station senderId may not be stored, or nothing. Under the lock. An announcement
// is taken from a station that holds no slot, naming itself or sender 0.
std::optional<EReceiveDrop> oDropReason(uint32_t senderId, const uint8_t* data, uint32_t size, bool voice)
{
    const Nex::Context* context = Nex::getContext();
    const bool announcement = !voice && bAnnouncement(data, size);
    if (senderId == 0 || (!announcement && Nex::slotFromConnectionId(senderId) < 0)) {
        return EReceiveDrop::Sender;
    }
    if (voice) {
        return size > UINT32_MAX - kVoiceExtra ? std::optional(EReceiveDrop::Inconsistent) : std::nullopt;
    }
    if (size < NuroHeader::kSize) {
        return EReceiveDrop::Short;
    }
    if (uiHeaderWord(data, kHeaderTotalSize) != size) {
        return EReceiveDrop::Inconsistent;
    }
    if (!bKnownModule(uiHeaderWord(data, kHeaderModule))) {
        return EReceiveDrop::Module;
    }
    const uint32_t named = uiHeaderWord(data, kHeaderSenderId);
    if (named != senderId && !(announcement && named == 0)) {
        return EReceiveDrop::Sender;
    }
    const NexMemberTable& table = context->members;
    const uint32_t slots = table.maxMember > table.length ? table.maxMember : table.length;
    const uint32_t mask = uiHeaderWord(data, kHeaderSlotMask);
    if (mask != NuroHeader::kSlotMaskAll && slots < 32 && (mask >> slots) != 0) {
        return EReceiveDrop::SlotMask;
    }
    return std::nullopt;
}

}  // namespace

bool Nex::isVctData(const uint8_t* data, uint32_t size)
{
    return data != nullptr && size >= 4 && data[0] == '_' && data[1] == 'V' && data[2] == 'C' && data[3] == 'T';
}

void Nex::insertNuroHeader(uint32_t senderId, uint8_t* buffer, uint32_t size)
{
    std::memmove(buffer + kVoicePrefixSize, buffer, size);
    std::memset(buffer, 0, kVoicePrefixSize);
    SetHeaderWord(buffer, kHeaderTotalSize, size + kVoicePrefixSize);
    SetHeaderWord(buffer, kHeaderSenderId, senderId);
    SetHeaderWord(buffer, kHeaderDestinationId, getMyConnectionId());
    SetHeaderWord(buffer, kHeaderSlotMask, uiSlotBit(senderId));
    SetHeaderWord(buffer, kHeaderModule, NURO_MODULE_NET);
}

EReceiveStore Nex::storeReceive(uint32_t senderId, const uint8_t* data, uint32_t size)
{
    if (getContext() == nullptr) {
        return EReceiveStore::Dropped;
    }
    const bool voice = isVctData(data, size);
    {
        const CNexMemberLock lock;
        const std::optional<EReceiveDrop> reason =
            data == nullptr ? std::optional(EReceiveDrop::Short) : oDropReason(senderId, data, size, voice);
        if (reason.has_value()) {
            ++s_Drops.auiCount[static_cast<uint32_t>(*reason)];
            return EReceiveStore::Dropped;
        }
    }
    const uint32_t allocated = voice ? size + kVoiceExtra : size;
    auto* buffer = static_cast<uint8_t*>(_nuroMalloc(kAlignment, allocated, "storeReceiveData", nAllocatorType()));
    if (buffer == nullptr) {
        return EReceiveStore::NoMemory;
    }
    std::memcpy(buffer, data, size);
    if (voice) {
        insertNuroHeader(senderId, buffer, size);
    } else {
        // An announcement that named sender 0 names the station it came from, which the host answers.
        SetHeaderWord(buffer, kHeaderSenderId, senderId);
    }
    const CNexMemberLock lock;
    s_Messages.push_back(buffer);
    return EReceiveStore::Stored;
}

bool Nex::storeReceiveData(uint32_t senderId, const uint8_t* data, uint32_t size)
{
    return storeReceive(senderId, data, size) != EReceiveStore::NoMemory;
}

uint8_t* Nex::getReceiveData(NuroModule module, bool system) { return pTake(SMatch{module, false, system, 0}); }

uint8_t* Nex::getReceiveDataWithId(NuroModule module, uint32_t id, bool system)
{
    return id == 0 ? nullptr : pTake(SMatch{module, true, system, id});
}

uint8_t* Nex::getReceiveTcpSystemData(NuroModule module) { return pTake(SMatch{module, true, true, 0}); }

uint32_t Nex::peekReceiveData(NuroModule module, bool system, void* buffer, uint32_t capacity)
{
    return uiPeek(SMatch{module, false, system, 0}, buffer, capacity);
}

uint32_t Nex::peekReceiveDataWithId(NuroModule module, uint32_t id, bool system, void* buffer, uint32_t capacity)
{
    return id == 0 ? 0 : uiPeek(SMatch{module, true, system, id}, buffer, capacity);
}

void Nex::releaseBuffer(void* buffer)
{
    if (buffer != nullptr) {
        _nuroFree(buffer, "releaseBuffer", nAllocatorType());
    }
}

void Nex::clearReceiveData(NuroModule module)
{
    const CNexMemberLock lock;
    std::erase_if(s_Messages, [module](uint8_t* message) {
        if (uiHeaderWord(message, kHeaderModule) != module) {
            return false;
        }
        releaseBuffer(message);
        return true;
    });
}

void Nex::clearAllReceiveData()
{
    const CNexMemberLock lock;
    for (uint8_t* message : s_Messages) {
        releaseBuffer(message);
    }
    s_Messages.clear();
}

uint32_t Nex::receiveDataCount()
{
    const CNexMemberLock lock;
    return static_cast<uint32_t>(s_Messages.size());
}

SReceiveDropCounts Nex::receiveDropCounts()
{
    const CNexMemberLock lock;
    return s_Drops;
}

}  // namespace Nuro
