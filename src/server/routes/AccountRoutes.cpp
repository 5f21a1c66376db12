#include "engine/core/Strings.h"
#include "server/data/Secrets.h"
#include "server/routes/Owners.h"
#include "server/routes/Routes.h"
#include "server/routes/Sessions.h"
#include "server/routes/TextChecks.h"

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
    if (!IsEmailAddress(email)) throw Refusal(Status::BadRequest, "The e-mail is not valid.");
    return email;
}

std::string Nickname(const Request& request) {
    const std::string nickname = Name(request.Text("nickname"), "nickname", 32);
    if (HasInvisibleCharacters(nickname))
        throw Refusal(Status::BadRequest, "The nickname must hold no invisible characters.");
    return nickname;
}

std::string Gender(const Request& request) {
    const std::string gender = request.Text("gender");
    return gender == "male" || gender == "female" || gender == "other" ? gender : "not_specified";
}

int64_t Slot(const Request& request) { return request.Number("slotIndex", 1, SlotCount); }

/// Device ids are whatever a client sends, so only a digest of fixed size is kept of one. A blank one is nobody's.
LoginCaller Caller(const Request& request) {
    const std::string device = request.Text("deviceId");
    return {request.Address, device.empty() ? "" : HashToken(device)};
}

/// The account of the e-mail, when there is one. Refuses a wrong password, and a try that comes too soon after too
/// many of them.
std::optional<Row> FindAccount(Backend& backend, const Request& request, const std::string& email) {
    const LoginCaller caller = Caller(request);
    auto account = backend.Db.First("SELECT * FROM accounts WHERE email = ?", {email});
    const Standing standing = account ? StandingOf(backend, account->Number("id"), caller) : Standing::Stranger;
    backend.Logins.Admit(email, caller, standing, backend.Steady());
    if (!account) return account;
    const PasswordDesk::Asker asker{.Owner = standing != Standing::Stranger,
                                    .Device = standing == Standing::KnownDevice ? caller.Device : ""};
    if (!backend.Passwords.Matches(account->Text("password_hash"), request.Text("password"), asker)) {
        backend.Logins.Failed(email, caller, standing, backend.Steady());
        throw Refusal(Status::Unauthorized, "Wrong password for this e-mail.");
    }
    backend.Logins.Succeeded(email, caller, standing);
    RememberOwner(backend, account->Number("id"), caller);
    return account;
}

/// For the routes that only an account's owner may take. A try for an e-mail that has no account probes for those
/// that have one, so it counts against its address as a wrong password does.
Row RequireAccount(Backend& backend, const Request& request) {
    if (auto account = FindAccount(backend, request, Email(request))) return std::move(*account);
    backend.Logins.FailedUnknown(Caller(request), backend.Steady());
    throw Refusal(Status::NotFound, ProfileNotFound);
}

Row Require(std::optional<Row> row) {
    if (!row) throw Refusal(Status::NotFound, ProfileNotFound);
    return std::move(*row);
}

std::optional<Row> FindProfile(Backend& backend, const Row& account, int64_t slot) {
    return backend.Db.First("SELECT * FROM profiles WHERE account_id = ? AND slot = ?", {account.Number("id"), slot});
}

Row CreateAccount(Backend& backend, const Request& request, const std::string& email) {
    const std::string password = Limited(request.Text("password"), "password", 6, 256);
    const std::string corvethName = Name(request.Text("corvethName"), "corveth name", 48);
    return *backend.Db.First(
        "INSERT INTO accounts (email, password_hash, corveth_name, corveth_id) VALUES (?, ?, ?, ?) RETURNING *",
        {email, backend.Passwords.Hash(password), corvethName, "CV-" + ToUpper(RandomHex(8))});
}

/// The fields of a registration's profile, read before its password is hashed or looked at, so that a registration
/// that they refuse costs the server no hash.
struct NewProfile {
    int64_t Slot = 0;
    std::string Nickname;
    int64_t Age = 0;
    std::string Gender;
    int64_t AvatarId = 0;
};

NewProfile ReadNewProfile(const Request& request) {
    return {.Slot = Slot(request),
            .Nickname = Nickname(request),
            .Age = request.Number("age", 0, MaxAge),
            .Gender = Gender(request),
            .AvatarId = request.Number("avatarId", 0, MaxInt)};
}

void RequireFreeNickname(Backend& backend, const std::string& nickname) {
    if (backend.Db.First("SELECT 1 FROM profiles WHERE nickname_key = ?", {ToLower(nickname)}))
        throw Refusal(Status::Conflict, "This nickname is already taken.");
}

Row CreateProfile(Backend& backend, const Row& account, const NewProfile& profile) {
    RequireFreeNickname(backend, profile.Nickname);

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
        {id, account.Number("id"), profile.Slot, profile.Nickname, ToLower(profile.Nickname), publicId, profile.Age,
         profile.Gender, profile.AvatarId, backend.Now()});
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
    // A device id names no account, so without a token the caller is a guest, of whom nothing is stored.
    if (token.empty()) return {{"user", {{"id", 0}, {"slotIndex", 1}, {"isGuest", true}, {"profileCompleted", false}}}};

    const Row profile = Require(FindCaller(backend, request));
    const Row account =
        Require(backend.Db.First("SELECT * FROM accounts WHERE id = ?", {profile.Number("account_id")}));
    return SignedIn(account, profile, token);
}

Json Register(Backend& backend, const Request& request) {
    const std::string email = Email(request);
    const NewProfile fields = ReadNewProfile(request);
    std::optional<Row> account = FindAccount(backend, request, email);
    if (!account) {
        // Before the new account's hash, which a taken nickname or a household's too many new accounts would waste.
        // An existing account's owner hears of a wrong password first, as before.
        RequireFreeNickname(backend, fields.Nickname);
        backend.NewAccounts.Admit(request.Address, backend.Steady());
        account = CreateAccount(backend, request, email);
        backend.NewAccounts.Made(request.Address, backend.Steady());
        // Its first login.
        RememberOwner(backend, account->Number("id"), Caller(request));
    }
    if (FindProfile(backend, *account, fields.Slot))
        throw Refusal(Status::Conflict, "This slot of the account is occupied. Log in, or choose a free slot.");

    const Row profile = CreateProfile(backend, *account, fields);
    return SignedIn(*account, profile, OpenSession(backend, profile.Number("id")));
}

Json LogIn(Backend& backend, const Request& request) {
    const int64_t slot = Slot(request);
    const Row account = RequireAccount(backend, request);
    const Row profile = Require(FindProfile(backend, account, slot));
    return SignedIn(account, profile, OpenSession(backend, profile.Number("id")));
}

Json Slots(Backend& backend, const Request& request) { return ListSlots(backend, RequireAccount(backend, request)); }

Json DeleteSlot(Backend& backend, const Request& request) {
    const int64_t slot = Slot(request);
    const Row account = RequireAccount(backend, request);
    const Row profile = Require(FindProfile(backend, account, slot));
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
