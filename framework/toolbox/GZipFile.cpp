#include "framework/toolbox/GZipFile.h"

#include <zlib.h>

#include <array>
#include <thread>

#include "engine/core/Log.h"

namespace mirvel::Qvx::Compress::GZip {
namespace {

namespace fs = std::filesystem;
using Info::FileChangeInfo;

constexpr unsigned BUFFER_BYTES = 4096;

[[noreturn]] void Refuse(std::string_view what, const fs::path& path) {
    throw std::runtime_error(fmt::format("@GZipFile {} {}", what, path.string()));
}

using PlainFile = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
using PackedFile = std::unique_ptr<gzFile_s, decltype(&gzclose)>;

PlainFile OpenPlain(const fs::path& path, const char* mode) {
    PlainFile file(std::fopen(path.c_str(), mode), &std::fclose);
    if (!file)
        Refuse("cannot open", path);
    return file;
}

PackedFile OpenPacked(const fs::path& path, const char* mode) {
    PackedFile file(gzopen(path.c_str(), mode), &gzclose);
    if (!file)
        Refuse("cannot open", path);
    gzbuffer(file.get(), BUFFER_BYTES);
    return file;
}

// Returns the input's size. Opening the output empties it, so this comes first.
int64_t CheckFiles(const FileChangeInfo& job) {
    std::error_code error;
    if (fs::equivalent(job.inpath, job.outpath, error))
        Refuse("cannot write over its input", job.inpath);
    const auto size = fs::file_size(job.inpath, error);
    if (error)
        Refuse("cannot open", job.inpath);
    return static_cast<int64_t>(size);
}

// `read` and `write` return how many bytes they moved.
template <class Read, class Write>
void Copy(const FileChangeInfo& job, int64_t fileSize, Read read, Write write) {
    std::array<char, BUFFER_BYTES> buffer;
    int64_t copied = 0;
    while (const size_t count = read(buffer.data(), 1, buffer.size())) {
        if (write(buffer.data(), 1, count) != count)
            Refuse("cannot write", job.outpath);
        copied += static_cast<int64_t>(count);
        job.progress(fileSize, copied);
    }
}

void RunOnThread(void (*work)(const FileChangeInfo&), FileChangeInfo job) {
    std::thread([work, job = std::move(job)] { Guarded([&] { work(job); }); }).detach();
}

} // namespace

void GZipFile::Compress(const FileChangeInfo& job) {
    const int64_t fileSize = CheckFiles(job);
    const PlainFile input = OpenPlain(job.inpath, "rbe");
    PackedFile output = OpenPacked(job.outpath, "wbe");
    Copy(
        job, fileSize, [&](auto... args) { return std::fread(args..., input.get()); },
        [&](auto... args) { return gzfwrite(args..., output.get()); });
    if (std::ferror(input.get()))
        Refuse("cannot read", job.inpath);
    if (gzclose(output.release()) != Z_OK)
        Refuse("cannot write", job.outpath);
    job.progress(fileSize, fileSize);
}

void GZipFile::DeCompress(const FileChangeInfo& job) {
    const int64_t fileSize = CheckFiles(job);
    const PackedFile input = OpenPacked(job.inpath, "rbe");
    if (gzdirect(input.get())) // The library would copy any other file as it is.
        Refuse("no gzip data in", job.inpath);
    PlainFile output = OpenPlain(job.outpath, "wbe");
    Copy(
        job, fileSize, [&](auto... args) { return gzfread(args..., input.get()); },
        [&](auto... args) { return std::fwrite(args..., output.get()); });
    int status = Z_OK;
    gzerror(input.get(), &status);
    if (status != Z_OK)
        Refuse("damaged data in", job.inpath);
    if (std::fclose(output.release()) != 0)
        Refuse("cannot write", job.outpath);
    job.progress(fileSize, fileSize);
}

void GZipFile::CompressAsync(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress) {
    RunOnThread(&Compress, {inpath, outpath, progress});
}

void GZipFile::DeCompressAsync(const Path& inpath, const Path& outpath, const Info::ProgressDelegate& progress) {
    RunOnThread(&DeCompress, {inpath, outpath, progress});
}

} // namespace mirvel::Qvx::Compress::GZip
