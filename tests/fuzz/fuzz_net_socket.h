// The transport sockets the network fuzz targets cut bytes on: the library and the transport started
// once on the process's heap over a network whose sides are made at once, and one socket of each
// kind asked for, opened once and kept.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "fuzz/fuzz_check.h"
#include "online/net/nuro_core.h"
#include "online/net/nuro_net_clock.h"
#include "online/net/nuro_net_interface.h"
#include "online/net/nuro_net_poll.h"
#include "online/net/nuro_net_socket_table.h"

namespace fuzz_net {

inline void* Allocate(uint32_t alignment, uint32_t size, const char* /*tag*/, int32_t /*type*/)
{
    const size_t a = alignment < sizeof(void*) ? sizeof(void*) : alignment;
    return std::aligned_alloc(a, (size + a - 1) / a * a);
}
inline void Release(void* block, const char* /*tag*/, int32_t /*type*/) { std::free(block); }
inline int32_t Ready(NuroNetSocketObject* /*socket*/, const NuroNetOpenParam* /*param*/, int32_t /*mode*/) { return 0; }
inline int32_t Connected(NuroNetSocketObject* /*socket*/) { return 0; }
inline int32_t Ignore(int32_t /*kind*/, int32_t /*error*/, const void* /*record*/) { return 0; }

inline void StartOnce()
{
    static NuroNetInterface s_Net = [] {
        NuroNetInterface net = *_nuroNetGetInetInterface();
        net.networkInitialize = &Ready;
        net.connectStream = &Connected;
        return net;
    }();
    static const bool s_bStarted = [] {
        static const char16_t kAccessKey[] = u"0123abcd";
        NuroStartupParam core{};
        for (int32_t type = 0; type < NURO_ALLOCATOR_TYPE_COUNT; ++type) {
            core.allocate[type] = &Allocate;
            core.release[type] = &Release;
        }
        core.threadAttributes = 4;
        core.gameServerId = 0x1234;
        core.accessKey = kAccessKey;
        fuzz_env::Check(nuroStartup(&core) == NURO_RESULT_SUCCESS);
        const NuroNetStartupParam startup{&Ignore, 4, 17, 0};
        fuzz_env::Check(_nuroNetStartup(&startup, &s_Net) == 0);
        initTick();
        return true;
    }();
    (void)s_bStarted;
}

// An open socket of the type (send size 256, receive size 1024) with its stream object (a listening
// one with its server object), connecting to the member with connection id 3.
inline NuroNetSocketObject* pSocket(uint32_t typeFlags, bool listening = false)
{
    StartOnce();
    struct SOpen {
        uint32_t typeFlags;
        bool listening;
        NuroNetSocketObject* socket;
    };
    static SOpen s_Open[4] = {};
    for (SOpen& open : s_Open) {
        if (open.socket != nullptr && open.typeFlags == typeFlags && open.listening == listening) {
            return open.socket;
        }
        if (open.socket == nullptr) {
            NuroNetOpenParam param{};
            param.address.words[2] = listening ? 0 : 3;
            param.port.value = 7;
            param.typeFlags = typeFlags;
            param.sendSize = 256;
            param.receiveSize = 1024;
            NuroNetSocket handle{};
            fuzz_env::Check(_nuroNetOpenEx(&param, 0, &handle) == 0);
            open.socket = _GetNetSocketObject(&handle);
            open.typeFlags = typeFlags;
            open.listening = listening;
            fuzz_env::Check(open.socket != nullptr && (listening || open.socket->stream != nullptr));
            return open.socket;
        }
    }
    fuzz_env::Check(false);
    return nullptr;
}

}  // namespace fuzz_net
