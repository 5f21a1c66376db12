#include "engine/core/Strings.h"
#include "server/Secrets.h"
#include "server/Sessions.h"
#include "server/routes/Routes.h"

#include <algorithm>
#include <fmt/core.h>
#include <limits>

namespace Tavelorin::Server {
namespace {

constexpr int SlotCount = 3;
constexpr int MaxAge = 120;
constexpr int MaxInt = std::numeric_limits<int>::max();
/// Clients look for these words, and take them to mean that the player must register or log in again.
constexpr const char* ProfileNotFound = "Profile not found.";

std::string Limited(std::string text, const char* what, int shortest, int longest) {
    const int length = Length(text);
    if (length < shortest || length > longest)
        throw Refusal(Status::BadRequest,
                      fmt::format("The {} must have {} to {} characters.", what, shortest, longest));
    return text;
}

std::string Name(const std::string& text, const char* what, int longest) {
    if (std::ranges::any_of(Decode(text), IsControl))
        throw Refusal(Status::BadRequest, fmt::format("The {} must be one line of text.", what));
    return Limited(Trim(text), what, 2, longest);
}

std::string Email(const Request& request) {
    const std::string email = ToLower(Name(request.Text("email"), "e-mail", 254));
    const size_t at = email.find('@'), dot = email.rfind('.');
    if (at == 0 || at == email.npos || dot == email.npos || dot <= at + 1 || dot + 1 == email.size())
        throw Refusal(Status::BadRequest, "The e-mail is not valid.");
    return email;
}

std::string Gender(const Request& request) {
    const std::string gender = request.Text("gender");
    return gender == "male" || gender == "female" || gender == "other" ? gender : "not_specified";
}

int64_t Slot(const Request& request) { return request.Number("slotIndex", 1, SlotCount); }

/// The account of the request's e-mail, when there is one. Refuses a wrong password, and a try that comes too soon
/// after too many of them.
std::optional<Row> FindAccount(Backend& backend, const Request& request) {
    const std::string email = Email(request);
    backend.Logins.Admit(email, request.Address, backend.Now());
    auto account = backend.Db.First("SELECT * FROM accounts WHERE email = ?", {email});
    if (!account) return account;
    if (!backend.Passwords.Matches(account->Text("password_hash"), request.Text("password"))) {
        backend.Logins.Failed(email, request.Address, backend.Now());
        throw Refusal(Status::Unauthorized, "Wrong password for this e-mail.");
    }
    backend.Logins.Succeeded(email);
    return account;
}

Row Require(std::optional<Row> row) {
    if (!row) throw Refusal(Status::NotFound, ProfileNotFound);
    return std::move(*row);
}

std::optional<Row> FindProfile(Backend& backend, const Row& account, int64_t slot) {
    return backend.Db.First("SELECT * FROM profiles WHERE account_id = ? AND slot = ?", {account.Number("id"), slot});
}

Row CreateAccount(Backend& backend, const Request& request) {
    const std::string password = Limited(request.Text("password"), "password", 6, 256);
    const std::string corvethName = Name(request.Text("corvethName"), "corveth name", 48);
    return *backend.Db.First(
        "INSERT INTO accounts (email, password_hash, corveth_name, corveth_id) VALUES (?, ?, ?, ?) RETURNING *",
        {Email(request), backend.Passwords.Hash(password), corvethName, "CV-" + ToUpper(RandomHex(8))});
}

Row CreateProfile(Backend& backend, const Row& account, const Request& request) {
    const std::string nickname = Name(request.Text("nickname"), "nickname", 32);
    if (backend.Db.First("SELECT 1 FROM profiles WHERE nickname_key = ?", {ToLower(nickname)}))
        throw Refusal(Status::Conflict, "This nickname is already taken.");

    // Clients file a player's progress under this id. Counting from 1 would hand it to the first player of any other
    // server, or of this one after its database was lost.
    int id = 0;
    std::string publicId;
    do {
        id = RandomBetween(1, MaxInt);
        publicId = "MB-" + ToUpper(RandomHex(4));
    } while (backend.Db.First("SELECT 1 FROM profiles WHERE id = ? OR public_id = ?", {id, publicId}));

    return *backend.Db.First(
        "INSERT INTO profiles (id, account_id, slot, nickname, nickname_key, public_id, age, gender, "
        "avatar_id, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) RETURNING *",
        {id, account.Number("id"), Slot(request), nickname, ToLower(nickname), publicId,
         request.Number("age", 0, MaxAge), Gender(request), request.Number("avatarId", 0, MaxInt), backend.Now()});
}

Json DescribeAccount(const Row& account) {
    return {{"id", account.Number("id")},
            {"corvethName", account.Text("corveth_name")},
            {"corvethId", account.Text("corveth_id")},
            {"email", account.Text("email")}};
}

Json DescribeProfile(const Row& profile) {
    return {{"id", profile.Number("id")},
            {"slotIndex", profile.Number("slot")},
            {"nickname", profile.Text("nickname")},
            {"publicPlayerId", profile.Text("public_id")},
            {"age", profile.Number("age")},
            {"gender", profile.Text("gender")},
            {"avatarId", profile.Number("avatar_id")},
            {"profileCompleted", true}};
}

Json SignedIn(const Row& account, const Row& profile, const std::string& token) {
    Json user = DescribeAccount(account);
    user.update(DescribeProfile(profile));
    user.update({{"accountId", account.Number("id")},
                 {"isGuest", false},
                 {"createdAt", TimeText(profile.Number("created_at"))}});
    return {{"token", token}, {"user", user}, {"account", DescribeAccount(account)}};
}

/// Free slots are left out. No slot is reported as in use elsewhere: a client that logs out says nothing and comes back
/// under a new device id, so it would be locked out of its own profile.
Json ListSlots(Backend& backend, const Row& account) {
    Json slots = Json::array();
    for (const Row& profile :
         backend.Db.Run("SELECT * FROM profiles WHERE account_id = ? ORDER BY slot", {account.Number("id")})) {
        slots.push_back(DescribeProfile(profile));
        slots.back().update({{"occupied", true}, {"lastActiveAt", TimeText(profile.Number("last_seen_at"))}});
    }
    return {{"account", DescribeAccount(account)}, {"profiles", slots}};
}

Json Bootstrap(Backend& backend, const Request& request) {
    const std::string token = request.Text("token");
    // A device id proves nothing, so without a token the caller is a guest, of whom nothing is stored.
    if (token.empty()) return {{"user", {{"id", 0}, {"slotIndex", 1}, {"isGuest", true}, {"profileCompleted", false}}}};

    const Row profile = Require(FindCaller(backend, request));
    const Row account =
        Require(backend.Db.First("SELECT * FROM accounts WHERE id = ?", {profile.Number("account_id")}));
    return SignedIn(account, profile, token);
}

Json Register(Backend& backend, const Request& request) {
    std::optional<Row> account = FindAccount(backend, request);
    if (!account) account = CreateAccount(backend, request);
    if (FindProfile(backend, *account, Slot(request)))
        throw Refusal(Status::Conflict, "This slot of the account is occupied. Log in, or choose a free slot.");

    const Row profile = CreateProfile(backend, *account, request);
    return SignedIn(*account, profile, OpenSession(backend, profile.Number("id")));
}

Json LogIn(Backend& backend, const Request& request) {
    const Row account = Require(FindAccount(backend, request));
    const Row profile = Require(FindProfile(backend, account, Slot(request)));
    return SignedIn(account, profile, OpenSession(backend, profile.Number("id")));
}

Json Slots(Backend& backend, const Request& request) {
    return ListSlots(backend, Require(FindAccount(backend, request)));
}

Json DeleteSlot(Backend& backend, const Request& request) {
    const Row account = Require(FindAccount(backend, request));
    const Row profile = Require(FindProfile(backend, account, Slot(request)));
    backend.Db.Run("DELETE FROM profiles WHERE id = ?", {profile.Number("id")});
    return ListSlots(backend, account);
}

Json RecoverPassword(Backend&, const Request&) {
    throw Refusal(Status::NotImplemented, "Password recovery is not configured: this server sends no mail.");
}

} // namespace

void AddAccountRoutes(Router& router) {
    router.Post("/profiles/bootstrap", Bootstrap);
    router.Post("/profiles/register", Register);
    router.Post("/login", LogIn);
    router.Post("/account/slots", Slots);
    router.Post("/account/delete-slot", DeleteSlot);
    router.Post("/account/recover-password", RecoverPassword);
}

} // namespace Tavelorin::Server
