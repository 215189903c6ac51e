// The release chain of the engine system's callbacks.
#include "core/system/system_callback.h"

namespace ovra {

void CSystemCallBack::ExecuteAndDisconnectRecursiveOnReleaseSystem()
{
    CSystemCallBack* callback = this;
    while (callback != nullptr) {
        CSystemCallBack* next = callback->m_pNext;
        callback->m_pNext = nullptr;
        callback->OnReleaseSystem();
        callback = next;
    }
}

}  // namespace ovra
