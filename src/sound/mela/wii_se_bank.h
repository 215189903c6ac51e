// The sound-effect bank format: a header block ("SDWi", the header chunk, a table of program
// offsets; programs of 144 bytes each followed by their parts of 64 bytes; sample records of 64
// bytes) and a sample data block of 16-bit PCM and DSP-ADPCM data, big-endian throughout. The
// records are read in place and decoded into the host records below; an install checks every
// offset, count and sample range against the blocks' sizes first.
#pragma once
#include <cstdint>

namespace MELAWII {

constexpr uint32_t kHeaderBytes = 80;          // through the program count
constexpr uint32_t kChunkOffset = 16;
constexpr uint32_t kProgramBytes = 144;
constexpr uint32_t kPartBytes = 64;
constexpr uint32_t kSampleBytes = 64;
constexpr uint32_t kDspHeaderBytes = 96;
constexpr uint32_t kMaxParts = 32;
constexpr uint32_t kNoProgram = 0xFFFFFFFFu;

// Flags A of a program.
enum : uint32_t { PROG_A_FIVE_CH = 0x2, PROG_A_DURATION_FIXED = 0x10, PROG_A_FADE_IN_FIXED = 0x800, PROG_A_RELEASE_FIXED = 0x1000 };
// Flags B of a program.
enum : uint32_t { PROG_B_FADE_IN_DRAWN = 0x2, PROG_B_RELEASE_DRAWN = 0x4, PROG_B_DURATION_DRAWN = 0x8, PROG_B_RANDOM_PARTS = 0x10 };
// Part flags.
enum : uint32_t { PART_DELAY_DRAWN = 0x20, PART_DELAY_FIXED = 0x80, PART_VOLUME_DRAWN = 0x100, PART_PITCH_DRAWN = 0x200, PART_PITCH_FOLLOWS = 0x400 };

struct HEADERCHUNK {
    uint32_t sampleTableOffset;  // from the chunk (header offset 16)
    uint32_t bankPriority;
    int32_t bankVolume;  // hundredths of a decibel
};

struct PROGRAMPARAMETER {
    uint8_t partCount;
    uint8_t priority;
    uint8_t holdMode;
    uint8_t reverbOn;
    int16_t sampleNumber[kMaxParts];
    int32_t volume;
    int32_t reverbSend;
    uint32_t flagsA;
    uint32_t flagsB;
    int32_t minDistance;
    int32_t maxDistance;
    int16_t duration[2];
    int16_t fadeIn[2];
    int16_t release[2];
    int16_t group;
    int16_t groupLimit;
    int32_t instanceLimit;
    uint32_t cutoffRandom;
    int32_t cutoff[2];
    uint32_t lpfDistance;
    uint32_t randomGroups;
};

struct PROGRAMPARTPARAMETER {
    int32_t volume;
    int32_t tune;
    int32_t pan;
    int32_t frontRear;
    uint8_t speakerMode;
    uint32_t flags;
    int32_t volumeVariation[2];
    int32_t pitchVariation[2];
    int16_t delay[2];
    uint32_t randomGroup;
    int32_t lfeSend;
};

struct SAMPLEPARAMETER {
    uint32_t dataOffset;
    uint8_t loop;
    uint8_t encoding;  // 1 PCM16, else DSP-ADPCM
    uint32_t rate;
    uint32_t loopStart;
    uint32_t loopEnd;
    uint32_t dataLength;
    int32_t length;
};

// The DSP-ADPCM header's fields that are read.
struct DSPHEADER {
    uint32_t rate;
    uint16_t loopFlag;
    uint16_t format;
    uint32_t loopStart;
    uint32_t endAddress;
    uint32_t currentAddress;
    int16_t coefs[16];
    uint16_t gain;
    uint16_t predScale;
    int16_t yn1;
    int16_t yn2;
    uint16_t loopPredScale;
    int16_t loopYn1;
    int16_t loopYn2;
};

}  // namespace MELAWII

// An installed bank: its two blocks and their sizes. Only a bank that bCheck accepted is read.
class CSeBank {
public:
    const uint8_t* pHeader = nullptr;
    const uint8_t* pData = nullptr;
    uint32_t uiHeaderBytes = 0;
    uint32_t uiDataBytes = 0;

    // The whole bank checked: tag, program table, every program with its parts, every sample a
    // part names and that sample's data range. 0, -11 for a wrong tag, -5 for any other fault.
    int32_t nCheck() const;
    int32_t nProgramCount() const;
    // The program's offset in the header, or kNoProgram.
    uint32_t uiProgramOffset(int32_t program) const;
    MELAWII::HEADERCHUNK Chunk() const;
    MELAWII::PROGRAMPARAMETER Program(uint32_t offset) const;
    MELAWII::PROGRAMPARTPARAMETER Part(uint32_t programOffset, uint32_t part) const;
    MELAWII::SAMPLEPARAMETER Sample(int32_t number) const;
    // The DSP-ADPCM header at a byte offset of the sample data.
    MELAWII::DSPHEADER Dsp(uint32_t dataOffset) const;

private:
    int32_t nCheckSample(int32_t number) const;
};
