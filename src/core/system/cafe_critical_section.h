// A reference-counted recursive lock of the engine, made by the engine system.
#pragma once

#include "core/system/resource.h"
#include "platform/kernel/os_mutex.h"

namespace ovra {

class CCafeSystem;

class CCafeCriticalSection : public CSafeResource {
public:
    // Returns the object to the engine system (DeleteCriticalSection).
    void InterRelease() override;

    // Holders lock and unlock this mutex directly.
    plat::SMutex* pGetMutex() { return &m_Mutex; }

private:
    friend class CCafeSystem;
    CCafeCriticalSection();
    ~CCafeCriticalSection() override;

    plat::SMutex m_Mutex;
};

}  // namespace ovra
