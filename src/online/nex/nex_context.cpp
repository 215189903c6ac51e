// Least forms of the adapter context's two accessors the memory hooks call, until the adapter
// context exists: no context (allocator type 0), and one worker queue that its user makes and
// destroys itself (initialize, finalize).
#include "online/nex/nex_message_queue.h"
#include "online/nex/nuro_nex.h"

namespace {

Nuro::NexMesssageQueue s_Queue;

}  // namespace

namespace Nuro {

NexMesssageQueue* Nex::getNexMessageQueue() { return &s_Queue; }

}  // namespace Nuro

int32_t _nuroNexGetAllocatorType() { return 0; }
