// The online state observer: while registered, it watches the online state machine for the
// connection's loss during the online mode.
#pragma once

class COnlineStateObserver {
public:
    // Registers and unregisters the observer. Least form: records the calls
    // ("COnlineStateObserver::Regist", "COnlineStateObserver::Unregist") and keeps the registered flag.
    static void Regist();
    static void Unregist();
    static bool isRegistered();
};
