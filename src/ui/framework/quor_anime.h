// One sprite-sheet animation: the "GMIA" table of motions (rows) and variants (columns), each cell a
// run of frames with an end time, a source rectangle and an anchor, read from a stream, checked, and
// converted to pixels of its picture; the lookup of the frame shown at a time; and the memo that
// keeps a conversion for the next build of the same animation.
#pragma once

#include <cstdint>

#include "core/lowlib/geometry.h"

namespace ovra {
class IInputStream;
class IMemoryAllocator;
}  // namespace ovra

class CQuorAnimeFrameMemo;
class CQuorSurface;

class CQuorAnime {
public:
    static constexpr uint32_t kMagic = 0x474D4941u;    // "GMIA"
    static constexpr uint32_t kVersion = 0x31303030u;  // "1000"
    static constexpr uint32_t kHeaderBytes = 16;
    static constexpr uint32_t kCellBytes = 8;
    static constexpr uint32_t kFileFrameBytes = 28;
    // Most cells (rows x columns) and most frames a file may hold.
    static constexpr uint32_t kMaxCells = 1u << 16;
    static constexpr uint32_t kMaxFrames = 1u << 20;

    // One frame in picture pixels: the source rectangle and the anchor's offset from its corner.
    struct SFrame {
        uint32_t dwEndTime;
        int32_t nX;
        int32_t nY;
        int32_t nWidth;
        int32_t nHeight;
        int32_t nAnchorX;
        int32_t nAnchorY;
    };

    CQuorAnime();
    virtual ~CQuorAnime();
    CQuorAnime(const CQuorAnime&) = delete;
    CQuorAnime& operator=(const CQuorAnime&) = delete;

    // Every field 0 or null (the allocator too); nothing is freed.
    void ResetData();
    // Reads an animation file and converts its frames for the picture (height, when not 0, stands for
    // the picture's height). False at the first failed step: a null stream or allocator, a bad magic
    // or version, a zero row or column count, a short read, a failed allocation, or a table that does
    // not hold together (a cell without frames, a cell whose frames do not start on a frame record of
    // the file or run past the last one, more cells or frames than a file may hold). What was
    // allocated before a failure stays until Destroy. An animation loaded before is destroyed first.
    // With a memo, cells it holds are not checked again, and frame records and a picture size it
    // holds give their frames without a conversion; what it does not hold is checked or converted and
    // then held by it.
    bool bCreate(ovra::IInputStream* stream, CQuorSurface* picture, ovra::IMemoryAllocator* allocator,
                 uint32_t height, CQuorAnimeFrameMemo* memo = nullptr);
    // Gives the three arrays back to the allocator, then ResetData.
    void Destroy();

    // The end time of the last frame of cell (row, 0); 0 without cells or for a row past the table.
    uint32_t dwGetMotionMaxTime(uint32_t row) const;
    // The frame of cell (row, column) at time (modulo the cell's last end time when loop is non-zero
    // and that is not 0): the first frame whose end time is at least the time. False for a row or
    // column past the table and when the time lies beyond the last end time; region and anchor are
    // then unchanged.
    bool bGetSurfaceRegion(CREGION& region, CNPOINT& anchor, uint32_t row, uint32_t column, uint32_t time,
                           int32_t loop) const;

    uint32_t uiGetRowCount() const { return m_uiRowCount; }
    uint32_t uiGetColumnCount() const { return m_uiColumnCount; }
    uint32_t uiGetFrameCount() const { return m_uiFrameCount; }
    uint32_t uiGetHeaderSize() const { return m_uiHeaderSize; }
    const SFrame* pGetFrames() const { return m_pFrames; }
    ovra::IMemoryAllocator* pGetAllocator() const { return m_pAllocator; }

private:
    // The first frame index and the frame count of a cell, as checked at load.
    uint32_t uiCellFirst(uint32_t cell) const;
    uint32_t uiCellCount(uint32_t cell) const;
    // The frame total the cells name when every cell holds together (a run of whole frame records
    // within the total), else 0.
    uint32_t uiCheckCells(uint32_t cells) const;
    // Reads and checks the cells (not checked again when the memo holds them) and frames after the
    // header.
    bool bReadTables(ovra::IInputStream* stream, const CQuorAnimeFrameMemo* memo);

    uint32_t m_uiRowCount;
    uint32_t m_uiColumnCount;
    uint8_t* m_pCells;       // rows x columns records of 8 bytes, big-endian as read
    uint8_t* m_pFileFrames;  // frame records of 28 bytes, big-endian as read
    SFrame* m_pFrames;       // the frames converted to pixels
    uint32_t m_uiHeaderSize;
    uint32_t m_uiFrameCount;
    ovra::IMemoryAllocator* m_pAllocator;
};

// The tables one build of an animation checked and the frames it made, kept by its holder for the
// next build of the same entry: the file's cells (checked, naming so many frames), its frame records
// and the picture size they were converted for, and the result. The check and the conversion depend
// on nothing else, so a build of equal cells takes the check's answer, and of equal records for an
// equal size the result, as they are.
class CQuorAnimeFrameMemo {
public:
    CQuorAnimeFrameMemo() = default;
    ~CQuorAnimeFrameMemo() { Clear(); }
    CQuorAnimeFrameMemo(const CQuorAnimeFrameMemo&) = delete;
    CQuorAnimeFrameMemo& operator=(const CQuorAnimeFrameMemo&) = delete;

    // Forgets what is held.
    void Clear();
    bool isHolding() const { return m_pFrames != nullptr; }

private:
    friend class CQuorAnime;
    // Whether it holds the conversion of count records for the size.
    bool bHolds(const uint8_t* fileFrames, uint32_t count, int32_t width, uint32_t height) const;
    // Whether it holds cells of these bytes (they then name m_uiFrameCount frames).
    bool bHoldsCells(const uint8_t* cells, uint32_t bytes) const;
    // Holds a build's checked cells and conversion (nothing when the memory cannot be had).
    void Hold(const uint8_t* cells, uint32_t cellBytes, const uint8_t* fileFrames, const CQuorAnime::SFrame* frames,
              uint32_t count, int32_t width, uint32_t height);

    uint8_t* m_pCells = nullptr;
    uint32_t m_uiCellBytes = 0;
    uint8_t* m_pFileFrames = nullptr;
    CQuorAnime::SFrame* m_pFrames = nullptr;
    uint32_t m_uiFrameCount = 0;
    int32_t m_nWidth = 0;
    uint32_t m_uiHeight = 0;
};
