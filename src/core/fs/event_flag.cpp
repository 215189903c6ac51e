// The file system's event flag over a platform event, and its spinning wait.
#include "core/fs/event_flag.h"

namespace ovra::fs {

// Wraps one platform event so that a wait uses up the signal it sees: in auto mode the platform
// resets the event on release, otherwise the waiting method resets it by hand. The plain and the
// spinning wait share this rule.
_CCafeEventFlag::_CCafeEventFlag(char autoFlag) : m_Event(), m_byAuto(autoFlag != 0 ? 1 : 0)
{
    plat::EventInit(&m_Event, m_byAuto != 0 ? plat::EVENT_MODE_AUTO : plat::EVENT_MODE_MANUAL, false);
}

_CCafeEventFlag::~_CCafeEventFlag() { plat::EventDestroy(&m_Event); }

void _CCafeEventFlag::Signal() { plat::EventSignal(&m_Event); }

void _CCafeEventFlag::Reset() { plat::EventReset(&m_Event); }

int32_t _CCafeEventFlag::Wait(char infinite, int64_t timeout)
{
    bool bSignalled = true;
    if (infinite != 0) {
        plat::EventWait(&m_Event);
    } else {
        bSignalled = plat::bEventWaitTimeout(&m_Event, timeout);
    }
    // Also reached after a timeout, so a manual flag is reset whichever way the wait ended.
    if (m_byAuto == 0) {
        plat::EventReset(&m_Event);
    }
    // The opposite sense to bWaitSpinning: 0 means signalled here, where that method returns true.
    return bSignalled ? 0 : 1;
}

void _CCafeEventFlag::WaitSpinning(const _CAwakeMark& signaller, _CAwakeMark* self, int64_t spinNs, int64_t graceNs)
{
    (void)bWaitSpinning(signaller, self, spinNs, graceNs, 1, 0);
}

bool _CCafeEventFlag::bWaitSpinning(const _CAwakeMark& signaller, _CAwakeMark* self, int64_t spinNs, int64_t graceNs,
                                    char infinite, int64_t timeout)
{
    const bool bSignalled = plat::bEventWaitSpinning(&m_Event, signaller, self, spinNs, graceNs, infinite != 0, timeout);
    if (m_byAuto == 0) {
        plat::EventReset(&m_Event);
    }
    return bSignalled;
}

}  // namespace ovra::fs
