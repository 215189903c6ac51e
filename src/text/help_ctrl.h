// The help command: opens the help glossary at a topic over a view and returns when the player has
// closed it.
#pragma once

#include <cstdint>

#include "text/help_data.h"

class CView;

namespace ovra {
class IMemoryAllocator;
}

class CHelpCtrl {
public:
    // Runs the help dialog modally on topic (a topic outside the table opens the contents) over parent
    // (hidden while the help runs; null: none), with the dialog frame's background kind.
    static void DoCommand(ovra::IMemoryAllocator* allocator, EHelpId topic, CView* parent, int32_t background);
};
