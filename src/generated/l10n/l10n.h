#pragma once

#include <QString>

#include <array>
#include <optional>

class QObject;

// A locale as the toolkit reports it: deprecated language codes ("in", "iw", "mo", ...) and
// region codes ("BU", "DD", "ZR", ...) are replaced by their current ones. An absent country
// and an empty one differ: the latter makes S::load use the bare language code.
class Locale {
public:
    explicit Locale(const QString& languageCode, std::optional<QString> countryCode = std::nullopt,
                    std::optional<QString> scriptCode = std::nullopt);

    const QString& languageCode() const { return m_languageCode; }
    const std::optional<QString>& countryCode() const { return m_countryCode; }
    const std::optional<QString>& scriptCode() const { return m_scriptCode; }

    // language, then "_" and the script, then "_" and the country, each when there is one
    QString toString() const;

private:
    QString m_languageCode;
    std::optional<QString> m_countryCode;
    std::optional<QString> m_scriptCode;
};

// The text accessor: one getter per message key the client reads. An S holds no locale:
// every instance answers in the default message locale, that of the last S::load.
class S {
public:
    // Registers the locale's catalog, makes its name the default message locale and switches
    // the toolkit's own texts (standard buttons) to the same language. Complete on return.
    static S load(const Locale& locale);
    // The name S::load forms: "pt_BR", "en" for a locale with an empty country, "en_ISO" for "C".
    static QString localeNameFor(const Locale& locale);

    // There is no widget-tree localization scope in this client: every context is inside the
    // application, so these answer the current S.
    static std::optional<S> maybeOf(const QObject* context = nullptr);
    static S of(const QObject* context = nullptr);
    static S current();

    QString aboutUs() const;
    QString accountInformation() const;
    QString activatePremiumVipToEnjoyABetterServiceExperience() const;
    QString addWebsite() const;
    QString advanced() const;
    QString afterYourFriend() const;
    QString allWebsites() const;
    QString areYouSureYouWantToDeleteYourAccount() const;
    QString areYouSureYouWantToExitOut() const;
    QString areYouSureYouWantToKickOutThisDevice() const;
    QString auto_() const; // the key "auto"; `auto` is a C++ keyword
    QString autoConnect() const;
    QString autoProtocolContinuouslyChoosesTheFastestAndMostStableOption() const;
    QString autoSelect() const;
    QString backToLogin() const;
    QString bonusObtained() const;
    QString bypassVpn() const;
    QString bypasser() const;
    QString cancel() const;
    QString changePassword() const;
    QString checkUpdate() const;
    QString close() const;
    QString confirm() const;
    QString confirmPassword() const;
    QString congratulationsYouHaveReceivedFreeVipTimeToday() const;
    QString connectFail() const;
    QString connecting() const;
    QString continueWithApple() const;
    QString continueWithGoogle() const;
    QString copy() const;
    QString copySuccessful() const;
    QString currentServer() const;
    QString currents() const;
    QString day() const;
    QString days() const;
    QString deleteAccount() const;
    QString device() const;
    QString deviceManage() const;
    QString dontHaveAnAccountYetRegisterNow() const;
    QString download() const;
    QString email() const;
    QString enterPassword() const;
    QString enterProxyPort() const;
    QString enterVerificationCode() const;
    QString enterWebsite() const;
    QString exit() const;
    QString exitLogin() const;
    QString expirationNotification() const;
    QString expireTime() const;
    QString expired() const;
    QString forgotPassword() const;
    QString free() const;
    QString freeAccount() const;
    QString freeVip() const;
    QString general() const;
    QString getSupport() const;
    QString goPremium() const;
    QString home() const;
    QString hour() const;
    QString hours() const;
    QString ignoreThisVersion() const;
    QString invalidPortNumberpleaseCheck() const;
    QString itIsAlreadyTheLatestVersion() const;
    QString kickOut() const;
    QString language() const;
    QString learnMore() const;
    QString localDevice() const;
    QString messageCenter() const;
    QString minute() const;
    QString minutes() const;
    QString multipleDeviceOnlineSimultaneously() const;
    QString myAccount() const;
    QString myInvitationCode() const;
    QString myInvitationLink() const;
    QString newPassword() const;
    QString newVersionAvailable() const;
    QString noDevicePleaseRefreshAndTryAgain() const;
    QString ok() const;
    QString oldPassword() const;
    QString open() const;
    QString or_() const; // the key "or"; `or` is a C++ operator token
    QString otherDevicesConnectToTheCurrentDevicesProxyPort() const;
    QString passwordAndConfirmationPasswordDoNotMatch() const;
    QString passwordMustBeAtLeast8Characters() const;
    QString passwordRecoverySuccessful() const;
    QString pleaseEnterYourEmailAddress() const;
    QString pleaseInput() const;
    QString premium() const;
    QString premiumAccount() const;
    QString protocol() const;
    QString proxyPort() const;
    QString qrCodeLogin() const;
    QString recommended() const;
    QString referFriendsEarn() const;
    QString refresh() const;
    QString renew() const;
    QString renewal() const;
    QString routeViaVpn() const;
    QString ruleList() const;
    QString rulesSelected() const;
    QString runOnSystemStartup() const;
    QString scanQrCodeToLogIn() const;
    QString scanToLogIn() const;
    QString selectAppsAndSiteThatWillConnectToTheInternet() const;
    QString selectAppsAndSiteThatWillExclusivelyGoThroughThe() const;
    QString selectWhichAppsWillGoThroughTheVpnConnection() const;
    QString sendCode() const;
    QString settings() const;
    QString shareQrcode() const;
    QString show() const;
    QString signIn() const;
    QString signInSignUp() const;
    QString signUp() const;
    QString simpleAndFastmaybeUnstableUnderCertainNetworkConditions() const;
    QString startConnect() const;
    QString startInBackground() const;
    QString stopConnect() const;
    QString submit() const;
    QString submitSuccessful() const;
    QString successfullyReferred() const;
    QString support() const;
    QString theBalanceOfSpeedAndStabilityuniversalForAllNetworks() const;
    QString tips() const;
    QString toConnectToThisNetworkYouNeedToUpgradeTo() const;
    QString totalDevice() const;
    QString update() const;
    QString upgradeToThePremium() const;
    QString upgradeVip() const;
    QString upload() const;
    QString veskvpnApp() const;
    QString veskvpnWillSelectProtocolThatIsMostAppropriateForYour() const;
    QString websites() const;
    QString websitesSelected() const;
    QString yourVipAccountHasExpired() const;

private:
    S() = default;
    static QString text(const QString& english, const QString& key);
};

// The toolkit's localization delegate for S.
class AppLocalizationDelegate {
public:
    // The sixteen locales the client offers, language code only, English first.
    static const std::array<Locale, 16>& supportedLocales();

    // The locale the application runs in for a wanted one, as the toolkit matches it against the
    // supported locales: the one of the same language, else the first (English).
    static Locale resolve(const Locale& wanted);

    bool isSupported(const Locale& locale) const;
    S load(const Locale& locale) const { return S::load(locale); }
    // A rebuilt application with a new delegate object keeps its texts.
    bool shouldReload(const AppLocalizationDelegate& /*old*/) const { return false; }
};

namespace L10n {
// Installs Qt's own catalog for the language of `localeName` (qtbase_<lang>.qm), replacing the
// one installed before; English toolkit texts when there is none. Needs a QCoreApplication.
void installToolkitTranslations(const QString& localeName);

// What stands between a label and its value ("Email: a@b.c") in the default message locale's
// language, as its catalog writes its own labels: French a no-break space before the colon, Japanese
// the full-width colon, the other languages ": ".
QString labelSeparator();
} // namespace L10n
