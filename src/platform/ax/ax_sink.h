// The host side of the audio voices: who asks for frames and what is kept of them. The null sink
// (headless runs, tests, CI) renders frames when the stepped clock presents or a test steps them,
// keeps a journal of the voices' starts, stops, drops and changes and, with QUOR_AUDIO_DUMP=DIR or a
// dump folder set, writes each output's final mix as DIR/tv.wav and DIR/drc.wav. Another sink (the
// desktop's audio device) renders from its own thread with AxRenderFrames.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace plat {

// The output modes the host reports (before AXInit; the TV's mode sets its final channel count).
void AxSetDeviceMode(uint32_t device, uint32_t mode);
// Renders frames: each runs the frame callback, mixes the voices, runs the aux callbacks and keeps
// the final mix of both outputs. Nothing while the audio system is down.
void AxRenderFrames(uint32_t frames);
// One display present (the GPU's swap calls it): 32,000 / 60 samples' worth of frames, the fraction
// carried to the next; at most maxFrames of them (the rest stay owed). Returns the frames rendered:
// none while the audio system is down or a pulling sink is open.
uint32_t AxPresent(uint32_t maxFrames = 0xFFFFFFFFu);
// A sink that pulls frames from a thread of its own (the desktop's audio device) is open: presents
// render nothing meanwhile.
void AxSetPulled(bool bPulled);
uint64_t AxRenderedFrames();
// Run after the frames of a render or a present, once its hold of the lock is given back (not after
// a render of no frame): for the wakes those frames owe other threads, which would otherwise wake
// while the lock is held and sleep on it at once. Null to remove.
using AxAfterFramesHook = void (*)();
void AxSetAfterFramesHook(AxAfterFramesHook hook);
// The magnitude of the largest sample of each channel of an output's latest final mix (as
// AXGetDeviceFinalOutput gives it; 32,768 for the floor), kept as the mix is made: written to
// peaks[0 .. channels), returns the channels (AxFinalChannels), 0 for an unknown output.
uint32_t AxFinalPeaks(uint32_t device, int32_t* peaks);
// The host's audio device, installed at start-up when the sound is to be heard: AXInit opens it once
// the voices are up (false: it could not, and the null sink goes on), AXQuit closes it first. Null
// hooks keep the null sink.
using AxHostSinkOpen = bool (*)();
using AxHostSinkClose = void (*)();
void AxSetHostSink(AxHostSinkOpen open, AxHostSinkClose close);
// The journal's lines since the last take (one per voice start, stop, drop and change; the latest
// 65,536 of them). Lines are kept from the first take on: a program that never reads the journal
// spends nothing on it.
std::vector<std::string> AxJournalTake();
// Writes the final mixes of the frames rendered from now on under dir (tv.wav, drc.wav), until
// AxDumpClose or AXQuit; false when a file cannot be made. AXInit opens QUOR_AUDIO_DUMP's folder.
bool bAxDumpOpen(const char* dir);
void AxDumpClose();
// The channels of an output's final mix: the TV by its mode (1, 2 or 6), the GamePad 2.
uint32_t AxFinalChannels(uint32_t device);

}  // namespace plat
