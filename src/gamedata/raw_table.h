// The raw record table: a record table whose scenario kind, loaded count, save-image block and
// save-file pieces are fixed by its form, for tables that move their records only as whole blocks.
#pragma once

#include <cstdint>

#include "gamedata/data_kind.h"
#include "gamedata/image_piece.h"
#include "gamedata/record_table.h"
#include "gamedata/table_io.h"

// A handle that reports Kind and reaches its raw record through the record pointer.
template <class TRecord, EObjectKind Kind, class TInit = TRecordInit<TRecord>>
class TRawHandle : public TRecordObject<TRecord, TInit> {
public:
    constexpr TRawHandle() = default;
    EObjectKind eGetObjectKind() const override { return Kind; }
};

// What the table's block of the save image holds.
enum class ERawImage : uint8_t {
    WHOLE,   // the whole record array
    LOADED,  // the loaded records: loaded count x record size
    NONE,    // nothing: the table is not part of the image
};

// The form of a raw table.
struct SRawTableForm {
    EDataKind eKind = DATA_KIND_NONE;           // the data kind LoadScenario reads; NONE reads nothing
    ERecordCount eCount = ERecordCount::FIXED;  // LOADED: the link size sets a loaded count
    ERawImage eImage = ERawImage::WHOLE;        // the table's block of the save image
    bool bSaveFile = true;                      // whether Save and Load move the records through a save file
    uint32_t uiAddressable = 0;                 // a fixed lookup bound below the capacity; 0: the capacity
    bool bCapLink = false;                      // a fixed table that takes a link shorter than its array
};

// N handles of type THandle over N raw records of THandle::SRecord. LoadScenario reads the form's
// data kind into the record array, never past it: a longer link fills the array and its rest is not
// read. A fixed table's link must cover the whole array unless the form has bCapLink; a LOADED table
// takes a link of any size and counts the whole records it read (link size / record size, at most
// the capacity; 0 when the kind is missing). Save and Load write or read the usable records (count x
// size for a LOADED table) as one piece; the image block follows the form.
template <class THandle, uint32_t N, SRawTableForm Form>
class TRawTable : public TRecordTable<THandle, typename THandle::SRecord, N, Form.eCount,
                                      (Form.uiAddressable == 0 ? N : Form.uiAddressable)> {
    using Base = TRecordTable<THandle, typename THandle::SRecord, N, Form.eCount,
                              (Form.uiAddressable == 0 ? N : Form.uiAddressable)>;
    static constexpr bool kLoaded = Form.eCount == ERecordCount::LOADED;
    static_assert(Form.eImage != ERawImage::LOADED || kLoaded, "a loaded image block needs a loaded count");

public:
    using SRecord = typename THandle::SRecord;
    static constexpr EDataKind kDataKind = Form.eKind;
    static constexpr EScenarioLink kLinkFit =
        Form.bCapLink || kLoaded ? EScenarioLink::CAPPED : EScenarioLink::WHOLE;

    constexpr TRawTable() = default;

    bool LoadScenario(CScenarioFile& file) override {
        if constexpr (Form.eKind == DATA_KIND_NONE) {
            return true;
        } else {
            uint32_t linkBytes = 0;
            const bool read = bReadScenarioKind(file, Form.eKind, this->pbyGetRecordBytes(), Base::kArrayBytes, kLinkFit, linkBytes);
            if constexpr (kLoaded) {
                this->SetLoadedCountFromBytes(read ? linkBytes : 0);
            }
            return read;
        }
    }
    bool Save(CSaveDataFile& file) const override {
        return !Form.bSaveFile || bWriteSaveDataPiece(file, this->pbyGetRecordBytes(), uiGetSaveFileBytes());
    }
    bool Load(CSaveDataFile& file) override {
        return !Form.bSaveFile || bReadSaveDataPiece(file, this->pbyGetRecordBytes(), uiGetSaveFileBytes());
    }

    // Bytes that Save and Load move: the loaded records of a LOADED table, else the whole array.
    uint32_t uiGetSaveFileBytes() const {
        if constexpr (kLoaded) {
            return static_cast<uint32_t>(this->nGetLoadedCount()) * Base::kRecordBytes;
        } else {
            return Base::kArrayBytes;
        }
    }

    // Bytes of the table's block in the save image.
    uint32_t uiGetImageBytes() const {
        if constexpr (Form.eImage == ERawImage::WHOLE) {
            return Base::kArrayBytes;
        } else if constexpr (Form.eImage == ERawImage::LOADED) {
            return static_cast<uint32_t>(this->nGetLoadedCount()) * Base::kRecordBytes;
        } else {
            return 0;
        }
    }
    // The block's bytes once a scenario load has read a link of linkBytes bytes of the form's kind:
    // the link's whole records, held to the capacity.
    static constexpr uint32_t uiGetImageBytesOfLink(uint32_t linkBytes)
        requires(Form.eImage == ERawImage::LOADED)
    {
        return FuncMin(linkBytes / Base::kRecordBytes, N) * Base::kRecordBytes;
    }
    // The block: copies uiGetImageBytes() record bytes to out and scrambles the copy there; returns
    // the block's size (0 for a null out, and for a table that is not part of the image).
    uint32_t SaveSaveDataToMemory(uint8_t* out) const {
        return uiSaveImagePiece(out, this->pbyGetRecordBytes(), uiGetImageBytes());
    }
    // Copies the block from in over the records and unscrambles it there; returns its size. The
    // caller has checked that in holds the block.
    uint32_t LoadSaveDataFromMemory(const uint8_t* in) {
        return uiLoadImagePiece(this->pbyGetRecordBytes(), in, uiGetImageBytes());
    }
};
