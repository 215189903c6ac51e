// The online state observer: a frame callback the shell registers while the online mode runs. When
// the online layer has failed it ends the current modal input wait, so that the waiting screen can
// show the error or leave.
#pragma once

#include "ui/framework/callback_manager.h"

class COnlineStateObserver : public CCallbackBase {
public:
    ~COnlineStateObserver() override = default;
    // Once per frame while registered.
    void Update() override;

    // The one observer (made on first use).
    static COnlineStateObserver* pGetInstance();
    // Adds it to the callback manager and takes it out; nothing without a callback manager.
    static void Regist();
    static void Unregist();
    static bool isRegistered();

private:
    bool m_bRegistered = false;
};
