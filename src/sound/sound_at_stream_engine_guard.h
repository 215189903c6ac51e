// The streamed-audio engine's guard: an operation runs under the engine lock when its guard holds, and
// gives its failure value otherwise (also before the engine has been initialised).
#pragma once
#include "core/system/cafe_critical_section.h"
#include "sound/sound_at_stream_engine.h"

namespace ovra {

template <class R, class F>
R CSoundATStreamEngine::Guarded(R fail, bool (CSoundATStreamEngine::*guard)() const, F body)
{
    if (m_pLock == nullptr) {
        return fail;
    }
    plat::CMutexLock lock(m_pLock->pGetMutex());
    if (!(this->*guard)()) {
        return fail;
    }
    R result = body();
    WakeForWork();
    return result;
}

}  // namespace ovra
