// A resource of the resource bundles read through the engine's input-stream interface.
#pragma once
#include <cstdint>

#include "core/file/file_res_man.h"
#include "core/fs/input_stream.h"

class CResManFileInputStream : public ovra::IInputStream {
public:
    CResManFileInputStream() = default;
    // The embedded file forgets the shared bundle file; the bundle stays open.
    ~CResManFileInputStream() override = default;

    // Forgets the resource.
    void Close() override;
    // Moves the position n bytes on; returns n.
    uint32_t Skip(uint32_t n) override;
    // Reads size bytes into buffer + offset; the count read, 0 on failure.
    uint32_t Read(char* buffer, uint32_t offset, uint32_t size) override;
    // Reads one byte: 1, or 0 on failure.
    uint32_t Read(char* c) override;

    // Opens resource id (see CFileResMan::bOpen); a failed open leaves the stream closed.
    bool Open(uint32_t id, int32_t pump);
    uint32_t Read(char* buffer, uint32_t offset, uint32_t size, int32_t pump);
    // Puts the position at position bytes from the start; the file's seek result.
    int32_t SkipFromStart(uint32_t position);
    // Size of the resource; 0 when closed.
    uint32_t GetFileSize() const;

private:
    CFileResMan m_File;
};
