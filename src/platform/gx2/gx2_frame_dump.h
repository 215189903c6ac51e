// Writing presented frames to PNG files: QUOR_GPU_DUMP=<folder> (read at GX2Init) writes the TV
// frame of every present, or only of the presents listed in QUOR_GPU_DUMP_FRAMES (numbers from 1,
// separated by commas), as <folder>/tv_<number, six digits>.png, and the GamePad's frame beside it
// as drc_<number>.png. "last" in the list keeps the TV frame of each present in memory and writes
// only the last one presented, when the GPU shuts down or the process ends (a long run whose test reads only its end
// leaves one file instead of thousands); "none" dumps no numbered present. A name asked for (Gx2DumpNextPresentAs: an input script's
// dump line) writes the next present's TV frame as <folder>/<name>.png, whatever the list says, so
// that a test finds a picture by what the program did rather than by its frame number. Fixed settings (8-bit RGBA, no time chunk): the same frame always gives the
// same file. The dumps are packed for speed (a run may dump thousands of frames), pictures kept
// for good (goldens) for size.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gx2/gx2_frame_capture.h"

namespace plat {

// Starts dumping into folder (empty: stops). frames lists the present numbers (empty: all).
// False with a reason for a frame list that does not parse.
bool bGx2SetFrameDump(const std::string& folder, const std::string& frames, std::string* error);
// Reads QUOR_GPU_DUMP and QUOR_GPU_DUMP_FRAMES; a bad frame list is reported on standard error
// and dumps nothing.
void Gx2FrameDumpFromEnvironment();
// Whether the present with this number (from 1) is dumped.
bool bGx2DumpsPresent(uint32_t present);
// The longest name a dump is asked for by.
constexpr size_t kGx2DumpNameMax = 64;
// Whether text may name a dump: 1 to kGx2DumpNameMax letters, digits and underscores (a file name
// in the dump folder, never a path).
bool bGx2IsDumpName(const std::string& text);
// The next present's TV frame is also written as <folder>/<name>.png (nothing without a folder);
// name is one bGx2IsDumpName takes (the caller checks).
void Gx2DumpNextPresentAs(const std::string& name);
// The paths asked for the next present, taken (the present writes them).
std::vector<std::string> Gx2TakeNextPresentNames();
// Whether the last present's TV frame is kept and written at shut-down ("last" in the list).
bool bGx2DumpsLast();
// How a PNG's pixels are packed: small (filters chosen row by row, compression 6), or fast
// (unfiltered rows, compression 1: about a fifth of the time, twice the size).
enum class EGx2PngPacking { Small, Fast };
// Writes one frame; false when the file cannot be written.
bool bGx2WritePng(const std::string& path, const SGx2Frame& frame, EGx2PngPacking packing = EGx2PngPacking::Small);
// The folder's path for a present and target name ("tv", "drc").
std::string strGx2DumpPath(uint32_t present, const char* target);

}  // namespace plat
