// What the screen shows while the card storage uses an item: the picture dimmed, the item message in
// the message window and the connecting indicator, taken away again after the use.
#pragma once

#include "online/core/net_play_storage.h"

// The feedback the card storage is given at start-up.
extern const net_util::SItemUseFeedback g_ItemUseFeedback;
