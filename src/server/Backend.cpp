/*
 * Holds the SQLite schema and builds the state that the routes share. Accounts own profiles by
 * slot, and sessions, friend links and chat messages belong to a profile and are declared to go
 * when it is deleted.
 */
#include "server/Backend.h"

namespace Tavelorin::Server {
namespace {

// `IF NOT EXISTS` lets the script run against a database that is already filled, but it also means
// that a column changed here does not reach a table that exists. A profile's reference to its
// account has no cascade, unlike the references to profiles. The unique pair in `friend_links` is
// directed: 3 to 7 and 7 to 3 are different rows.
constexpr const char* Schema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
    id            INTEGER PRIMARY KEY AUTOINCREMENT,
    email         TEXT NOT NULL UNIQUE,
    password_hash TEXT NOT NULL,
    corveth_name  TEXT NOT NULL,
    corveth_id    TEXT NOT NULL UNIQUE
);
CREATE TABLE IF NOT EXISTS profiles (
    id           INTEGER PRIMARY KEY,
    account_id   INTEGER NOT NULL REFERENCES accounts,
    slot         INTEGER NOT NULL,
    nickname     TEXT NOT NULL,
    nickname_key TEXT NOT NULL UNIQUE, -- in lower case
    public_id    TEXT NOT NULL UNIQUE,
    age          INTEGER NOT NULL,
    gender       TEXT NOT NULL,
    avatar_id    INTEGER NOT NULL,
    created_at   INTEGER NOT NULL,
    last_seen_at INTEGER NOT NULL DEFAULT 0,
    UNIQUE (account_id, slot)
);
CREATE TABLE IF NOT EXISTS sessions (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    token_hash TEXT NOT NULL UNIQUE,
    profile_id INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE
);
CREATE TABLE IF NOT EXISTS friend_links ( -- a request, and once it is accepted a friendship
    id          INTEGER PRIMARY KEY AUTOINCREMENT,
    sender_id   INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
    receiver_id INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
    accepted    INTEGER NOT NULL DEFAULT 0,
    created_at  INTEGER NOT NULL,
    UNIQUE (sender_id, receiver_id)
);
CREATE TABLE IF NOT EXISTS chat_messages (
    id         INTEGER PRIMARY KEY AUTOINCREMENT,
    channel    TEXT NOT NULL,
    author_id  INTEGER NOT NULL REFERENCES profiles ON DELETE CASCADE,
    text       TEXT NOT NULL,
    created_at INTEGER NOT NULL
);
CREATE INDEX IF NOT EXISTS sessions_by_profile ON sessions (profile_id);
CREATE INDEX IF NOT EXISTS friend_links_by_receiver ON friend_links (receiver_id);
CREATE INDEX IF NOT EXISTS friend_links_by_receiver_and_state ON friend_links (receiver_id, accepted);
CREATE INDEX IF NOT EXISTS friend_links_by_sender_and_state ON friend_links (sender_id, accepted);
CREATE INDEX IF NOT EXISTS chat_messages_by_channel ON chat_messages (channel, id);
)sql";

} // namespace

// Members are initialised in the order of their declaration, so `Settings` must stay ahead of `Db`
// and `Passwords`. Both read the member, because the parameter has been moved from by then.
Backend::Backend(ServerSettings settings)
    : Settings(std::move(settings)), Db(Settings.DataFolder / "server.db", Schema, Settings.Report),
      Passwords(Settings.Passwords) {}

// A `last_seen_at` still at its default of 0 comes out as an empty string, not as a date.
std::string TimeText(Ticks time) { return time == 0 ? std::string() : FormatIso8601(time); }

} // namespace Tavelorin::Server
