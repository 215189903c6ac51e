// Collaborations, early-player faces and the campaign rotation.
#include "online/core/net_collab.h"

namespace net_util {

bool IsCollaboCollaboStarted(int32_t)
{
    return false;
}

int32_t eGetCurrentCollabo()
{
    return 0;
}

bool bUpdateCollaboFlag()
{
    return false;
}

bool SetEditFaceID(int32_t)
{
    return false;
}

bool bUpdateEditFaceID()
{
    return false;
}

bool bUpdatePrivilegeSystemData()
{
    return false;
}

bool bCheckGetCollaboAvatar()
{
    return false;
}

bool bAllGetCollaboAvatar(int32_t)
{
    return false;
}

void SetCollaboAvatarTime()
{
}

void GetCollaboAvatar(int32_t , int32_t)
{
}

bool bUpdateCollaboAvatar()
{
    return false;
}

bool bUpdateCampVersion()
{
    return false;
}

}  // namespace net_util
