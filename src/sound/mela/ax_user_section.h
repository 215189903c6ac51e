// The platform's user section for the sound library's back ends: the audio frame's work waits while
// one is held, so a back end's multi-voice changes and the state its frame callback reads change
// together.
#pragma once
#include "platform/ax/ax.h"

class CAxUserSection {
public:
    CAxUserSection() { AXUserBegin(); }
    ~CAxUserSection() { AXUserEnd(); }
    CAxUserSection(const CAxUserSection&) = delete;
    CAxUserSection& operator=(const CAxUserSection&) = delete;
};
