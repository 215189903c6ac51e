// The content-delivery package of the card mode: the login message and the delivered configuration.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

// When the content-delivery task "Card" is registered, has finished and its data was received,
// opens the delivered bytes as a resource bundle: entry 2 becomes the login message (the manager's
// login-message flag then set), entry 1 the online configuration (through its checked loader). The
// bytes are outside input: an entry larger than the 16,384-byte scratch, or a login message longer
// than 2,999 bytes, is refused with an error-log line and never copied. The flag is cleared first in
// every case; true, or false when the scratch cannot be had. The member tables come from allocator
// (the form without one: the work heap).
bool bReadSrvDataCommon();
bool bReadSrvDataCommon(ovra::IMemoryAllocator* allocator);

// The delivered bytes read as above, without the manager (the manager's form calls it).
// *loginMessage whether a login message was taken.
void ReadSrvDataCommonBytes(const uint8_t* data, uint32_t size, ovra::IMemoryAllocator* allocator, bool* loginMessage);
