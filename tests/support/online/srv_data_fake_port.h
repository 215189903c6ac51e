// A stand-in world for the card data's life cycle: the two save files as bytes, a save that can be
// made to fail, the data store as one stored block (uploads that are refused or never end), the
// account, the system data's flags and a millisecond clock each frame moves on.
#pragma once

#include <cstdint>
#include <cstring>
#include <optional>
#include <set>
#include <vector>

#include "online/core/net_srv_data.h"
#include "online/core/online_manager.h"
#include "online/core/srv_data_request.h"

namespace srv_data_test {

class CFakeSrvDataWorld {
public:
    static constexpr int64_t kFrameMs = 16;

    std::optional<std::vector<uint8_t>> own;   // "QuorUx/NetCSSrvUx.vqx"
    std::optional<std::vector<uint8_t>> base;  // "Quor/NetCSSrv.vqx"
    std::optional<_SNetCsSrvData> stored;      // the data store's object
    bool bSaveFails = false;
    bool bRefuseUpload = false;
    bool bUploadNeverEnds = false;
    bool bSignedIn = true;
    bool bForfeitVoid = false;
    std::set<int32_t> faces;
    int64_t nowMs = 100000;
    uint32_t uiSaves = 0, uiUploads = 0, uiSystemSaves = 0, uiPumps = 0;
    // Runs one of the program's frames at each pump (null: the pump only counts), for fixtures whose
    // online layer answers the requests waited on (the ranking's) in its frames.
    void (*pfnFrame)() = nullptr;

    CFakeSrvDataWorld() { s_pWorld = this; SetSrvDataPort(&kPort); }
    ~CFakeSrvDataWorld() { SetSrvDataPort(nullptr); s_pWorld = nullptr; }
    CFakeSrvDataWorld(const CFakeSrvDataWorld&) = delete;
    CFakeSrvDataWorld& operator=(const CFakeSrvDataWorld&) = delete;

    static std::vector<uint8_t> Bytes(const _SNetCsSrvData& block) { return {block.aby, block.aby + sizeof(block.aby)}; }
    // A player who has played before, whatever configuration is loaded: a new player's block with
    // the early-player flag already set (the start-up writes nothing more), a name, these play points
    // and secret plan 0 owned (or none) in the edition's file.
    void GiveOwnFile(int32_t playPoints = 300, bool plan = true)
    {
        _SNetCsSrvData block;
        MakeNewSrvDataShape(block, 100, 0);
        block.Set<_SNetCsSrvData::kEarlyPlayer>(1);
        block.Set<_SNetCsSrvData::kPlayPoint>(playPoints);
        block.aby[_SNetCsSrvData::kHisakuGetOffset0] = plan ? 1 : 0;
        // A returning player's file carries the name he registered: the mode asks nobody for one.
        std::memcpy(block.aby + _SNetCsSrvData::kName.uiOffset, "Kiri", 4);
        own = Bytes(block);
    }
    // The writes in order: 1 for one that was uploaded (or asked to be), 0 for one saved only.
    std::vector<int32_t> writes;

private:
    static inline CFakeSrvDataWorld* s_pWorld = nullptr;
    static inline std::vector<uint8_t> s_Upload;
    static inline void* s_pDownload = nullptr;
    static inline int32_t s_nProcess = 0;
    static CFakeSrvDataWorld& W() { return *s_pWorld; }

    static bool bRunJob(ESrvDataFile job, bool* found)
    {
        if (job == SRV_DATA_SAVE) {
            ++W().uiSaves;
            W().writes.push_back(0);
            if (W().bSaveFails) {
                return false;
            }
            W().own = Bytes(pGetNetSrvData()->GetData());
            return true;
        }
        const std::optional<std::vector<uint8_t>>& file = job == SRV_DATA_LOAD ? W().own : W().base;
        if (found != nullptr) {
            *found = file.has_value();
        }
        static _SNetCsSrvData s_Read;
        if (!file || file->size() != sizeof(s_Read.aby)) {
            return false;
        }
        std::memcpy(s_Read.aby, file->data(), sizeof(s_Read.aby));
        if (!bCheckSrvData(&s_Read)) {
            return false;
        }
        pGetNetSrvData()->SetData(s_Read);
        return true;
    }
    static void Pump()
    {
        ++W().uiPumps;
        W().nowMs += kFrameMs;
        if (W().pfnFrame != nullptr) {
            W().pfnFrame();
        }
    }
    static int64_t nNowMs() { return W().nowMs; }
    static bool bOwnId(uint32_t* id) { *id = 4242; return W().bSignedIn; }
    static void SaveSystem() { ++W().uiSystemSaves; }
    static bool bIsVoid() { return W().bForfeitVoid; }
    static void SetVoid(bool on) { W().bForfeitVoid = on; }
    static bool bFace(int32_t face) { return W().faces.count(face) != 0; }
    static void Unlock(int32_t face) { W().faces.insert(face); }
    static bool bTryUpload(const void* data, uint32_t size)
    {
        if (W().bRefuseUpload) {
            return false;
        }
        if (!W().writes.empty()) {
            W().writes.back() = 1;
        }
        s_Upload.assign(static_cast<const uint8_t*>(data), static_cast<const uint8_t*>(data) + size);
        s_nProcess = 1;
        return true;
    }
    static bool bUpdateUpload()
    {
        if (W().bUploadNeverEnds) {
            return false;
        }
        _SNetCsSrvData block;
        std::memcpy(block.aby, s_Upload.data(), sizeof(block.aby));
        W().stored = block;
        ++W().uiUploads;
        s_nProcess = 2;
        COnlineManager::GetInstance()->m_uiUploadDone = 1;
        return true;
    }
    static void Finish() { s_nProcess = 0; }
    static bool bTryDownload(void* buffer, uint32_t /*size*/, uint32_t /*id*/)
    {
        s_pDownload = buffer;
        s_nProcess = 1;
        return true;
    }
    static bool bUpdateDownload()
    {
        COnlineManager* manager = COnlineManager::GetInstance();
        manager->m_uiDataFound = W().stored ? 1u : 0u;
        s_nProcess = W().stored ? 2 : 3;
        if (W().stored) {
            std::memcpy(s_pDownload, W().stored->aby, sizeof(W().stored->aby));
        }
        return true;
    }
    static int32_t nProcess() { return s_nProcess; }

    static constexpr SSrvDataPort kPort = {&bRunJob,   &Pump,         &nNowMs,          &bOwnId,        &SaveSystem,
                                           &bIsVoid,   &SetVoid,      &bFace,           &Unlock,        &bTryUpload,
                                           &bUpdateUpload, &Finish,   &bTryDownload,    &bUpdateDownload, &Finish,
                                           &nProcess};
};

}  // namespace srv_data_test
