// The engine's sound resources made by the sound device: the sound-effect manager with its grid of
// installed banks, the bank header and data blocks, the stream player, the in-memory stream player
// and the stream set with its own stream file. Each holds a reference on the device and is deleted
// through it.
#pragma once
#include "core/system/resource.h"
#include "sound/engine/cafe_sound_stream_file.h"
#include "sound/engine/sound_device.h"
#include "sound/mela/mela_ims_player.h"
#include "sound/mela/mela_se_manager.h"
#include "sound/mela/mela_str_player.h"

#include <cstdint>

namespace ovra {

// The 12 bytes before a bank file's body and the 24 bytes of a stream-set container's header.
constexpr uint32_t kSoundBankFileHeader = 12;
constexpr uint32_t kStreamsetHeader = 24;

// What a bank header and a bank data resource share: the body of the bank file and who frees it.
class CSoundBankBlock : public CResource {
public:
    const void* pGetBody() const { return m_pBody; }
    uint32_t uiGetBodySize() const { return m_uiBodySize; }

protected:
    friend class CSoundDevice;
    CSoundBankBlock(CSoundDevice* device, IMemoryAllocator* allocator) : m_pDevice(device), m_pAllocator(allocator) {}
    ~CSoundBankBlock() override = default;

    CSoundDevice* m_pDevice;
    IMemoryAllocator* m_pAllocator;
    const void* m_pBody = nullptr;
    uint32_t m_uiBodySize = 0;
};

// A bank header file's body, copied after the object in one zero-filled block.
class CSoundBankHeaderData : public CSoundBankBlock {
public:
    void InterRelease() override;

private:
    friend class CSoundDevice;
    using CSoundBankBlock::CSoundBankBlock;
};

// A bank data file's body, at the start of a 64-byte aligned block with the object after it.
class CSoundBankData : public CSoundBankBlock {
public:
    void InterRelease() override;

private:
    friend class CSoundDevice;
    using CSoundBankBlock::CSoundBankBlock;
};

class CSoundEffectManager : public CResource {
public:
    static constexpr uint32_t kPorts = 64;
    static constexpr uint32_t kBanks = 16;

    void InterRelease() override;
    // Installs the bank in the library and keeps references to both blocks in the grid; false (and
    // nothing changed) when the library or the grid refuses the port, bank or contents.
    bool SetBankData(uint8_t port, uint8_t bank, CSoundBankHeaderData* header, CSoundBankData* data);
    // Clears the bank and lets both references go; true.
    bool ClearBankData(uint8_t port, uint8_t bank);
    void Term();
    CMelaSeManager* pGetManager() const { return m_pManager; }
    const S_SE_INIT_PARAMS& GetParams() const { return m_params; }

private:
    friend class CSoundDevice;
    explicit CSoundEffectManager(CSoundDevice* device);
    ~CSoundEffectManager() override;

    struct SBank {
        CSoundBankHeaderData* pHeader;
        CSoundBankData* pData;
    };

    CSoundDevice* m_pDevice;
    CMelaSeManager* m_pManager = nullptr;
    SBank m_grid[kPorts][kBanks] = {};
    S_SE_INIT_PARAMS m_params{};
};

class CSoundStreamPlayer : public CResource {
public:
    void InterRelease() override;
    CMelaStrPlayer* pGetPlayer() const { return m_pPlayer; }
    CSoundDevice* pGetDevice() const { return m_pDevice; }

private:
    friend class CSoundDevice;
    explicit CSoundStreamPlayer(CSoundDevice* device);
    ~CSoundStreamPlayer() override;

    CSoundDevice* m_pDevice;
    CMelaStrPlayer* m_pPlayer = nullptr;
    void* m_pOwnBuffer = nullptr;
};

class CSoundInMemoryStreamPlayer : public CResource {
public:
    void InterRelease() override;
    CMelaImsPlayer* pGetPlayer() const { return m_pPlayer; }

private:
    friend class CSoundDevice;
    explicit CSoundInMemoryStreamPlayer(CSoundDevice* device);
    ~CSoundInMemoryStreamPlayer() override;

    CSoundDevice* m_pDevice;
    CMelaImsPlayer* m_pPlayer = nullptr;
};

// The header words of a stream-set container, big-endian in the copy: magic, version, total size,
// header size, a word, the stream count; the streams' offsets (one u32 each, from the container's
// start) follow.
struct S_G1L_HEADER {
    uint8_t magic[4];
    uint8_t version[4];
    uint8_t totalSize[4];
    uint8_t headerSize[4];
    uint8_t word[4];
    uint8_t streamCount[4];
};

class CCafeSoundStreamset : public CSafeResource {
public:
    // The stream file of a stream set: it holds a reference on its stream set while a driver uses it.
    class CMySoundStreamFile : public CCafeSoundStreamFile {
    public:
        explicit CMySoundStreamFile(CCafeSoundStreamset* owner) : m_pOwner(owner) {}
        ~CMySoundStreamFile() override = default;
        void OnAttach() override;
        void OnDetach() override;

    private:
        CCafeSoundStreamset* m_pOwner;
    };

    void InterRelease() override;
    const S_G1L_HEADER* pGetHeader() const { return m_pHeader; }
    CMySoundStreamFile* pGetStreamFile() { return &m_file; }
    uint32_t uiGetStreamCount() const;
    // The byte offset of stream k in the stream file, and its size (to the next stream or the end);
    // false for a stream the set does not hold.
    bool bGetStream(uint32_t stream, uint32_t* offset, uint32_t* size) const;

private:
    friend class CSoundDevice;
    CCafeSoundStreamset(CSoundDevice* device, S_G1L_HEADER* header, IMemoryAllocator* allocator);
    ~CCafeSoundStreamset() override;

    CSoundDevice* m_pDevice;
    S_G1L_HEADER* m_pHeader;
    IMemoryAllocator* m_pAllocator;
    CMySoundStreamFile m_file;
};

// Reads size bytes from the stream, as many calls as it takes; the bytes read.
uint32_t uiReadStream(IInputStream* stream, void* dst, uint32_t size);

// Checks a stream-set header copy of size bytes against itself and against the container's size:
// header size from 24 to the copy's size, the stream table inside the header and every stream offset
// inside the container.
bool bStreamsetHeaderValid(const uint8_t* header, uint32_t copied, uint64_t containerSize);

}  // namespace ovra
