// The own console's connection id as the transport reads it (its Internet address block carries
// it): the NEX adapter, a floor above, installs its getter at its start-up and takes it back at its
// cleanup.
#pragma once

#include <cstdint>

using NuroNetConnectionIdGetter = uint32_t (*)();

// Installs getter (null: none); any thread.
void _nuroNetSetConnectionIdGetter(NuroNetConnectionIdGetter getter);
// The own connection id; 0 while no getter is installed or the console is in no gathering.
uint32_t _nuroNetGetMyConnectionId();
