/*
 * Serves what the operator publishes: the characters, the update manifest, the changelog as JSON
 * and as a web page, and the address of the shared world. The first three are built-in defaults
 * that pass through Published, which lays a JSON file from the data folder over them. The page is
 * made from the same changelog as the JSON route, so the two tell the same entries. The world's
 * address comes from the settings instead.
 */
#include "engine/core/Strings.h"
#include "engine/core/Version.h"
#include "server/routes/Routes.h"

#include <fmt/core.h>
#include <fstream>

namespace Tavelorin::Server {
namespace {

// ChangelogPage appends the entries to this. It is never used as a format string, so the braces of
// its CSS stand single.
constexpr const char* ChangelogPageHead = R"html(<!doctype html>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Tavelorin: Project Chronicles</title>
<style>
body { max-width: 44rem; margin: 2rem auto; padding: 0 1rem; font: 1.1rem/1.5 serif; background: #0b1418; color: #efe2c0 }
h1, h2 { color: #d4a543 }
</style>
<h1>Project Chronicles</h1>
)html";

/// The defaults, overlaid with the file of that name in the data folder. It is read for every request, so publishing
/// needs no restart.
Json Published(const Backend& backend, const char* fileName, Json content) {
    // Set before the overlay, so a file that has its own checkedAt replaces this one.
    content["checkedAt"] = TimeText(backend.Now());
    // A file that cannot be opened is no error: the defaults go out alone.
    if (std::ifstream file{backend.Settings.DataFolder / fileName}) {
        // With exceptions turned off, broken JSON gives a discarded value, which is no object, so
        // it ends in the same error as a file that holds a list. The update then replaces whole
        // top-level keys: a file with "entries" takes the place of the empty default, and keys
        // that it leaves out keep theirs.
        const Json published = Json::parse(file, nullptr, false);
        if (!published.is_object()) throw std::runtime_error(std::string(fileName) + " is not a JSON object");
        content.update(published);
    }
    return content;
}

Json Characters(Backend& backend, const Request&) {
    return Published(backend, "characters.json", {{"version", "built-in"}, {"characters", Json::array()}});
}

Json UpdateManifest(Backend& backend, const Request&) {
    return Published(backend, "update.json",
                     {{"platform", "android"}, {"latestVersion", AppVersion}, {"latestVersionCode", AppVersionCode}});
}

Json Changelog(const Backend& backend) {
    return Published(
        backend, "changelog.json",
        {{"latestVersion", AppVersion}, {"latestVersionCode", AppVersionCode}, {"entries", Json::array()}});
}

std::string EscapeHtml(const std::string& text) {
    // The ampersand goes first, or the one in a fresh &lt; would be escaped again into &amp;lt;.
    // Quotes stay as they are, so the result fits between tags but not in an attribute.
    return Replace(Replace(Replace(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

std::string ChangelogPage(Backend& backend) {
    const Json entries = Changelog(backend)["entries"];
    std::string page = ChangelogPageHead;
    for (const Json& entry : entries) {
        // A field that the entry lacks reads as empty text.
        const auto text = [&](const char* name) { return EscapeHtml(entry.value(name, "")); };
        page += fmt::format("<h2>{}</h2>\n<p><b>Version {}</b> {}</p>\n<p>{}</p>\n<ul>\n", text("title"),
                            text("version"), text("date"), text("summary"));
        for (const Json& change : entry.value("changes", Json::array()))
            page += fmt::format("<li>{}</li>\n", EscapeHtml(change.get<std::string>()));
        page += "</ul>\n";
    }
    if (entries.empty()) page += "<p>This server has published no chapters yet.</p>\n";
    return page;
}

Json WorldConfig(Backend& backend, const Request&) {
    return {{"host", backend.Settings.WorldHost}, {"port", backend.Settings.WorldPort}};
}

} // namespace

void AddContentRoutes(Router& router) {
    router.Get("/content/characters", Characters);
    router.Get("/updates/android", UpdateManifest);
    router.Get("/updates/changelog", [](Backend& backend, const Request&) { return Changelog(backend); });
    router.Page("/changelog", ChangelogPage);
    router.Get("/multiplayer/config", WorldConfig);
}

} // namespace Tavelorin::Server
