/*
 * Gives phrases in the current language and chooses what to say about a failed account request,
 * known kinds of error first and the server's own words otherwise.
 */
#include "entry/setup/SetupTexts.h"

#include "engine/core/Strings.h"
#include "profile/account/AccountProtocol.h"
#include "shell/AppSettings.h"

namespace Tavelorin::DadaradAdid::SetupTexts {

using AccountProtocol::IsEndpointNotFoundError;
using AccountProtocol::IsProfileNotFoundError;

std::string ProfileUiText::operator()() const { return In(AppSettings::LanguageOr(GameLanguage::Turkish)); }

std::string ProfileUiText::operator()(std::string_view value) const { return Compose((*this)(), value); }

std::string FormatLoginError(std::string_view error) {
    // Two signs of a missing account lead to one message.
    if (IsProfileNotFoundError(error) || ContainsIgnoringCase(error, "no profile")) return AccountNotFoundText();
    return OrElse(error, LoginFailedText());
}

std::string FormatRegisterError(std::string_view error) {
    // The same error as in a login means here that the registration under way is gone.
    return IsProfileNotFoundError(error) ? RegistrationExpiredText() : OrElse(error, ServerErrorText());
}

std::string FormatPasswordRecoveryError(std::string_view error) {
    if (IsEndpointNotFoundError(error) || ContainsIgnoringCase(error, "not configured"))
        return PasswordRecoveryNotConfiguredText();
    return OrElse(error, PasswordRecoveryFailedText());
}

} // namespace Tavelorin::DadaradAdid::SetupTexts
