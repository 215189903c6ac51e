// The content-delivery package of the card mode (least form: nothing is delivered on this machine).
#include "online/core/read_srv_data.h"

bool bReadSrvDataCommon() { return true; }
