// The transport's start-up and cleanup, and its fixed table of socket objects.
#pragma once

#include <cstdint>

#include "online/net/nuro_net_socket.h"

// Starts the transport core over a network interface: 0, 0x80280008 when started, 0x80280002 for
// bad parameters, 0x80280001 when the context or the table cannot be allocated.
int32_t _nuroNetStartup(const NuroNetStartupParam* param, const NuroNetInterface* interface);
// Frees the table and the context; 0.
int32_t _nuroNetCleanup();
// The next serial, 1 to 0xFFFE and never 0.
uint16_t _GetNetSerial();
// Under the transport lock: takes the first free object, its index; -1 when the table is full.
int32_t _nuroNetAllocateSocketObject();
// Under the transport lock: puts the object back into the free state.
void _nuroNetFreeSocketObject(NuroNetSocketObject* socket);
