/*
 * Reads and writes whole files in binary and reports failures as a Result with the system's
 * message. A write goes to a draft beside the target, is forced to disk and then renamed over it,
 * so a reader meets either the old content or the new.
 */
#include "engine/system/Files.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace mirvel {
namespace {

namespace fs = std::filesystem;

constexpr size_t READ_CHUNK_BYTES = 65536;

using File = std::unique_ptr<std::FILE, decltype(&std::fclose)>;

File OpenFile(const fs::path& path, const char* mode) {
    return {std::fopen(path.c_str(), mode), &std::fclose};
}

std::error_code WriteToDisk(const fs::path& path, std::string_view bytes) {
    const File file = OpenFile(path, "wbe");
    // fflush hands the C buffer to the kernel and fdatasync waits for the disk; both must succeed
    // before the rename may replace the old file. The first failing call ends the chain, so errno
    // is still its own.
    const bool written = file &&
                         (bytes.empty() || std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size()) &&
                         std::fflush(file.get()) == 0 && fdatasync(fileno(file.get())) == 0;
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

} // namespace

Result<std::string> ReadFile(const fs::path& path) {
    const File file = OpenFile(path, "rbe");
    std::string bytes;
    std::array<char, READ_CHUNK_BYTES> chunk;
    while (file && !std::feof(file.get()) && !std::ferror(file.get()))
        bytes.append(chunk.data(), std::fread(chunk.data(), 1, chunk.size(), file.get()));
    if (!file || std::ferror(file.get()))
        return Fail("cannot read {}: {}", path.string(), std::strerror(errno));
    return bytes;
}

Result<> WriteFile(const fs::path& path, std::string_view bytes) {
    // The thread id keeps two threads that write the same path from sharing a draft. The draft
    // lies in the target's folder because rename cannot cross file systems.
    const fs::path draft = fmt::format("{}.{}.draft", path.string(), gettid());
    std::error_code error;
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), error);
    if (!error)
        error = WriteToDisk(draft, bytes);
    if (!error)
        fs::rename(draft, path, error);
    if (!error)
        return {};
    std::error_code ignored;
    fs::remove(draft, ignored);
    return Fail("cannot write {}: {}", path.string(), error.message());
}

std::vector<fs::path> ListFiles(const fs::path& folder, std::string_view ending) {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().filename().string().ends_with(ending))
            files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

} // namespace mirvel
