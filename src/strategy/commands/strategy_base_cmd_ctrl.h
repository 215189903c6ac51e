// The base of the strategy commands' controllers: the texts that tell the strategy screen why a
// command can or cannot be given at the moment.
#pragma once

#include <cstdint>

class CStrategyBaseCmdCtrl {
public:
    static constexpr uint32_t kMsgSize = 128;  // a text and its terminator

    // Copies the text in, cut (never inside a double-byte character) so that it and its terminator
    // fit the 128 bytes; null clears the text.
    void SetEnableMsg(const char* text);
    void SetDisableMsg(const char* text);
    // The reason of the latest refusal (the empty text before any); the text of an acceptance.
    const char* strGetEnableMsg() const { return m_szEnableMsg; }
    const char* strGetDisableMsg() const { return m_szDisableMsg; }

private:
    char m_szEnableMsg[kMsgSize] = {};
    char m_szDisableMsg[kMsgSize] = {};
};
