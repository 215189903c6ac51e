// The help command: opens the help glossary at a topic over a dialog. Least form until the help
// dialog is built: the call is recorded ("CHelpCtrl::DoCommand" with the topic and the background
// kind) and returns at once.
#pragma once

#include <cstdint>

#include "text/help_data.h"

class CView;

namespace ovra {
class IMemoryAllocator;
}

class CHelpCtrl {
public:
    static void DoCommand(ovra::IMemoryAllocator* allocator, EHelpId topic, CView* dialog, int32_t background);
};
