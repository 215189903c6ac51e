// Fuzz target for the tables of image files: the input is a whole file, read through a reader that
// refuses any range outside it. A file that reads holds at most the tables' capacity, its tables lie
// inside it, and every image's data lies inside it; images past the count stay unread. Read keeping
// bad images, a file holds no image outside it but those left absent.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

#include "fuzz/fuzz_check.h"
#include "ui/framework/frame_buffer.h"
#include "core/lowlib/big_endian.h"

namespace {

constexpr size_t kMaxInput = 1u << 18;

struct SFuzzFile {
    const uint8_t* pData;
    uint32_t uiSize;
};

bool bReadFuzzFile(void* context, uint32_t offset, void* buffer, uint32_t size)
{
    const SFuzzFile* file = static_cast<const SFuzzFile*>(context);
    fuzz_env::Check(uint64_t{offset} + size <= file->uiSize);
    if (size != 0) {
        std::memcpy(buffer, file->pData + offset, size);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > kMaxInput) {
        return 0;
    }
    // A copy of exactly the input's length, so reads past it are caught.
    std::unique_ptr<uint8_t[]> copy(new uint8_t[size == 0 ? 1 : size]);
    if (size != 0) {
        std::memcpy(copy.get(), data, size);
    }
    SFuzzFile file{copy.get(), static_cast<uint32_t>(size)};
    std::unique_ptr<FILE_INFO> info(new FILE_INFO);
    std::unique_ptr<FILE_INFO> kept(new FILE_INFO);
    info->Clear();
    kept->Clear();
    // Keeping the file with its bad images absent takes every file the strict reading takes, and
    // differs from it only where an image is absent.
    const bool keptRead = bReadLinkImageTables(&bReadFuzzFile, &file, file.uiSize, *kept, true);
    if (!bReadLinkImageTables(&bReadFuzzFile, &file, file.uiSize, *info)) {
        if (keptRead) {
            for (const FILE_INFO::SImage& image : kept->aImage) {
                fuzz_env::Check(image.isAbsent() || uint64_t{image.uiOffset} + image.uiSize <= file.uiSize);
            }
        }
        return 0;
    }
    fuzz_env::Check(keptRead);
    const uint32_t count = uiReadBe32(info->abyHeader + link_image::kCountOffset);
    fuzz_env::Check(count <= link_image::kImageMax);
    for (uint32_t i = 0; i < link_image::kImageMax; ++i) {
        const FILE_INFO::SImage& image = info->aImage[i];
        fuzz_env::Check(uint64_t{image.uiOffset} + image.uiSize <= file.uiSize);
        fuzz_env::Check(i < count || info->aRect[i].nTexture == -1);
        fuzz_env::Check(!kept->aImage[i].isAbsent() && kept->aImage[i].uiOffset == image.uiOffset);
    }
    return 0;
}
