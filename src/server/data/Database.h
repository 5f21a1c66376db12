#pragma once

#include "server/data/FolderLock.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Tavelorin::Server {

using SqlValue = std::variant<int64_t, std::string>;

/// SQLite found the file damaged. The database has reported it already.
struct DamagedDatabase : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One row of a result, by column name. NULL reads as the number 0.
class Row {
public:
    int64_t Number(std::string_view column) const { return std::get<int64_t>(Find(column)); }
    const std::string& Text(std::string_view column) const { return std::get<std::string>(Find(column)); }

private:
    friend class Database;
    const SqlValue& Find(std::string_view column) const;

    std::vector<std::pair<std::string, SqlValue>> cells;
};

/// An SQLite file, opened at its first use. Values reach a statement only as bound parameters. Failures throw.
class Database {
public:
    using Values = std::initializer_list<SqlValue>;
    using Reporter = std::function<void(const std::string&)>;

    Database(std::filesystem::path path, const char* tables, Reporter report)
        : file(std::move(path)), schema(tables), report(std::move(report)) {}
    /// Leaves a copy of what the file holds beside it, from which a damaged file is restored. A file found damaged
    /// leaves none, so that the last whole copy stays.
    ~Database();

    /// Takes the folder first, before it touches anything in it, and throws FolderInUse when another server holds it.
    /// A file that is no database, fails SQLite's check, or is empty or holds no rows beside a copy that holds some, is
    /// set aside and reported; so is a missing one beside a copy. The newest whole copy takes its place, so that the
    /// players it knew play on, or else a new one begins: otherwise nobody new could ever join. A copy that cannot
    /// take its place is set aside too, under the same number, so that a database that begins empty never replaces a
    /// copy that held something.
    void Open();
    /// Everything that the work runs is one transaction, undone when the work throws. Damage that SQLite finds on the
    /// way is reported the first time and thrown as DamagedDatabase; what the file still holds stays in use. So is a
    /// folder that another server holds, thrown as FolderInUse, until it is free.
    void Transact(const std::function<void()>& work);

    std::vector<Row> Run(const char* sql, Values values = {});
    std::optional<Row> First(const char* sql, Values values = {});

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    Connection Connect() const;
    bool InTransaction() const;
    std::filesystem::path CopyFile() const;
    std::filesystem::path NewCopyFile() const;
    std::filesystem::path RestoredFile() const;
    bool CopyHoldsRows() const;
    void WriteCopy() const;
    /// What a start that was cut short while it put the copy back, or a stop while it wrote the copy, left behind.
    void SettleLeftovers();
    /// Puts the copy in the place of a file that is missing, or that is damaged as told.
    void Recover(const std::optional<std::string>& damage);
    bool RestoreCopy(const std::string& suffix);
    void NoteDamage(const DamagedDatabase& damage);
    void NoteInUse(const FolderInUse& refusal);

    std::filesystem::path file;
    const char* schema;
    Reporter report;
    /// Before the connection, so that it is let go only once the file is closed and its copy written.
    std::optional<FolderLock> lock;
    Connection connection{nullptr, nullptr};
    bool damaged = false;
    bool toldInUse = false;
};

} // namespace Tavelorin::Server
