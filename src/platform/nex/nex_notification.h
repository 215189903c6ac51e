// The NEX library's server notifications: an event (its type, whose value divided by 1,000 is the
// category, and two parameters) and the handler the login facade hands each one to, inside the
// scheduler's dispatch on the thread that dispatches. The game-server stand-in notifies the
// remaining participants of a gathering whose owner changed: type 4000, the gathering id, the new
// owner's principal id.
#pragma once

#include <cstdint>

namespace nn::nex {

struct NotificationEvent {
    uint32_t m_uiType = 0;
    uint32_t m_uiParam1 = 0;
    uint32_t m_uiParam2 = 0;
    uint32_t GetType() const { return m_uiType; }
    uint32_t GetParam1() const { return m_uiParam1; }
    uint32_t GetParam2() const { return m_uiParam2; }
};

// The owner of a gathering changed: param 1 the gathering, param 2 the new owner.
constexpr uint32_t kNotificationOwnerChanged = 4000;

class NotificationEventHandler {
public:
    virtual ~NotificationEventHandler() = default;
    virtual void ProcessNotificationEvent(const NotificationEvent& event) = 0;
};

}  // namespace nn::nex
