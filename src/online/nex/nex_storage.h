// The worker's side of the data-store storage: the data-store client, made in the adapter's block
// and bound at login, unbound at logout; one handler per storage request, each making one data-store
// call waited on without a time limit and answering the adapter's result code. Worker thread only.
#pragma once

#include <cstdint>

#include "online/nex/nex_message_queue.h"
#include "platform/nex/nex_datastore_client.h"

namespace nn::nex {
class NgsFacade;
}

namespace Nuro {

using NexDataStoreClient = nn::nex::DataStoreClientTemplate<nn::nex::DataStoreLogicServerClient>;

class NexStorage {
public:
    static NexDataStoreClient* client();
    // Makes the client in the adapter's block and binds it: 0, or the no-memory code (no block).
    static int32_t bind(nn::nex::NgsFacade* facade);
    static void unbind();
    // Whether request is one of the storage's; *code and *value then hold its result (the result
    // record of a write or delete).
    static bool serve(const NexMessage& request, int32_t* code, uintptr_t* value);

    static int32_t setObject(uintptr_t value);
    static int32_t getObject(uintptr_t value);
    static int32_t deleteObject(uintptr_t value);
    static int32_t searchObject(uintptr_t value);
    static int32_t eval(uintptr_t value);
    static int32_t getEval(uintptr_t value);
    static int32_t storageWaitAsync(bool started, nn::nex::ProtocolCallContext* context);
};

}  // namespace Nuro
