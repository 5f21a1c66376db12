/*
 * Formats changelog entries as rich text and supplies a built-in list of them. Nothing is stored:
 * each call looks up the language setting and returns new strings. Text that was built earlier
 * therefore keeps its old language until it is built again. The built-in list is an ordinary
 * ChangelogResponse, so its entries can go through RichTextOf like any others.
 */
#include "updates/Changelog.h"

#include "engine/core/Strings.h"
#include "engine/text/TextStyle.h"
#include "shell/AppSettings.h"
#include "shell/GameLocalization.h"

namespace Tavelorin::DadaradAdid::Changelog {

// The arguments are told apart by position only: Russian, English, Turkish. All three have the
// same type, so a swapped pair compiles and shows up only as the wrong language on screen. The
// choice is made at the moment of the call, with English handed over as the language to fall back
// on.
std::string T(std::string_view russian, std::string_view english, std::string_view turkish) {
    return GameLocalization::Pick(AppSettings::LanguageOr(GameLanguage::English), russian, english, turkish);
}

// Serves as the title of the 1.0.7 entry below too, so a change here alters that chapter as well.
std::string WindowTitle() { return T("Хроники проекта", "Project Chronicles", "Proje Kronikleri"); }

// Puts version and date on the first line, the title on the second and the summary after it, then
// the changes as a dashed list. The 1.0.4 entry in English gives "Version 1.0.4" with its date,
// "Local Wi-Fi Battle", the summary, an empty line and three dashed lines. The fields are escaped
// one by one before they are joined to the tags; escaping the finished string would turn these
// tags into visible characters.
std::string RichTextOf(const ChangelogEntry& entry) {
    std::string text = "<b>" + T("Версия", "Version", "Surum") + " " + EscapeRichText(entry.version) + "</b>";
    // The two spaces belong to the date, so an entry without one ends its first line right after
    // the version.
    if (!IsBlank(entry.date)) text += "  <color=#B9C4CA>" + EscapeRichText(entry.date) + "</color>";
    // The size and bold tags are closed before the line break, so the summary is back in the
    // label's own style. Title and summary are not tested for being blank; a blank one leaves its
    // line empty.
    text += "\n<size=30><b>" + EscapeRichText(entry.title) + "</b></size>\n" + EscapeRichText(entry.summary);
    // Each change starts with a line break of its own, so this extra one makes the empty line
    // above the list. Without changes the text ends with the summary and no trailing break.
    if (!entry.changes.empty()) text += "\n";
    for (const std::string& change : entry.changes) text += "\n- " + EscapeRichText(change);
    return text;
}

// Builds the list anew on each call, so it follows a change of language. The entries from 1.0.7 up
// are written in three languages through T; the older ones are plain English whatever the setting
// is.
ChangelogResponse BuildFallbackResponse() {
    // Newest first, and a new release has to go on top, because the front entry supplies the
    // latest version below. The values are matched by position: version, code, date, title,
    // summary, changes. Most of them are strings, so a mixed-up order can compile. The code is
    // 100000 plus the last part of the version, as in 100009 for 1.0.9. Long texts are split into
    // neighbouring literals, which the compiler joins with nothing between them, so the space at
    // the end of a piece must stay or two words run together.
    std::vector<ChangelogEntry> entries{
        {"1.0.9",
         100009,
         "2026-04-24",
         T("Глава о боевом лобби", "The Battle Lobby Chapter", "Savas Lobisi Bolumu"),
         T("Мы переодели battle lobby в собственный интерфейсный слой: верхняя панель, окно настроек и окна поиска "
           "матча получили боевые спрайты, а типографика стала общей с Main. Лобби перестало выглядеть как смесь "
           "экранов и стало цельной боевой точкой входа.",
           "We rebuilt the battle lobby with its own interface layer: the top bar, settings window, and matchmaking "
           "windows now use battle art, while typography matches Main. The lobby no longer feels like a mix of screens "
           "and now reads as one coherent battle entry point.",
           "Battle lobby icin ayri bir arayuz katmani kurduk: top bar, ayarlar penceresi ve eslesme pencereleri artik "
           "battle art kullaniyor, tipografi ise Main ile ayni. Lobi artik farkli ekranlarin karisimi gibi degil, tek "
           "parca bir savas girisi gibi gorunuyor."),
         {T("Top bar, окно настроек и фронтальные панели поиска матча теперь используют отдельные battle-спрайты.",
            "The top bar, settings window, and matchmaking front panels now use dedicated battle sprites.",
            "Top bar, ayarlar penceresi ve eslesme on panelleri artik ozel battle sprite'lari kullaniyor."),
          T("Кнопки lobby, shop, settings и действия в боевых окнах переведены на BattleLobbyButton, а шрифт "
            "синхронизирован с Main.",
            "Lobby, shop, settings, and battle action buttons now use BattleLobbyButton, with the same font as Main.",
            "Lobby, shop, settings ve battle aksiyon dugmeleri artik BattleLobbyButton kullaniyor; yazi tipi de Main "
            "ile ayni."),
          T("Из battle lobby убраны чат и друзья, а закрытие карусели больше не падает на поиске неактивных объектов.",
            "Chat and friends were removed from the battle lobby, and carousel shutdown no longer trips over inactive "
            "object lookups.",
            "Battle lobby'den chat ve arkadaslar kaldirildi; carousel kapanisi da artik pasif nesne aramasinda hata "
            "vermiyor.")}},
        {"1.0.8",
         100008,
         "2026-04-23",
         T("Глава о корветии и центральном пункте", "The Corveth and Central Point Chapter", "Corveth ve Merkez Bolum"),
         T("Мы собрали в центральном пункте первые корветические инструменты: хранилище, куда можно отложить золото и "
           "аметисты, и отдельный банк для обмена аметистов на золото. Это уже не просто кнопки в меню, а маленькая "
           "глава о том, как у аккаунта появляется общая память и общий запас.",
           "We gathered the first corveth tools into the central point: a vault for setting aside gold and amethysts, "
           "and a separate bank for exchanging amethysts into gold. These are no longer just menu buttons, but a small "
           "chapter about an account gaining shared memory and shared reserves.",
           "Merkez bolume ilk corveth araclarini yerlestirdik: altin ve ametistleri ayirmak icin depo, ametistleri "
           "altina cevirmek icin ayri banka. Bunlar artik sadece menu dugmeleri degil, hesabin ortak hafiza ve ortak "
           "birikim kazanmasinin kucuk bir bolumu."),
         {T("Корветическое хранилище стало общим для профилей одного аккаунта, но его запас нельзя тратить напрямую на "
            "покупки.",
            "The corveth vault is shared by the account profiles, but its reserves cannot be spent directly on "
            "purchases.",
            "Corveth deposu hesap profilleri arasinda ortaktir, ancak buradaki birikim alisveriste dogrudan "
            "harcanamaz."),
          T("Банк отделён от хранилища и работает только как обменник аметистов на золото.",
            "The bank is separate from the vault and works only as an amethyst-to-gold exchange.",
            "Banka depodan ayridir ve yalnizca ametistten altina takas icin calisir."),
          T("Левый верхний блок центрального пункта получил общий якорный слой, чтобы профиль, хранилище и банк "
            "держались вместе.",
            "The central point's upper-left block now has one shared anchor layer, keeping profile, vault, and bank "
            "together.",
            "Merkez bolumun sol ust blogu tek ortak anchor katmani kullaniyor; profil, depo ve banka birlikte "
            "duruyor.")}},
        {"1.0.7",
         100007,
         "2026-04-22",
         WindowTitle(),
         T("Мы добавили место, где игра рассказывает о собственном пути: от первых сборок до новых систем, которые "
           "постепенно складывают Tavelorin в живой проект.",
           "We added a place where the game tells the story of its own path: from the first builds to the new systems "
           "that slowly shape Tavelorin into a living project.",
           "Oyunun kendi yolunu anlattigi bir yer ekledik: ilk surumlerden Tavelorin'i yavas yavas yasayan bir projeye "
           "donusturen sistemlere kadar."),
         {T("В игре появилась кнопка хроник.", "The game now has a Chronicles button.",
            "Oyuna Kronikler dugmesi eklendi."),
          T("На сайте появилась страница хроник.", "The website now has a Chronicles page.",
            "Web sitesine Kronikler sayfasi eklendi."),
          T("Если сервер недоступен, игра всё равно показывает локальную главу истории.",
            "If the server is unavailable, the game still shows a local chapter of the story.",
            "Sunucuya ulasilamazsa oyun yine de yerel bir hikaye bolumu gosterir.")}},
        {"1.0.6",
         100006,
         "2026-04-22",
         "Reliable Online Connection",
         "The online services now reach the game server over HTTPS by its domain name instead of its direct IP "
         "address.",
         {"Improved connection reliability for different networks.", "Updated Android APK distribution."}},
        {"1.0.5",
         100005,
         "2026-04-22",
         "Online Ranked Matchmaking",
         "Added online ranked battle search through the public server.",
         {"Matchmaking queue.", "Server-generated battle board.", "Authoritative battle events."}},
        {"1.0.4",
         100004,
         "2026-04-22",
         "Local Wi-Fi Battle",
         "Added local Wi-Fi battles for two devices on the same network.",
         {"Local room flow.", "Host and join support.", "Battle sync for nearby devices."}},
    };
    // The latest version and its code are read from the front entry, here 1.0.9 and 100009, so
    // there is no second place to update. Reading the front needs at least one entry in the list
    // above. Success is set by hand, since no server reply stands behind this response. The named
    // fields have to keep the order in which the struct declares them.
    return {.success = true,
            .latestVersion = entries.front().version,
            .latestVersionCode = entries.front().versionCode,
            .entries = entries};
}

} // namespace Tavelorin::DadaradAdid::Changelog
