/*
 * Gives a profile a random token at login and finds the profile again from the token that a
 * request carries. OpenSession stores what HashToken returns and FindCaller searches by it, so a
 * change to that hash would end every open session. RequireCaller builds on FindCaller and turns
 * an unknown token into a refusal.
 */
#include "server/routes/Sessions.h"

#include "server/data/Secrets.h"

namespace Tavelorin::Server {
namespace {

constexpr size_t TokenBytes = 32;
/// Clients never say that they log out, so a profile's oldest sessions make room for its newest.
constexpr int SessionsPerProfile = 16;

} // namespace

std::string OpenSession(Backend& backend, int64_t profileId) {
    const std::string token = RandomHex(TokenBytes);
    backend.Db.Run("INSERT INTO sessions (token_hash, profile_id) VALUES (?, ?)", {HashToken(token), profileId});
    // Runs after the insert, so the new session counts among the sixteen and a seventeenth drops
    // the oldest.
    backend.Db.Run("DELETE FROM sessions WHERE id IN "
                   "(SELECT id FROM sessions WHERE profile_id = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
                   {profileId, SessionsPerProfile});
    return token;
}

std::optional<Row> FindCaller(Backend& backend, const Request& request) {
    return backend.Db.First("SELECT p.* FROM sessions s JOIN profiles p ON p.id = s.profile_id WHERE s.token_hash = ?",
                            {HashToken(request.Text("token"))});
}

Row RequireCaller(Backend& backend, const Request& request) {
    if (auto caller = FindCaller(backend, request)) return std::move(*caller);
    throw Refusal(Status::Unauthorized, "Your session has ended. Please log in again.");
}

} // namespace Tavelorin::Server
