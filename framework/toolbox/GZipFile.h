#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/core/Callback.h"

namespace mirvel::Qvx::Compress {

namespace Info {

// `fileSize` is the input's. When decompressing, `processSize` counts the output and so may pass it.
// The last report of a job that succeeds is (fileSize, fileSize).
using ProgressDelegate = Callback<void(int64_t fileSize, int64_t processSize)>;

struct FileChangeInfo {
    std::filesystem::path inpath;
    std::filesystem::path outpath;
    ProgressDelegate progress;
};

} // namespace Info

namespace GZip {

// Compresses one file into a gzip file, or the reverse.
class GZipFile {
public:
    using Path = std::filesystem::path;

    // These throw std::runtime_error for a file that cannot be read or written, for damaged data,
    // and when input and output are the same file.
    static void Compress(const Info::FileChangeInfo& job);
    static void DeCompress(const Info::FileChangeInfo& job);
    static void Compress(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress = {}) {
        Compress({inpath, outpath, progress});
    }
    static void DeCompress(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress = {}) {
        DeCompress({inpath, outpath, progress});
    }

    // These work on a thread of their own, which also reports the progress and logs a failure.
    static void CompressAsync(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress = {});
    static void DeCompressAsync(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress = {});
};

} // namespace GZip

} // namespace mirvel::Qvx::Compress
