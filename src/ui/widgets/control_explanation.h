// The control explanation: the picture of the battle operation scheme for the pad in use, shown over
// the whole screen until A or B is pressed, with the input focus parked on an empty view meanwhile.
#pragma once

#include <cstdint>

namespace ovra {
class IMemoryAllocator;
}

namespace control_explanation {

// The pictures of operation schemes 0..2: 652.. for the pad, 655.. for the other controller.
inline constexpr uint32_t kPicture[2] = {652, 655};
inline constexpr uint32_t kPriority = 0x1000100A;
inline constexpr uint32_t kCloseMask = 0x4000 | 0x2000;

// The picture of operation scheme operation (0..2; another value shows scheme 0) for pad type.
uint32_t uiPicture(int32_t padType, int32_t operation);
// Shows picture (from the control-explanation cache, reloaded once when it does not hold it) over the
// whole screen and pumps frames until A or B is newly pressed or the wait is cancelled; a picture
// that cannot be had leaves the screen empty for the same wait. The focus view is given back after
// one more frame.
void Show(ovra::IMemoryAllocator* allocator, uint32_t picture);

}  // namespace control_explanation
