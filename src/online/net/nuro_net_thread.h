// The communicate threads of the transport's sockets: the thread record (taken from the socket's work
// buffer), the thread's life (create, sleep, wake, delete), and the ids by which the transport tells
// its threads apart. Every thread gets the next number of a transport-wide counter as its id and, in
// decimal, as its name.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/kernel/os_event.h"
#include "platform/kernel/os_thread.h"

struct NuroNetWorkBuffer;
struct NuroNetSocketObject;

struct _NuroNetThreadID {
    // What a sleeping thread waits on (auto-reset).
    plat::SEvent wake;
    plat::SThread thread;
    // Written by the creating thread, cleared by the thread itself when it ends; read without a lock.
    std::atomic<uint32_t> id;
    char name[16];
    uint32_t stackSize;
    // Lowest address of the stack, 4,096-aligned inside the block.
    uint8_t* stack;
    void* stackBlock;
};

struct NuroNetThreadParam {
    NuroNetSocketObject* socket;
    uint32_t priority;
    uint32_t stackSize;
};

int32_t _nuroNetThreadIDInit(_NuroNetThreadID** record, NuroNetWorkBuffer* work);
uint32_t createThreadId(_NuroNetThreadID* record);
// The calling thread's id; 0x80280003 when it is no communicate thread.
uint32_t getCurrentThreadId();
int32_t _nuroNetThreadCreate(_NuroNetThreadID** record, const NuroNetThreadParam* param);
bool _nuroNetThreadIDIsExist(_NuroNetThreadID* const* record);
bool _nuroNetThreadIsExist(_NuroNetThreadID* const* record);
// True on the record's own communicate thread.
bool _nuroNetThreadCompareThreadId(_NuroNetThreadID* const* record);
// Time-out 0: waits for a wake; else sleeps that many milliseconds (no wake ends it early).
void _nuroNetThreadSleep(_NuroNetThreadID** record, int64_t timeout);
int32_t _nuroNetThreadWake(_NuroNetThreadID** record);
int32_t _nuroNetThreadIDDelete(_NuroNetThreadID** record);
int32_t _nuroNetThreadDelete(_NuroNetThreadID** record);
int32_t _nuroNetThreadForceDelete(_NuroNetThreadID** record);
bool _nuroNetThreadCheckPriority(uint32_t priority);

// The entry of every communicate thread, and its body.
int _nuroThreadCommunicateThreadFuncAux(int argc, void* socket);
int32_t _nuroThreadCommunicateThreadFunc(NuroNetSocketObject* socket);

// What each kind of socket's communicate thread does (the network's own Parts).
int32_t _nuroNetDatagramClientCommunicateThreadFunc(NuroNetSocketObject* socket);
int32_t _nuroNetStreamServerCommunicateThreadFunc(NuroNetSocketObject* socket);
int32_t _nuroNetStreamClientCommunicateThreadFunc(NuroNetSocketObject* socket);
