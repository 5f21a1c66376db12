#include "server/data/Database.h"

#include <algorithm>
#include <fcntl.h>
#include <fmt/format.h>
#include <sqlite3.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace Tavelorin::Server {
namespace {

constexpr int BusyMilliseconds = 2000;

void Check(sqlite3* connection, int result, int expected = SQLITE_OK) {
    if (result == expected) return;
    const std::string message = std::string("database: ") + sqlite3_errmsg(connection);
    if (const int primary = result & 0xff; primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT)
        throw DamagedDatabase(message);
    throw std::runtime_error(message);
}

void Execute(sqlite3* connection, const char* sql) {
    Check(connection, sqlite3_exec(connection, sql, nullptr, nullptr, nullptr));
}

/// Reads every page of every table and index, so that damage anywhere in the file is found before a player comes upon
/// it. Whether the rows agree with their indexes is left to the statements that use them, as a full check would cost
/// several times as much.
void RequireWhole(sqlite3* connection) {
    std::string verdict;
    Check(connection, sqlite3_exec(
                          connection, "PRAGMA quick_check(1)",
                          [](void* found, int, char** values, char**) {
                              *static_cast<std::string*>(found) = values[0] ? values[0] : "";
                              return 0;
                          },
                          &verdict, nullptr));
    if (verdict != "ok") throw DamagedDatabase("database: " + verdict);
}

bool IsEmptyFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::file_size(file, error) == 0 && !error;
}

/// Of the names of a database and its journals.
constexpr const char* Endings[] = {"", "-wal", "-shm", "-journal"};

void RemoveWithJournals(const std::filesystem::path& file) {
    for (const char* ending : Endings) std::filesystem::remove(file.string() + ending);
}

/// SQLite would make the file readable by everyone. Its journals copy the mode of the file.
void CreatePrivately(const std::filesystem::path& file) {
    const auto folder = file.parent_path();
    if (std::filesystem::create_directories(folder)) chmod(folder.c_str(), 0700);
    if (const int handle = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600); handle >= 0)
        close(handle);
}

/// ".unreadable", or else the first of "-2", "-3" and so on after it, as the game sets aside a file that it cannot
/// read: the first under which neither the file nor its copy has been set aside, so that the two are numbered alike.
std::string AsideSuffix(const std::filesystem::path& file, const std::filesystem::path& copy) {
    const std::string stem = ".unreadable";
    std::string suffix = stem;
    for (int number = 2;
         std::filesystem::exists(file.string() + suffix) || std::filesystem::exists(copy.string() + suffix); ++number)
        suffix = stem + "-" + std::to_string(number);
    return suffix;
}

/// The journals go along, so that the file opens as it was.
std::filesystem::path SetAside(const std::filesystem::path& file, const std::string& suffix) {
    const std::string aside = file.string() + suffix;
    for (const char* ending : Endings)
        if (const std::string name = file.string() + ending; std::filesystem::exists(name))
            std::filesystem::rename(name, aside + ending);
    return aside;
}

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC);
    return sqlite3_bind_int64(statement, index, std::get<int64_t>(value));
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    if (sqlite3_column_type(statement, column) != SQLITE_TEXT) return int64_t{sqlite3_column_int64(statement, column)};
    const auto* text = sqlite3_column_text(statement, column);
    return std::string(text, text + sqlite3_column_bytes(statement, column));
}

} // namespace

const SqlValue& Row::Find(std::string_view column) const {
    const auto cell = std::ranges::find_if(cells, [&](const auto& named) { return named.first == column; });
    if (cell == cells.end()) throw std::logic_error("database: no column " + std::string(column));
    return cell->second;
}

Database::~Database() {
    if (!connection || damaged) return;
    try {
        WriteCopy();
    } catch (const std::exception& error) {
        report(fmt::format("No copy of {} was left: {}", file.filename().string(), error.what()));
    }
}

void Database::Open() {
    if (connection) return;
    // What a stop that was killed while it wrote the copy left behind.
    RemoveWithJournals(NewCopyFile());
    try {
        // A file that lost what it held reads as a new database, which would then be copied over the last whole one.
        if (IsEmptyFile(file) && std::filesystem::exists(CopyFile()))
            throw DamagedDatabase("database: the file is empty");
        connection = Connect();
    } catch (const DamagedDatabase& damage) {
        const std::string suffix = AsideSuffix(file, CopyFile());
        const std::filesystem::path aside = SetAside(file, suffix);
        const bool hadCopy = std::filesystem::exists(CopyFile());
        const bool restored = RestoreCopy(suffix);
        report(fmt::format("{} could not be read ({}) and was set aside as {}. {}", file.filename().string(),
                           damage.what(), aside.filename().string(),
                           restored  ? "The copy made when it was last closed takes its place."
                           : hadCopy ? fmt::format("Nor could its copy, which was set aside as {}. A new one begins.",
                                                   CopyFile().filename().string() + suffix)
                                     : "A new one begins."));
        if (!connection) connection = Connect();
    }
}

std::filesystem::path Database::CopyFile() const { return file.string() + ".copy"; }

std::filesystem::path Database::NewCopyFile() const { return CopyFile().string() + ".new"; }

/// Written whole beside the copy and then renamed over it, so that a kill leaves the old copy or the new one. A copy
/// that fails the check never replaces the old one. It keeps its journal only while it is written, so that nothing
/// but the copy is left.
void Database::WriteCopy() const {
    const std::filesystem::path written = NewCopyFile();
    RemoveWithJournals(written);
    CreatePrivately(written);
    try {
        sqlite3* handle = nullptr;
        const int result = sqlite3_open(written.c_str(), &handle);
        const Connection target(handle, sqlite3_close);
        Check(handle, result);
        sqlite3_backup* backup = sqlite3_backup_init(handle, "main", connection.get(), "main");
        if (!backup) Check(handle, sqlite3_errcode(handle));
        sqlite3_backup_step(backup, -1);
        Check(handle, sqlite3_backup_finish(backup));
        RequireWhole(handle);
        // The backup carries over the database's journal mode, in which even the check leaves journals beside it.
        Execute(handle, "PRAGMA journal_mode = DELETE");
    } catch (const std::exception&) {
        RemoveWithJournals(written);
        throw;
    }
    std::filesystem::rename(written, CopyFile());
}

/// The copy itself stays as it is, for as long as it is the newest that is whole. One that cannot take the file's
/// place is set aside under the suffix, so that the new database that follows does not overwrite it at its stop.
bool Database::RestoreCopy(const std::string& suffix) {
    if (!std::filesystem::exists(CopyFile())) return false;
    try {
        std::filesystem::copy_file(CopyFile(), file, std::filesystem::copy_options::overwrite_existing);
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        connection = Connect();
        return true;
    } catch (const std::exception&) {
        // Its journals too, or the new database that follows would take them for its own.
        RemoveWithJournals(file);
        SetAside(CopyFile(), suffix);
        return false;
    }
}

Database::Connection Database::Connect() const {
    CreatePrivately(file);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(file.c_str(), &handle);
    Connection opened(handle, sqlite3_close);
    Check(handle, result);
    sqlite3_busy_timeout(handle, BusyMilliseconds);
    RequireWhole(handle);
    Execute(handle, "PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON; BEGIN IMMEDIATE");
    Execute(handle, schema);
    Execute(handle, "COMMIT");
    return opened;
}

bool Database::InTransaction() const { return connection && !sqlite3_get_autocommit(connection.get()); }

void Database::Transact(const std::function<void()>& work) {
    // The first statement begins the transaction, so that work without one never touches the file.
    try {
        work();
        if (InTransaction()) Execute(connection.get(), "COMMIT");
    } catch (const DamagedDatabase& damage) {
        NoteDamage(damage);
        if (InTransaction()) Execute(connection.get(), "ROLLBACK");
        throw;
    } catch (...) {
        if (InTransaction()) Execute(connection.get(), "ROLLBACK");
        throw;
    }
}

void Database::NoteDamage(const DamagedDatabase& damage) {
    if (std::exchange(damaged, true)) return;
    report(fmt::format("{} is damaged ({}). The server answers what it can from it and leaves no copy of it, so that "
                       "the last whole copy takes its place at the next start.",
                       file.filename().string(), damage.what()));
}

std::vector<Row> Database::Run(const char* sql, Values values) {
    Open();
    sqlite3* handle = connection.get();
    if (!InTransaction()) Execute(handle, "BEGIN IMMEDIATE");

    sqlite3_stmt* statement = nullptr;
    Check(handle, sqlite3_prepare_v2(handle, sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
    for (int index = 0; const SqlValue& value : values) Check(handle, Bind(statement, ++index, value));

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column)
            row.cells.emplace_back(sqlite3_column_name(statement, column), ReadColumn(statement, column));
    }
    Check(handle, result, SQLITE_DONE);
    return rows;
}

std::optional<Row> Database::First(const char* sql, Values values) {
    std::vector<Row> rows = Run(sql, values);
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front());
}

} // namespace Tavelorin::Server
