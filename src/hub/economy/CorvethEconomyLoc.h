/*
 * Holds the wording of both economy windows as constants, each in Russian, English and Turkish, in
 * that order. T picks the current language and fills in the values, so a translation must keep the
 * same numbered placeholders as the others.
 */
#pragma once

#include "shell/Phrase.h"

/// The texts of the vault and the bank.
namespace Tavelorin::DadaradAdid::CorvethEconomyLoc {

inline constexpr Phrase Close{"Закрыть", "Close", "Kapat"};
inline constexpr Phrase GoldAmount{"Золото", "Gold", "Altin"};
inline constexpr Phrase AmetistAmount{"Аметисты", "Amethysts", "Ametist"};
inline constexpr Phrase Deposit{"Положить", "Deposit", "Yatir"};
inline constexpr Phrase Withdraw{"Забрать", "Withdraw", "Cek"};
inline constexpr Phrase Done{"Готово.", "Done.", "Tamam."};
// The vault shows this for either currency and for both directions, so it names neither.
inline constexpr Phrase NotEnoughCurrency{"Недостаточно валюты.", "Not enough currency.", "Yeterli para yok."};
inline constexpr Phrase NotEnoughAmetist{"Недостаточно аметистов.", "Not enough amethysts.", "Yeterli ametist yok."};
inline constexpr Phrase ProfileGold{"Профиль золото: {0}", "Profile gold: {0}", "Profil altin: {0}"};
inline constexpr Phrase ProfileAmetist{"Профиль аметисты: {0}", "Profile amethysts: {0}", "Profil ametist: {0}"};
inline constexpr Phrase VaultButton{"Хранилище", "Vault", "Depo"};
inline constexpr Phrase VaultTitle{"Хранилище корветии", "Corveth Vault", "Corveth Deposu"};
inline constexpr Phrase VaultGold{"Хранилище золото: {0}", "Vault gold: {0}", "Depo altin: {0}"};
inline constexpr Phrase VaultAmetist{"Хранилище аметисты: {0}", "Vault amethysts: {0}", "Depo ametist: {0}"};
// Serves as both the bank's menu caption and its window title, while the vault has a separate
// phrase for each.
inline constexpr Phrase Bank{"Банк", "Bank", "Banka"};
inline constexpr Phrase Exchange{"Обменять", "Exchange", "Degistir"};
// With a rate of 100, the English text reads "Rate: 1 amethyst = 100 gold".
inline constexpr Phrase Rate{"Курс: 1 аметист = {0} золота", "Rate: 1 amethyst = {0} gold",
                             "Kur: 1 ametist = {0} altin"};
inline constexpr Phrase GoldToReceive{"Получите золото: {0}", "Gold to receive: {0}", "Alinacak altin: {0}"};

/// The phrase in the current language, with its placeholders filled.
template <class... Values>
std::string T(const Phrase& phrase, const Values&... values) {
    // The language is looked up at each call. A label already filled keeps its old text until it
    // is set again, which is why the windows refresh on a language change.
    return Compose(phrase.Current(), values...);
}

} // namespace Tavelorin::DadaradAdid::CorvethEconomyLoc
