// The online layer's one event listener.
#include "online/core/online_layer_events.h"

namespace online_layer_events {
namespace {

constinit PFN_LISTENER s_pfnListener = nullptr;
constinit void* s_pListenerContext = nullptr;

}  // namespace

void SetListener(PFN_LISTENER listener, void* context)
{
    s_pfnListener = listener;
    s_pListenerContext = context;
}

void Notify(EEvent event, int32_t a, int32_t b, const char* name)
{
    if (s_pfnListener != nullptr) {
        s_pfnListener(s_pListenerContext, event, a, b, name != nullptr ? name : "");
    }
}

}  // namespace online_layer_events
