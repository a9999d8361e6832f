/*
 * Checks gzip packing and unpacking against the gzip program of the system, so that a mistake
 * shared by both of our directions cannot hide. The fixture writes a plain file before every test,
 * and its callback collects progress reports as pairs of total size and bytes done. The last test
 * starts the two asynchronous calls and waits for what their workers log or report.
 */
#include <gmock/gmock.h>

#include "framework/toolbox/GZipFile.h"

#include <future>
#include <thread>

#include "engine/system/Files.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace mirvel::Qvx::Compress::GZip {
namespace {

using testing::ElementsAre;
using testing::Pair;

class GZipFileTest : public testing::Test {
protected:
    // The shell does the redirection, and the single quotes keep a path with spaces in one piece.
    static bool SystemGzip(const char* option, const std::filesystem::path& from, const std::filesystem::path& to) {
        return std::system(fmt::format("gzip {} < '{}' > '{}'", option, from.string(), to.string()).c_str()) == 0;
    }

    void SetUp() override { ASSERT_TRUE(WriteFile(plain, text)); }

    const TempFolder temp;
    const std::filesystem::path plain = temp.path() / "plain";
    const std::filesystem::path packed = temp.path() / "packed";
    const std::filesystem::path unpacked = temp.path() / "unpacked";
    // 10,000 bytes make two full blocks of 4096 and a rest of 1808. The zero at the end would be
    // lost if the content were handled as a C string.
    const std::string text = std::string(9999, 'x') + '\0';
    std::vector<std::pair<int64_t, int64_t>> reports;
    const Info::ProgressDelegate note =
        Detached{[this](int64_t size, int64_t done) { reports.emplace_back(size, done); }};
};

TEST_F(GZipFileTest, TheSystemsGzipReadsOurFiles) {
    GZipFile::Compress(plain, packed, note);
    ASSERT_TRUE(SystemGzip("-d", packed, unpacked));
    EXPECT_EQ(*ReadFile(unpacked), text);
    EXPECT_THAT(reports, ElementsAre(Pair(10000, 4096), Pair(10000, 8192), Pair(10000, 10000), Pair(10000, 10000)));
}

TEST_F(GZipFileTest, WeReadTheSystemsFilesCountingUnpackedBytes) {
    ASSERT_TRUE(SystemGzip("-9", plain, packed));
    GZipFile::DeCompress(packed, unpacked, note);
    EXPECT_EQ(*ReadFile(unpacked), text);
    const auto size = std::ssize(*ReadFile(packed));
    // The total is the packed size while the count is of unpacked bytes, so the count runs past
    // the total until the last report makes them equal.
    EXPECT_THAT(reports, ElementsAre(Pair(size, 4096), Pair(size, 8192), Pair(size, 10000), Pair(size, size)));
}

TEST_F(GZipFileTest, AnEmptyFileMakesTheRoundTrip) {
    ASSERT_TRUE(WriteFile(plain, ""));
    GZipFile::Compress(plain, packed, note);
    GZipFile::DeCompress(packed, unpacked);
    EXPECT_EQ(*ReadFile(unpacked), "");
    EXPECT_THAT(reports, ElementsAre(Pair(0, 0)));
}

TEST_F(GZipFileTest, RaisesBadFilesAndNeverEmptiesItsInput) {
    GZipFile::Compress(plain, packed);
    std::filesystem::resize_file(packed, 30);
    EXPECT_THROW(GZipFile::DeCompress(packed, unpacked), std::runtime_error);
    EXPECT_THROW(GZipFile::DeCompress(plain, unpacked), std::runtime_error);
    EXPECT_THROW(GZipFile::Compress(temp.path() / "missing", plain), std::runtime_error);
    // The extra dot spells the same file differently, so comparing the two paths as text would not
    // reveal it.
    EXPECT_THROW(GZipFile::Compress(plain, temp.path() / "." / "plain"), std::runtime_error);
    EXPECT_EQ(*ReadFile(plain), text);
}

TEST_F(GZipFileTest, AWorkerReportsOnItsOwnThreadAndLogsItsFailure) {
    const LogCapture log;
    GZipFile::DeCompressAsync(plain, unpacked);
    while (log.errors.empty())
        Log::Flush();
    EXPECT_THAT(log.errors, ElementsAre(testing::HasSubstr("no gzip data")));

    // An empty file gives a single report. A second one would make set_value throw, since a
    // promise can be set only once.
    ASSERT_TRUE(WriteFile(plain, ""));
    const auto reporter = std::make_shared<std::promise<std::thread::id>>();
    GZipFile::CompressAsync(plain, packed, Detached{[reporter] { reporter->set_value(std::this_thread::get_id()); }});
    EXPECT_NE(reporter->get_future().get(), std::this_thread::get_id());
    EXPECT_TRUE(SystemGzip("-d", packed, unpacked));
}

} // namespace
} // namespace mirvel::Qvx::Compress::GZip
