// The card mode's server data: the one object of the program.
#include "online/core/net_srv_data.h"

constinit CNetSrvData g_NetSrvData;

CNetSrvData* pGetNetSrvData() { return &g_NetSrvData; }
