// Shared rig of the device tests: a running save device over a temporary folder, pools of file
// objects opened through the device's own mount point, and a hook that holds or watches the worker
// at chosen platform calls.
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/fs/cafe_device.h"
#include "core/fs/file_object.h"
#include "core/fs/raw_file_object.h"
#include "core/fs/system_core.h"
#include "platform/fs/fs_client.h"
#include "platform/kernel/os_event.h"
#include "support/temp_dir.h"

namespace devtest {

// A scratch folder of the test's own, removed with everything in it.
using CTempDir = testsupport::CTempDir;

inline std::vector<uint8_t> Pattern(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 9));
    }
    return bytes;
}

inline bool WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
        return false;
    }
    const size_t written = bytes.empty() ? 0 : std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
    return written == bytes.size();
}

inline std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return bytes;
    }
    uint8_t buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof(buffer), f)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(f);
    return bytes;
}

// Watches the platform calls of every thread: tells the read turns of the files it is given apart
// (so the order of turns shows), and holds the calling thread at the nth call of one kind until the
// test lets it go, or runs an action there.
class CCallWatch {
public:
    using Action = void (*)(void* context);

    CCallWatch()
    {
        plat::EventInit(&m_Held, plat::EVENT_MODE_MANUAL);
        plat::EventInit(&m_Release, plat::EVENT_MODE_MANUAL);
        plat::FsFaultSetHook(&CCallWatch::Hook, this);
    }
    ~CCallWatch()
    {
        plat::EventSignal(&m_Release);
        plat::FsFaultSetHook(nullptr, nullptr);
        plat::EventDestroy(&m_Release);
        plat::EventDestroy(&m_Held);
    }
    CCallWatch(const CCallWatch&) = delete;
    CCallWatch& operator=(const CCallWatch&) = delete;

    // Hold the thread that makes the nth call of this kind from now on.
    void HoldAt(plat::EFsCall call, int32_t nth)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        m_eHoldCall = call;
        m_nHoldAt = m_anSeen[call] + nth;
    }
    // Run action on the calling thread at the nth call of this kind from now on.
    void ActAt(plat::EFsCall call, int32_t nth, Action action, void* context)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        m_eActCall = call;
        m_nActAt = m_anSeen[call] + nth;
        m_pAction = action;
        m_pActionContext = context;
    }
    void WaitHeld() { plat::EventWait(&m_Held); }
    void Release() { plat::EventSignal(&m_Release); }

    // The files whose read turns TurnNames tells apart, by name.
    void WatchTurns(const std::vector<std::pair<ovra::fs::_CCafeFileObject*, std::string>>& files)
    {
        std::lock_guard<std::mutex> guard(m_TurnMutex);
        m_Watched.clear();
        for (const auto& [object, name] : files) {
            m_Watched.push_back(SWatched{object, name, object->GetPhysicalPosition()});
        }
    }
    // The names of the watched files in the order of their read turns so far. Every read turn makes
    // one platform read: the file whose position moved between one read call and the next (or now)
    // took the turn between them.
    std::vector<std::string> TurnNames()
    {
        std::lock_guard<std::mutex> guard(m_TurnMutex);
        NoteMovesLocked();
        return m_Turns;
    }
    // The paths of every call of this kind so far.
    std::vector<std::string> Paths(plat::EFsCall call)
    {
        std::lock_guard<std::mutex> guard(m_Mutex);
        std::vector<std::string> paths;
        for (const auto& c : m_Calls) {
            if (c.first == call) {
                paths.push_back(c.second);
            }
        }
        return paths;
    }

private:
    static void Hook(void* context, plat::EFsCall call, const char* path)
    {
        static_cast<CCallWatch*>(context)->OnCall(call, path);
    }
    // The watched files that moved since the last look, in the order they were given. A platform
    // call is made with no file object's lock held, so the hook may take them.
    void NoteMovesLocked()
    {
        for (SWatched& file : m_Watched) {
            const uint64_t position = file.pObject->GetPhysicalPosition();
            if (position != file.ullPosition) {
                file.ullPosition = position;
                m_Turns.push_back(file.strName);
            }
        }
    }
    void OnCall(plat::EFsCall call, const char* path)
    {
        if (call == plat::FS_CALL_READ) {
            std::lock_guard<std::mutex> guard(m_TurnMutex);
            NoteMovesLocked();
        }
        bool bHold = false;
        Action action = nullptr;
        void* actionContext = nullptr;
        {
            std::lock_guard<std::mutex> guard(m_Mutex);
            m_Calls.emplace_back(call, path != nullptr ? path : "");
            const int32_t seen = ++m_anSeen[call];
            if (call == m_eHoldCall && seen == m_nHoldAt) {
                bHold = true;
            }
            if (call == m_eActCall && seen == m_nActAt) {
                action = m_pAction;
                actionContext = m_pActionContext;
            }
        }
        if (action != nullptr) {
            action(actionContext);
        }
        if (bHold) {
            plat::EventSignal(&m_Held);
            plat::EventWait(&m_Release);
        }
    }

    std::mutex m_Mutex;
    int32_t m_anSeen[plat::FS_CALL_COUNT + 1] = {};
    plat::EFsCall m_eHoldCall = plat::FS_CALL_COUNT;
    int32_t m_nHoldAt = 0;
    plat::EFsCall m_eActCall = plat::FS_CALL_COUNT;
    int32_t m_nActAt = 0;
    Action m_pAction = nullptr;
    void* m_pActionContext = nullptr;
    struct SWatched {
        ovra::fs::_CCafeFileObject* pObject;
        std::string strName;
        uint64_t ullPosition;  // at the last look
    };
    std::mutex m_TurnMutex;  // taken before any file object's lock
    std::vector<SWatched> m_Watched;
    std::vector<std::string> m_Turns;
    std::vector<std::pair<plat::EFsCall, std::string>> m_Calls;
    plat::SEvent m_Held;
    plat::SEvent m_Release;
};

// A save device running over a temporary folder, with pools of file objects.
class DeviceFixture : public ::testing::Test {
protected:
    static constexpr int32_t kObjects = 8;

    void SetUp() override
    {
        ASSERT_FALSE(m_Dir.str().empty());
        FSInit();
        plat::FsFaultClear();
        ASSERT_TRUE(plat::bFsSetVolumeRoot(plat::FS_VOLUME_SAVE, m_Dir.str().c_str()));
        plat::FsSetVolumeReadOnly(plat::FS_VOLUME_SAVE, false);
        m_pPoolMemory = ::operator new(sizeof(ovra::fs::_CCafeFileObject) * kObjects,
                                       std::align_val_t{alignof(ovra::fs::_CCafeFileObject)});
        m_pPool = ovra::fs::_CCafeFileObject::ConstructPool(m_pPoolMemory, kObjects);
        ASSERT_NE(m_pPool, nullptr);
        m_pRaws = new ovra::fs::_CCafeRawFileObject[kObjects];
        m_pDevice = new ovra::fs::_CCafeDevice(m_Core, ovra::fs::kDeviceSave);
        ASSERT_EQ(m_pDevice->Init(16, 0x60000, 4), ovra::OVRA_FS_OK);
        plat::FsResetCallCounts();
    }

    void TearDown() override
    {
        plat::FsFaultClear();
        if (m_pDevice != nullptr) {
            for (int32_t i = 0; i < kObjects; ++i) {
                if (m_pPool[i].GetHandle() == 0) {
                    continue;
                }
                const uint32_t status = m_pPool[i].GetStatus(nullptr);
                if (status >= ovra::OVRA_FS_STATUS_OPENING && status <= ovra::OVRA_FS_STATUS_ABORTING) {
                    m_pPool[i].Wait();
                }
                m_pPool[i].Term(0);
            }
            EXPECT_EQ(m_pDevice->Term(), ovra::OVRA_FS_OK);
            delete m_pDevice;
            m_pDevice = nullptr;
        }
        delete[] m_pRaws;
        ovra::fs::_CCafeFileObject::DestructPool(m_pPool, kObjects);
        ::operator delete(m_pPoolMemory, std::align_val_t{alignof(ovra::fs::_CCafeFileObject)});
        FSShutdown();
        plat::FsResetVolumes();
    }

    // Binds object slot to a normal file at the platform path (on the device's own mount point)
    // without opening it.
    ovra::fs::_CCafeFileObject* Bind(int32_t slot, const char* pdPath, uint32_t flags,
                                     ovra::OVRA_FS_PRIORITY prio = ovra::OVRA_FS_PRIORITY_2)
    {
        ovra::fs::_CCafeRawFileObject& raw = m_pRaws[slot];
        if (raw.InitNormal(m_pDevice->pGetOwnMountPoint(), pdPath, flags, nullptr) != 0) {
            return nullptr;
        }
        ovra::fs::_CCafeFileObject& object = m_pPool[slot];
        if (object.InitNormal(&raw, flags, prio) != 0) {
            raw.Release();
            return nullptr;
        }
        return &object;
    }

    // Waits for the object's request and gives its status and error.
    static ovra::OVRA_FS_STATUS Finish(ovra::fs::_CCafeFileObject* object, ovra::OVRA_FS_ERRNO* error = nullptr)
    {
        object->Wait();
        ovra::OVRA_FS_ERRNO err = ovra::OVRA_FS_OK;
        const ovra::OVRA_FS_STATUS status = object->GetStatus(&err);
        if (error != nullptr) {
            *error = status == ovra::OVRA_FS_STATUS_ERROR ? err : ovra::OVRA_FS_OK;
        }
        return status;
    }

    // Binds and opens synchronously; null (with the failure in *error) when the open fails.
    ovra::fs::_CCafeFileObject* Open(int32_t slot, const char* pdPath, uint32_t flags,
                                     ovra::OVRA_FS_PRIORITY prio = ovra::OVRA_FS_PRIORITY_2,
                                     ovra::OVRA_FS_ERRNO* error = nullptr)
    {
        ovra::fs::_CCafeFileObject* object = Bind(slot, pdPath, flags, prio);
        if (object == nullptr || object->OpenASync() != 0) {
            return nullptr;
        }
        ovra::OVRA_FS_ERRNO err = ovra::OVRA_FS_OK;
        if (Finish(object, &err) != ovra::OVRA_FS_STATUS_READY) {
            if (error != nullptr) {
                *error = err;
            }
            object->Term(0);
            return nullptr;
        }
        return object;
    }

    // Closes through the device (queued close) and waits for the object to be free.
    static void Close(ovra::fs::_CCafeFileObject* object)
    {
        uint64_t pending = 0;
        ASSERT_EQ(object->CloseAsync(pending), 0);
        if (pending != 0) {
            object->Wait();
        }
        EXPECT_EQ(object->GetHandle(), 0u);
    }

    // Sets up a read of the object's request fields by hand, for calling the operations directly.
    static void StageRead(ovra::fs::_CCafeFileObject* object, void* buffer, uint64_t offset, uint64_t size,
                          uint32_t status = ovra::OVRA_FS_STATUS_READING)
    {
        object->Lock();
        object->m_uiStatus = status;
        object->m_pReqBuffer = buffer;
        object->m_ullReqPosition = offset;
        object->m_ullReqRemaining = size;
        object->Unlock();
    }

    std::string SavePath(const std::string& name) const { return "/vol/save/" + name; }

    CTempDir m_Dir{"quor_fsdev"};
    ovra::fs::_CCafeSystemCore m_Core{nullptr};
    void* m_pPoolMemory = nullptr;
    ovra::fs::_CCafeFileObject* m_pPool = nullptr;
    ovra::fs::_CCafeRawFileObject* m_pRaws = nullptr;
    ovra::fs::_CCafeDevice* m_pDevice = nullptr;
};

}  // namespace devtest
