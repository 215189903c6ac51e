// The file system's one shared platform client, held by the running devices and used by the path
// operations under its own lock.
#pragma once
#include <cstdint>

#include "platform/fs/fs_client.h"
#include "platform/kernel/os_mutex.h"

namespace ovra::fs {

struct SSharedCafeFS {
    FSClient Client;
    int32_t nUsers;  // devices that hold the client
    FSCmdBlock CmdBlock;
    plat::SMutex Lock;  // guards every field above
};

// The shared record, made (lock included) on first use.
SSharedCafeFS& GetSharedCafeFS();

// Holds the shared lock for a scope and prepares the shared command block.
class CSharedCafeFSScope {
public:
    CSharedCafeFSScope();
    ~CSharedCafeFSScope();
    CSharedCafeFSScope(const CSharedCafeFSScope&) = delete;
    CSharedCafeFSScope& operator=(const CSharedCafeFSScope&) = delete;

    FSClient* pClient() { return &m_Shared.Client; }
    FSCmdBlock* pBlock() { return &m_Shared.CmdBlock; }

private:
    SSharedCafeFS& m_Shared;
};

}  // namespace ovra::fs
