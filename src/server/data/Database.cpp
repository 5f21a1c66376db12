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

/// The stem, or else the first of "-2", "-3" and so on after it, as the game sets aside a file that it cannot read:
/// the first under which neither the file nor its copy has been set aside, so that the two are numbered alike.
std::string AsideSuffix(const std::filesystem::path& file, const std::filesystem::path& copy,
                        const std::string& stem = ".unreadable") {
    std::string suffix = stem;
    for (int number = 2;
         std::filesystem::exists(file.string() + suffix) || std::filesystem::exists(copy.string() + suffix); ++number)
        suffix = stem + "-" + std::to_string(number);
    return suffix;
}

/// The journals go along, so that the file opens as it was.
void MoveWithJournals(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const char* ending : Endings)
        if (const std::string name = from.string() + ending; std::filesystem::exists(name))
            std::filesystem::rename(name, to.string() + ending);
}

std::filesystem::path SetAside(const std::filesystem::path& file, const std::string& suffix) {
    const std::filesystem::path aside = file.string() + suffix;
    MoveWithJournals(file, aside);
    return aside;
}

/// So that a rename that follows never makes a file whose contents a power cut may still lose.
void Sync(const std::filesystem::path& path) {
    const int handle = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = handle >= 0 && fsync(handle) == 0;
    if (handle >= 0) close(handle);
    if (!synced) throw std::runtime_error(fmt::format("database: {} could not be synced", path.filename().string()));
}

/// Never over a file that is there: whatever the start has not cleared from its way is none of its own.
void CopyDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::copy_file(from, to);
    std::filesystem::permissions(to, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    Sync(to);
}

/// The folder is synced too, so that the new name outlives a power cut.
void RenameDurably(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::rename(from, to);
    Sync(to.parent_path());
}

/// Whether any table holds a row. A database that ever held one keeps a count of it in its sequences.
bool HoldsRows(sqlite3* connection) {
    std::vector<std::string> tables;
    Check(connection, sqlite3_exec(
                          connection, "SELECT name FROM sqlite_master WHERE type = 'table'",
                          [](void* found, int, char** values, char**) {
                              static_cast<std::vector<std::string>*>(found)->emplace_back(values[0] ? values[0] : "");
                              return 0;
                          },
                          &tables, nullptr));
    return std::ranges::any_of(tables, [&](std::string table) {
        for (size_t quote = table.find('"'); quote != std::string::npos; quote = table.find('"', quote + 2))
            table.insert(quote, 1, '"');
        const std::string sql = "SELECT 1 FROM \"" + table + "\" LIMIT 1";
        sqlite3_stmt* statement = nullptr;
        Check(connection, sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr));
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW) Check(connection, result, SQLITE_DONE);
        return result == SQLITE_ROW;
    });
}

/// Whether a file that a start or a stop left behind is whole and holds what a database that ever held a player holds.
/// SQLite first finishes or undoes in it what was cut short, as it does in the database itself; a part of a copy
/// undone reads as empty.
bool HoldsPlayers(const std::filesystem::path& path) {
    if (IsEmptyFile(path)) return false;
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, SQLITE_OPEN_READWRITE, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> opened(handle, sqlite3_close);
    try {
        Check(handle, result);
        RequireWhole(handle);
        return HoldsRows(handle);
    } catch (const DamagedDatabase&) {
        return false;
    }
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
    // Before anything in the folder is touched, so that no other server's start or stop is undone by this one's.
    if (!lock) lock.emplace(file.parent_path());
    SettleLeftovers();
    const bool hasCopy = std::filesystem::exists(CopyFile());
    if (hasCopy && !std::filesystem::exists(file)) return Recover(std::nullopt);
    try {
        // A file that lost what it held reads as a new database, which would then be copied over the last whole one.
        if (hasCopy && IsEmptyFile(file)) throw DamagedDatabase("database: the file is empty");
        connection = Connect();
        if (hasCopy && !HoldsRows(connection.get()) && CopyHoldsRows()) {
            connection.reset();
            throw DamagedDatabase("database: the file holds nothing of what its copy holds");
        }
    } catch (const DamagedDatabase& damage) {
        Recover(damage.what());
    }
}

/// Nothing whole that may hold players is removed. A copy put back is a copy of the copy, which stays beside it until
/// it has taken the file's place; a new copy is written whole before it replaces the copy, so a whole one is the newer.
void Database::SettleLeftovers() {
    const std::string copyName = CopyFile().filename().string();
    if (std::filesystem::exists(RestoredFile())) {
        if (!std::filesystem::exists(CopyFile()) && HoldsPlayers(RestoredFile())) {
            MoveWithJournals(RestoredFile(), CopyFile());
            Sync(file.parent_path());
            report(fmt::format("{} was left whole by a start that was cut short, and becomes {}, which was missing.",
                               RestoredFile().filename().string(), copyName));
        } else {
            RemoveWithJournals(RestoredFile());
        }
    }
    if (!std::filesystem::exists(NewCopyFile())) return;
    // A part of one, or one of a database that never held a player, which never replaces the copy.
    if (!HoldsPlayers(NewCopyFile())) return RemoveWithJournals(NewCopyFile());
    std::string told = fmt::format("{} was left whole by a stop that was cut short, and becomes {}",
                                   NewCopyFile().filename().string(), copyName);
    if (std::filesystem::exists(CopyFile()))
        told += fmt::format("; the older copy was set aside as {}",
                            SetAside(CopyFile(), AsideSuffix(CopyFile(), CopyFile(), ".older")).filename().string());
    MoveWithJournals(NewCopyFile(), CopyFile());
    Sync(file.parent_path());
    report(told + ".");
}

void Database::Recover(const std::optional<std::string>& damage) {
    const std::string name = file.filename().string();
    const std::string suffix = AsideSuffix(file, CopyFile());
    std::string told = fmt::format("{} is missing.", name);
    if (damage)
        told = fmt::format("{} could not be read ({}) and was set aside as {}.", name, *damage,
                           SetAside(file, suffix).filename().string());
    const bool hadCopy = std::filesystem::exists(CopyFile());
    bool restored = false;
    try {
        restored = RestoreCopy(suffix);
    } catch (const std::exception&) {
        report(told);
        throw;
    }
    if (restored)
        told +=
            fmt::format(" {}, the copy made when it was last closed, takes its place.", CopyFile().filename().string());
    else if (hadCopy)
        told += fmt::format(" {}, which was set aside as {}. A new one begins.",
                            damage ? "Nor could its copy" : "Its copy could not be read",
                            CopyFile().filename().string() + suffix);
    else
        told += " A new one begins.";
    report(told);
    if (!connection) connection = Connect();
}

std::filesystem::path Database::CopyFile() const { return file.string() + ".copy"; }

std::filesystem::path Database::NewCopyFile() const { return CopyFile().string() + ".new"; }

std::filesystem::path Database::RestoredFile() const { return file.string() + ".restoring"; }

bool Database::CopyHoldsRows() const {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(CopyFile().c_str(), &handle, SQLITE_OPEN_READONLY, nullptr);
    const Connection copy(handle, sqlite3_close);
    try {
        Check(handle, result);
        return HoldsRows(handle);
    } catch (const std::exception&) {
        // Whether it can take the file's place is found out when it is put back.
        return true;
    }
}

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
    RenameDurably(written, CopyFile());
}

/// The copy itself stays as it is, for as long as it is the newest that is whole. It is copied whole beside the file
/// and renamed over it, so that a kill at any moment leaves the copy to be put back at the next start. One that SQLite
/// finds damaged is set aside under the suffix, so that the new database that follows does not overwrite it at its
/// stop; any other failure leaves it as it is, and is thrown.
bool Database::RestoreCopy(const std::string& suffix) {
    if (!std::filesystem::exists(CopyFile())) return false;
    const std::filesystem::path restored = RestoredFile();
    try {
        if (IsEmptyFile(CopyFile())) throw DamagedDatabase("database: the copy is empty");
        CopyDurably(CopyFile(), restored);
        // Journals that outlived their file would be taken for the copy's own.
        RemoveWithJournals(file);
        RenameDurably(restored, file);
        connection = Connect();
        return true;
    } catch (const DamagedDatabase&) {
        RemoveWithJournals(restored);
        RemoveWithJournals(file);
        SetAside(CopyFile(), suffix);
        return false;
    } catch (...) {
        RemoveWithJournals(restored);
        throw;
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
    } catch (const FolderInUse& refusal) {
        NoteInUse(refusal);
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

void Database::NoteInUse(const FolderInUse& refusal) {
    if (std::exchange(toldInUse, true)) return;
    report(fmt::format("{} This server leaves it as it is, and answers no request that needs it until it is free.",
                       refusal.what()));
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
