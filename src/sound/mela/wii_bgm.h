// Least body of the streamed-music back end: what the sound-effect voices' drop chain asks of it. It
// holds no voices yet and claims none (0); the music back end, once built, takes its place.
#pragma once
#include <cstdint>

struct AXVoice;

class CWiiBgm {
public:
    // 1 when the voice taken away was one of the music back end's.
    static int32_t BgmDrop(AXVoice*) { return 0; }
};
