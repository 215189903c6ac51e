// The NEX library's result word: a code whose top bit marks a failure; 0x00010001 is success.
#pragma once

#include <cstdint>

namespace nn::nex {

class qResult {
public:
    static constexpr uint32_t kSuccessCode = 0x00010001u;

    constexpr qResult() = default;
    constexpr explicit qResult(uint32_t code) : m_uiCode(code) {}

    constexpr bool IsSuccess() const { return (m_uiCode & 0x80000000u) == 0; }
    constexpr bool IsFailure() const { return !IsSuccess(); }
    constexpr uint32_t GetCode() const { return m_uiCode; }
    constexpr bool operator==(const qResult&) const = default;

private:
    uint32_t m_uiCode = kSuccessCode;
};

// The error-viewer's network code of a NEX result: 0 for a success, else 1180000 plus the code's
// low 16 bits taken below 10,000.
class ErrorCodeConverter {
public:
    static constexpr uint32_t ConvertToNetworkErrorCode(qResult result)
    {
        return result.IsSuccess() ? 0 : 1180000u + (result.GetCode() & 0xFFFFu) % 10000u;
    }
};

// The library's last system error of the calling thread: the result of the last call that did not
// start (0: none since it was taken). GetLast takes it.
class SystemError {
public:
    static uint32_t GetLast()
    {
        const uint32_t last = s_uiLast;
        s_uiLast = 0;
        return last;
    }
    static void SetLast(qResult result) { s_uiLast = result.GetCode(); }

private:
    static inline thread_local uint32_t s_uiLast = 0;
};

}  // namespace nn::nex

namespace plat::nex {

// The stand-in's own failures of the link to the game server (their family, 0x8070, is no NEX
// code these Parts compare against).
constexpr nn::nex::qResult kResultUnknown{0x80700001u};
// The server could not be reached (no address, refused, unreachable).
constexpr nn::nex::qResult kResultConnectionFailure{0x80700002u};
// The server's certificate did not verify, or the TLS handshake failed.
constexpr nn::nex::qResult kResultSecurityFailure{0x80700003u};
// The link closed while the call waited.
constexpr nn::nex::qResult kResultLinkClosed{0x80700004u};
// The server's answer was not one.
constexpr nn::nex::qResult kResultProtocolFailure{0x80700005u};
// The server answered with a failure status.
constexpr nn::nex::qResult kResultServerRefused{0x80700006u};
// The call was cancelled.
constexpr nn::nex::qResult kResultCancelled{0x80700007u};
// The call needs a link that is not there, or another call of its kind waits.
constexpr nn::nex::qResult kResultNotConnected{0x80700008u};

}  // namespace plat::nex
