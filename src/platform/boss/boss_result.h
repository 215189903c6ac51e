// Result words of the host content-delivery service: a failure bit, a module and a description, and
// the failures this layer gives.
#pragma once
#include <cstdint>

namespace nn {

// A call's result. Bit 31 set: a failure. Bits 20-28 name the module that failed, bits 0-19 describe
// the failure within it.
struct Result {
    uint32_t uiValue = 0;

    constexpr Result() = default;
    constexpr explicit Result(uint32_t value) : uiValue(value) {}

    constexpr bool IsSuccess() const { return (uiValue & 0x80000000u) == 0; }
    constexpr bool IsFailure() const { return !IsSuccess(); }
    constexpr uint32_t GetModule() const { return (uiValue >> 20) & 0x1FFu; }
    constexpr uint32_t GetDescription() const { return uiValue & 0xFFFFFu; }
    constexpr bool operator==(const Result&) const = default;
};

}  // namespace nn

namespace nn::boss {

// The content-delivery service's module number in its failures.
constexpr uint32_t kResultModule = 2;

// A failure of this service with a description.
constexpr nn::Result MakeFailure(uint32_t description)
{
    return nn::Result(0xA0000000u | kResultModule << 20 | (description & 0xFFFFFu));
}

constexpr nn::Result kResultSuccess{};
// The service was not initialised, or an object was used before its Initialize.
constexpr nn::Result kResultNotInitialized = MakeFailure(0x1F800);
// A null pointer, a bad task or data name, a download setting that was not initialised.
constexpr nn::Result kResultInvalidArgument = MakeFailure(0x1F880);
// The task is not registered (stopping or unregistering it).
constexpr nn::Result kResultTaskNotRegistered = MakeFailure(0x1F900);
// The task is registered already (registering it again).
constexpr nn::Result kResultTaskAlreadyRegistered = MakeFailure(0x1F980);
// No data file of that name in the storage.
constexpr nn::Result kResultDataNotFound = MakeFailure(0x1FA00);
// The host could not read the storage or a data file.
constexpr nn::Result kResultAccessFailure = MakeFailure(0x1FA80);
// A read of a data file that is already at its end. Descriptions from kEndOfDataFirst up to (not
// including) kEndOfDataEnd all mean the end of the data.
constexpr uint32_t kEndOfDataFirst = 320640;
constexpr uint32_t kEndOfDataEnd = 320768;
constexpr nn::Result kResultEndOfData = MakeFailure(kEndOfDataFirst);

// True for a failure that only says a read found no more data.
constexpr bool bIsEndOfData(nn::Result result)
{
    return result.IsFailure() && result.GetModule() == kResultModule &&
           result.GetDescription() >= kEndOfDataFirst && result.GetDescription() < kEndOfDataEnd;
}

// The code the error viewer shows for a result of this service.
class TaskResult {
public:
    constexpr explicit TaskResult(nn::Result result) : m_Result(result) {}
    // 0 for a success; for a failure 1,800,000 plus the description's last five digits.
    constexpr int32_t ErrorCode() const
    {
        return m_Result.IsSuccess() ? 0 : 1800000 + static_cast<int32_t>(m_Result.GetDescription() % 100000u);
    }

private:
    nn::Result m_Result;
};

}  // namespace nn::boss
