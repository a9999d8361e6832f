/*
 * Stores the preferences in an SQLite file and guards its folder with a file lock. Open takes the
 * lock, loads the table and, if the content proves damaged, closes the connection, moves the file
 * away and loads once more from a fresh one. Write wraps a batch of changes in a transaction.
 * Statements are held by local owners that finalize them before the connection is closed, which
 * sqlite3_close needs.
 */
#include "engine/system/PrefsDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"

namespace mirvel {
namespace {

namespace fs = std::filesystem;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

// Null when the SQL cannot be compiled.
Statement Prepare(sqlite3* connection, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr);
    return {statement, &sqlite3_finalize};
}

std::string ColumnText(const Statement& row, int column) {
    // The length comes from SQLite, so text with a zero byte inside survives. An empty value gives
    // a null pointer.
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

PrefsDatabase::Value ColumnValue(const Statement& row, int column) {
    switch (sqlite3_column_type(row.get(), column)) {
        case SQLITE_INTEGER:
            return sqlite3_column_int(row.get(), column);
        case SQLITE_FLOAT:
            return static_cast<float>(sqlite3_column_double(row.get(), column));
        default:
            return ColumnText(row, column);
    }
}

void Bind(sqlite3_stmt* statement, int index, int value) {
    sqlite3_bind_int(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, float value) {
    sqlite3_bind_double(statement, index, value);
}

void Bind(sqlite3_stmt* statement, int index, const std::string& value) {
    // SQLITE_STATIC means that SQLite keeps a pointer and makes no copy. The string must outlive
    // the step, which holds in Apply, where it belongs to the changes.
    sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Moves the file and its journal to a name that is still free.
Result<fs::path> SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside = file.string() + ".damaged";
    // Tries prefs.db.damaged, then prefs.db.damaged2, prefs.db.damaged3 and so on, so files set
    // aside earlier are kept.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.damaged{}", file.string(), number);
    fs::rename(file, aside, error);
    if (error)
        return Fail("cannot set the damaged {} aside: {}", file.string(), error.message());
    // A journal left behind could be replayed into the new file of the same name. Errors are
    // ignored, as some of these files need not exist.
    for (const char* journal : {"-wal", "-shm", "-journal"})
        fs::rename(file.string() + journal, aside.string() + journal, error);
    return aside;
}

} // namespace

PrefsDatabase::~PrefsDatabase() {
    // The connection goes before the lock, so another copy cannot enter while the file is still
    // being closed.
    Disconnect();
    if (_lockDescriptor >= 0)
        close(_lockDescriptor);
}

Result<PrefsDatabase::Values> PrefsDatabase::Open(const fs::path& folder) {
    if (const auto locked = Lock(folder); !locked)
        return locked.failure();
    const fs::path file = folder / "prefs.db";
    auto values = Load(file);
    if (values || !_damaged)
        return values;

    // Closing must not fold the journal into a file that is to be kept as it was found.
    sqlite3_db_config(_connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Disconnect();
    const auto aside = SetAside(file);
    if (!aside)
        return aside.failure();
    Log::Warning("@Prefs {}; it is kept as {} and a new one is begun", values.error(), aside->filename().string());
    return Load(file);
}

Result<> PrefsDatabase::Write(const Changes& changes) {
    if (Execute("BEGIN IMMEDIATE") && Apply(changes) && Execute("COMMIT"))
        return {};
    // Taken before ROLLBACK, which would replace the message. If BEGIN failed, there is no
    // transaction and ROLLBACK changes nothing.
    Failure failure{sqlite3_errmsg(_connection)};
    Execute("ROLLBACK");
    return failure;
}

// The system drops the lock when the process ends, however it ends.
Result<> PrefsDatabase::Lock(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        return Fail("cannot create the data folder {}: {}", folder.string(), error.message());
    // Without O_CLOEXEC a started program would inherit the descriptor and could hold the lock
    // after the game has ended.
    _lockDescriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lockDescriptor < 0 || access(folder.c_str(), W_OK) != 0)
        return Fail("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno));
    if (flock(_lockDescriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return Fail("another copy of the game is using the data folder {}", folder.string());
    return {};
}

Result<PrefsDatabase::Values> PrefsDatabase::Load(const fs::path& file) {
    _damaged = false;
    Values values;
    if (sqlite3_open(file.c_str(), &_connection) == SQLITE_OK) {
        // SQLite falls back to a read-only connection when it may not write, so a successful open
        // does not prove that saving works.
        if (sqlite3_db_readonly(_connection, "main"))
            return Fail("cannot write to {}: it is read-only", file.string());
        // With a write-ahead log a commit does not wait for the disk, so it fits into a frame.
        if (Read(values) && Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL"))
            return values;
    }
    const int code = sqlite3_errcode(_connection);
    if (_damaged)
        return Fail("{} is damaged", file.string());
    // SQLITE_ERROR covers a prefs table without the expected columns, for which the SELECT does
    // not compile. Other codes, such as that of a busy file, leave the file where it is.
    _damaged = code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    return Fail("{} {} ({})", file.string(), _damaged ? "is damaged" : "cannot be opened", sqlite3_errmsg(_connection));
}

bool PrefsDatabase::Read(Values& values) {
    Statement check = Prepare(_connection, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW)
        return false;
    _damaged = ColumnText(check, 0) != "ok";
    // Finalized early so that its unfinished read does not stay open during the statements that
    // follow.
    check.reset();
    if (_damaged || !Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value)"))
        return false;

    // A null would otherwise be read as an empty string.
    const Statement rows = Prepare(_connection, "SELECT key, value FROM prefs WHERE value IS NOT NULL");
    if (!rows)
        return false;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(rows.get())) == SQLITE_ROW)
        values[ColumnText(rows, 0)] = ColumnValue(rows, 1);
    // Another code than SQLITE_DONE means the rows broke off early, and a partial set must not
    // pass for the whole.
    return step == SQLITE_DONE;
}

bool PrefsDatabase::Apply(const Changes& changes) {
    const Statement store = Prepare(_connection, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Statement erase = Prepare(_connection, "DELETE FROM prefs WHERE key = ?");
    if (!store || !erase)
        return false;
    for (const auto& [key, value] : changes) {
        sqlite3_stmt* statement = value ? store.get() : erase.get();
        Bind(statement, 1, key);
        if (value)
            std::visit([statement](const auto& held) { Bind(statement, 2, held); }, *value);
        if (sqlite3_step(statement) != SQLITE_DONE)
            return false;
        // A stepped statement must be reset before new values can be bound to it.
        sqlite3_reset(statement);
    }
    return true;
}

bool PrefsDatabase::Execute(const char* sql) {
    return sqlite3_exec(_connection, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

void PrefsDatabase::Disconnect() {
    // The pointer is cleared, so the destructor can call this again after Open has; closing null
    // does nothing.
    sqlite3_close(std::exchange(_connection, nullptr));
}

} // namespace mirvel
