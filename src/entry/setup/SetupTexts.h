/*
 * Holds the wording of the setup screen as constants, each a phrase in Russian, English and
 * Turkish, in that order. A text is looked up at the moment it is called, so a label keeps its old
 * language until it is filled again. Texts with "{0}" are called with a value, the rest without.
 * The functions at the end choose among these texts for failed requests.
 */
#pragma once

#include "shell/Phrase.h"

#include <string>
#include <string_view>

/// Every text of the setup screen. Calling one gives it in the current language.
namespace Tavelorin::DadaradAdid::SetupTexts {

/// A phrase that gives its text when called.
struct ProfileUiText : Phrase {
    /// Turkish while there are no settings.
    std::string operator()() const;
    /// With `value` in place of "{0}".
    std::string operator()(std::string_view value) const;
};

// Headings and fields.
inline constexpr ProfileUiText ProfileTitleText{"Создать профиль", "Create Profile", "Profil Olustur"};
// The Turkish texts here keep to plain ASCII letters, as in "sec" for this one.
inline constexpr ProfileUiText ProfileSubtitleText{"Выберите аватар и заполните данные профиля.",
                                                   "Choose your avatar and fill in the profile details.",
                                                   "Avatarini sec ve profil bilgilerini doldur."};
inline constexpr ProfileUiText AvatarText{"Аватар", "Avatar", "Avatar"};
inline constexpr ProfileUiText GenderText{"Пол", "Gender", "Cinsiyet"};
inline constexpr ProfileUiText ProfileSlotText{"Слот профиля", "Profile Slot", "Profil Yuvasi"};
// Stands under the step heading in every view, login included, since the header is laid out the
// same way for all of them.
inline constexpr ProfileUiText AutoIdText{"ID будет назначен автоматически", "ID will be assigned automatically",
                                          "ID otomatik atanacak"};
inline constexpr ProfileUiText CorvethNameText{"Название корветии", "Corveth Name", "Corveth Adi"};
inline constexpr ProfileUiText NicknameText{"Никнейм", "Nickname", "Takma ad"};
inline constexpr ProfileUiText EmailText{"Почта", "Email", "E-posta"};
// Placeholder of the one password field, which serves registration, login and the confirmation of
// a deletion.
inline constexpr ProfileUiText PasswordText{"Пароль", "Password", "Sifre"};
// The placeholder of the age field. AgeText further down is the line with a value on the slot
// card.
inline constexpr ProfileUiText AgeInputText{"Возраст", "Age", "Yas"};
inline constexpr ProfileUiText RememberProfileText{"Запомнить профиль", "Remember Profile", "Profili Hatirla"};
// Heading of the first registration step; the next two texts head the steps after it.
inline constexpr ProfileUiText CorvethAccountText{"Аккаунт корветии", "Corveth Account", "Corveth Hesabi"};
inline constexpr ProfileUiText ChooseGenderText{"Выберите пол", "Choose Gender", "Cinsiyet Sec"};
inline constexpr ProfileUiText ProfileDetailsText{"Данные профиля", "Profile Details", "Profil Bilgileri"};
// The only view from Login onwards with a heading of its own; the others use LoginText.
inline constexpr ProfileUiText ConfirmDeleteText{"Подтвердите удаление", "Confirm Delete", "Silmeyi Onayla"};

// Buttons and slots.
inline constexpr ProfileUiText RegisterText{"Регистрация", "Register", "Kayit"};
// Used in three places: the tab, the step heading and the main button. A new wording has to fit
// all of them.
inline constexpr ProfileUiText LoginText{"Войти", "Login", "Giris"};
inline constexpr ProfileUiText MaleText{"Мужчина", "Male", "Erkek"};
inline constexpr ProfileUiText FemaleText{"Женщина", "Female", "Kadin"};
inline constexpr ProfileUiText OtherText{"Другое", "Other", "Diger"};
// Label of the main button during registration, except in the last step, where it reads
// RegisterText.
inline constexpr ProfileUiText ContinueText{"Далее", "Next", "Ileri"};
inline constexpr ProfileUiText ForgotPasswordText{"Восстановить пароль", "Recover Password", "Sifreyi Kurtar"};
// Used both on the button under the slots and on the main button that confirms the deletion.
inline constexpr ProfileUiText DeleteProfileText{"Удалить профиль", "Delete Profile", "Profili Sil"};
inline constexpr ProfileUiText BackText{"Назад", "Back", "Geri"};
// Replaces BackText while a deletion waits to be confirmed.
inline constexpr ProfileUiText CancelText{"Отмена", "Cancel", "Iptal"};
// Main button of the slot overview when the selected slot is occupied; CreateSlotText is its
// counterpart for a free one.
inline constexpr ProfileUiText EnterSlotText{"Войти в слот", "Enter Slot", "Yuvaya Gir"};
inline constexpr ProfileUiText CreateSlotText{"Создать слот", "Create Slot", "Yuva Olustur"};
// Shown on the slot's own button under its number, and on the main button while that slot is
// selected.
inline constexpr ProfileUiText BusyText{"Занят", "Busy", "Mesgul"};
// The short form for a slot button, under a "+". FreeSlotText is the longer one that stands where
// the card shows a name.
inline constexpr ProfileUiText FreeText{"Свободно", "Free", "Bos"};
inline constexpr ProfileUiText FreeSlotText{"Свободный слот", "Free Slot", "Bos Yuva"};
// Stands in for the nickname of an occupied slot that has none.
inline constexpr ProfileUiText ProfileLabelText{"Профиль", "Profile", "Profil"};
// The value is text, not a number, so a dash can stand for an unknown one: "1" gives "Level: 1"
// and "-" gives "Level: -".
inline constexpr ProfileUiText LevelText{"Уровень: {0}", "Level: {0}", "Seviye: {0}"};
inline constexpr ProfileUiText AgeText{"Возраст: {0}", "Age: {0}", "Yas: {0}"};

// Messages and notices.
inline constexpr ProfileUiText NoAvatarsText{"Нет аватаров", "No avatars", "Avatar yok"};
inline constexpr ProfileUiText EnterCorvethNameText{"Введите название корветии.", "Enter Corveth Name.",
                                                    "Corveth adini gir."};
inline constexpr ProfileUiText CorvethNameTooShortText{"Название корветии слишком короткое.",
                                                       "Corveth Name is too short.", "Corveth adi cok kisa."};
inline constexpr ProfileUiText EnterEmailText{"Введите почту.", "Enter email.", "E-posta gir."};
inline constexpr ProfileUiText EmailInvalidText{"Почта введена неверно.", "Email is invalid.", "E-posta gecersiz."};
// The limit of 6 is written into all three languages, so a change of the limit has to be made here
// as well.
inline constexpr ProfileUiText PasswordShortText{"Пароль должен быть минимум 6 символов.",
                                                 "Password must be at least 6 characters.",
                                                 "Sifre en az 6 karakter olmali."};
// Agrees with SetupState::HasGender, which accepts just these two.
inline constexpr ProfileUiText ChooseMaleOrFemaleText{"Выберите мужской или женский пол.", "Choose male or female.",
                                                      "Erkek veya kadin sec."};
inline constexpr ProfileUiText EnterNameText{"Введите никнейм.", "Enter nickname.", "Takma ad gir."};
// Unlike the password text this one takes its limit from the caller: "3" gives "Nickname must be
// at least 3 characters."
inline constexpr ProfileUiText NameTooShortText{"Никнейм должен быть минимум {0} символа.",
                                                "Nickname must be at least {0} characters.",
                                                "Takma ad en az {0} karakter olmali."};
inline constexpr ProfileUiText NameLatinOnlyText{"Никнейм должен быть латиницей.",
                                                 "Nickname must use Latin letters only.",
                                                 "Takma ad sadece Latin harfleri olmali."};
inline constexpr ProfileUiText AgeInvalidText{"Возраст введен неверно.", "Age is invalid.", "Yas gecersiz."};
inline constexpr ProfileUiText SlotOccupiedText{"Этот слот уже занят.", "This slot is already occupied.",
                                                "Bu yuva zaten dolu."};
inline constexpr ProfileUiText ProfileInUseText{"Этот профиль используется на другом устройстве.",
                                                "This profile is in use on another device.",
                                                "Bu profil baska cihazda kullaniliyor."};
inline constexpr ProfileUiText ChooseOccupiedSlotText{
    "Выберите занятый слот профиля.", "Choose an occupied profile slot.", "Dolu bir profil yuvasi sec."};
inline constexpr ProfileUiText CreateProfileInSlotText{
    "Создайте профиль в свободном слоте.", "Create a profile in this free slot.", "Bos yuvada profil olustur."};
inline constexpr ProfileUiText EnterPasswordToDeleteText{"Введите пароль аккаунта для удаления профиля.",
                                                         "Enter account password to delete this profile.",
                                                         "Profili silmek icin hesap sifresini gir."};
inline constexpr ProfileUiText ProfileDeletedText{"Профиль удален.", "Profile deleted.", "Profil silindi."};
// The general text for a login whose error says nothing more.
inline constexpr ProfileUiText LoginFailedText{"Вход не выполнен. Попробуйте еще раз.",
                                               "Login failed. Please try again.", "Giris basarisiz. Tekrar dene."};
// Sends the player to the register tab by name, so the wording has to follow RegisterText. The
// same holds for RegistrationExpiredText.
inline constexpr ProfileUiText AccountNotFoundText{"Аккаунт не найден. Откройте регистрацию, чтобы создать профиль.",
                                                   "Account not found. Open Register to create a new profile.",
                                                   "Hesap bulunamadi. Profil olusturmak icin Kayit ac."};
inline constexpr ProfileUiText RegistrationExpiredText{"Сессия регистрации истекла. Нажмите Регистрация еще раз.",
                                                       "Registration session expired. Please press Register again.",
                                                       "Kayit oturumu doldu. Lutfen Kayit'a tekrar bas."};
// The general text for a failed registration.
inline constexpr ProfileUiText ServerErrorText{"Ошибка сервера.", "Server error.", "Sunucu hatasi."};
inline constexpr ProfileUiText DeleteFailedText{"Удаление не выполнено. Попробуйте еще раз.",
                                                "Delete failed. Please try again.", "Silme basarisiz. Tekrar dene."};
inline constexpr ProfileUiText PasswordRecoverySentText{"Письмо для восстановления отправлено.", "Recovery email sent.",
                                                        "Kurtarma e-postasi gonderildi."};
// For a recovery that failed for no known reason; the next text is for a server that doesn't offer
// recovery at all.
inline constexpr ProfileUiText PasswordRecoveryFailedText{"Не удалось отправить письмо восстановления.",
                                                          "Could not send recovery email.",
                                                          "Kurtarma e-postasi gonderilemedi."};
inline constexpr ProfileUiText PasswordRecoveryNotConfiguredText{
    "Восстановление пароля пока не настроено на сервере.", "Password recovery is not configured on the server yet.",
    "Sifre kurtarma henuz sunucuda ayarlanmadi."};

/// What the player is told about a failed request. A server's text that means nothing special is passed on.
std::string FormatLoginError(std::string_view error);
// A profile that isn't found counts as an expired registration here, while FormatLoginError
// reports a missing account.
std::string FormatRegisterError(std::string_view error);
// Looks for a missing endpoint or a "not configured" text, not for a missing profile.
std::string FormatPasswordRecoveryError(std::string_view error);

} // namespace Tavelorin::DadaradAdid::SetupTexts
