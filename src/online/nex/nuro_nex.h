// The NEX adapter: module 32 of the library, a class of static functions over one adapter context.
// What exists so far is what the adapter's memory hooks reach: the worker queue and the adapter's
// allocator type.
#pragma once

#include <cstdint>

namespace Nuro {

class NexMesssageQueue;

class Nex {
public:
    // The worker queue of the adapter.
    static NexMesssageQueue* getNexMessageQueue();
};

}  // namespace Nuro

// The allocator type of the adapter context; 0 while there is no context.
int32_t _nuroNexGetAllocatorType();
