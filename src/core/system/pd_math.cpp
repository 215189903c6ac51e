// Start-up maths state: the paired-single quantisation registers.
#include "core/system/pd_math.h"

#include "platform/kernel/os_cpu.h"

namespace ovra {

namespace {

// Data types of the quantised loads and stores.
enum EQuantType { kQuantU8, kQuantU16, kQuantS8, kQuantS16 };

}  // namespace

void S_PD_MATH::Init()
{
    plat::SetQuantisationRegister(2, kQuantU8, kQuantU8, 0);
    plat::SetQuantisationRegister(3, kQuantU16, kQuantU16, 0);
    plat::SetQuantisationRegister(4, kQuantS8, kQuantS8, 0);
    plat::SetQuantisationRegister(5, kQuantS16, kQuantS16, 0);
}

}  // namespace ovra
