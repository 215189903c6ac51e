// Host stand-in for the console's system settings as far as the parental controls go: whether they
// are enabled, and for each account slot whether they restrict online communication in games. On
// this host nothing restricts unless set (the host has no parental controls of its own); tests set
// them.
#pragma once

#include <cstdint>

// Settings results: 0 success, below 0 failure.
constexpr int32_t SCI_STATUS_SUCCESS = 0;
constexpr int32_t SCI_STATUS_INVALID_SLOT = -1;

// Whether the parental controls are enabled (1 or 0 in *enabled).
int32_t SCIGetParentalEnable(uint8_t* enabled);
// Whether they restrict online communication in games for the account in slot (1-12).
int32_t SCIGetParentalAccountNetCommunicationOnGame(uint8_t* restricted, uint8_t slot);

namespace plat {

// The settings: enabled, and the restriction every account slot reports.
void SciSetParental(bool enabled, bool restrictsOnline);
void SciReset();

}  // namespace plat
