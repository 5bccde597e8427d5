/*
 * Normalizes locale codes and matches a wanted locale against sixteen supported languages. It
 * loads the message catalog for the chosen name, installs the toolkit's own translations, and
 * serves every UI string through S::text by key and English wording. S::load is the entry point
 * that changes state: it initializes the messages, sets the default locale that labelSeparator
 * reads, and swaps the single installed toolkit translator. The S accessors of, maybeOf and
 * current just return a fresh S, and each string getter is a one-line call to text.
 */
#include "generated/l10n/l10n.h"

#include "generated/intl/intl_default_locale.h"
#include "generated/intl/messages_all.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <utility>

namespace {
// Scans the pairs in order and returns the replacement for the first exact, case-sensitive match.
// A code found in no pair, including an empty one, comes back unchanged.
QString replaced(const QString& code, std::initializer_list<std::pair<QLatin1String, QLatin1String>> table) {
    for (const auto& [deprecated, current] : table) {
        if (code == deprecated)
            return current;
    }
    return code;
}

// Maps five retired language codes to their current ones; for example, "iw" becomes "he". Any
// other code, including "IW" in upper case, passes through.
QString currentLanguageCode(const QString& code) {
    return replaced(code, {{QLatin1String("in"), QLatin1String("id")},
                           {QLatin1String("iw"), QLatin1String("he")},
                           {QLatin1String("ji"), QLatin1String("yi")},
                           {QLatin1String("jw"), QLatin1String("jv")},
                           {QLatin1String("mo"), QLatin1String("ro")}});
}

// Does the same for six retired region codes; for example, "ZR" becomes "CD", while lower-case
// "zr" is not matched.
QString currentCountryCode(const QString& code) {
    return replaced(code, {{QLatin1String("BU"), QLatin1String("MM")},
                           {QLatin1String("DD"), QLatin1String("DE")},
                           {QLatin1String("FX"), QLatin1String("FR")},
                           {QLatin1String("TP"), QLatin1String("TL")},
                           {QLatin1String("YD"), QLatin1String("YE")},
                           {QLatin1String("ZR"), QLatin1String("CD")}});
}
} // namespace

// The language is always normalized, and the country only when one is given; the script is stored
// as passed. A country given as an empty string stays present but empty, which localeNameFor
// treats differently from no country.
Locale::Locale(const QString& languageCode, std::optional<QString> countryCode,
               std::optional<QString> scriptCode)
    : m_languageCode(currentLanguageCode(languageCode))
    , m_countryCode(countryCode ? std::optional<QString>(currentCountryCode(*countryCode)) : std::nullopt)
    , m_scriptCode(std::move(scriptCode)) {}

// Joins language, script and country with underscores, skipping a script or country that is absent
// or empty. For example, ("zh", "TW", "Hant") gives "zh_Hant_TW" and ("en", "") gives "en". The
// language is always emitted, even when empty.
QString Locale::toString() const {
    QString out = m_languageCode;
    if (m_scriptCode && !m_scriptCode->isEmpty())
        out += QLatin1Char('_') + *m_scriptCode;
    if (m_countryCode && !m_countryCode->isEmpty())
        out += QLatin1Char('_') + *m_countryCode;
    return out;
}

// A present but empty country means language only, which also drops any script. Language "sr",
// country "" and script "Latn" yield "sr", while with no country they yield "sr_Latn". The result
// is then canonicalized by Intl.
QString S::localeNameFor(const Locale& locale) {
    const bool emptyCountry = locale.countryCode() && locale.countryCode()->isEmpty();
    return Intl::canonicalizedLocale(emptyCountry ? locale.languageCode() : locale.toString());
}

// The name becomes the default locale whether or not initializeMessages found a catalog, so
// labelSeparator still follows the requested language. The returned S is default-constructed, like
// every other accessor's.
S S::load(const Locale& locale) {
    const QString name = localeNameFor(locale);
    const bool found = Intl::initializeMessages(name);
    Intl::setDefaultLocale(name);
    // Without a catalog the texts are English, and so are the toolkit's.
    L10n::installToolkitTranslations(found ? name : QStringLiteral("en"));
    return S();
}

// The context is ignored and the optional is never empty, so of can dereference it without a
// check.
std::optional<S> S::maybeOf(const QObject* /*context*/) {
    return S();
}

S S::of(const QObject* context) {
    return *maybeOf(context);
}

// Like of, returns a default-constructed S; nothing here ties it to a context.
S S::current() {
    return S();
}

// Every getter below funnels here with its English wording and key; the third argument is always
// passed empty.
QString S::text(const QString& english, const QString& key) {
    return Intl::lookupMessage(english, key, {});
}

// Built once, on the first call, as a function-local static. Each entry carries a language only,
// and "en" must stay first because resolve falls back to the front entry.
const std::array<Locale, 16>& AppLocalizationDelegate::supportedLocales() {
    static const std::array<Locale, 16> locales{
        Locale(QStringLiteral("en")), Locale(QStringLiteral("af")), Locale(QStringLiteral("ar")),
        Locale(QStringLiteral("de")), Locale(QStringLiteral("el")), Locale(QStringLiteral("es")),
        Locale(QStringLiteral("fa")), Locale(QStringLiteral("fr")), Locale(QStringLiteral("hi")),
        Locale(QStringLiteral("id")), Locale(QStringLiteral("it")), Locale(QStringLiteral("ja")),
        Locale(QStringLiteral("ko")), Locale(QStringLiteral("ms")), Locale(QStringLiteral("pt")),
        Locale(QStringLiteral("ru")),
    };
    return locales;
}

// Matches on language alone and returns the supported entry, so country and script are dropped:
// ("pt", "BR") resolves to "pt". A language not in the list, such as "zh", resolves to "en".
Locale AppLocalizationDelegate::resolve(const Locale& wanted) {
    for (const Locale& supported : supportedLocales()) {
        if (supported.languageCode() == wanted.languageCode())
            return supported;
    }
    return supportedLocales().front();
}

// Uses the same language-only test as resolve. Because construction normalizes codes, Locale("in")
// counts as supported, since it becomes "id", while Locale("iw") becomes "he", which is not
// listed.
bool AppLocalizationDelegate::isSupported(const Locale& locale) const {
    for (const Locale& supported : supportedLocales()) {
        if (supported.languageCode() == locale.languageCode())
            return true;
    }
    return false;
}

namespace L10n {
// Compares the short form of the current default locale, so it follows the last S::load. French
// puts a no-break space before the colon, Japanese uses a full-width colon with no trailing space,
// and every other language gets ": ".
QString labelSeparator() {
    const QString language = Intl::shortLocale(Intl::defaultLocale());
    if (language == QLatin1String("fr"))
        return QStringLiteral("\u00A0: ");
    if (language == QLatin1String("ja"))
        return QStringLiteral("\uFF1A");
    return QStringLiteral(": ");
}

// Keeps at most one toolkit translator installed. It does nothing before the application object
// exists, and nothing when the same formatting-locale name is already installed. Otherwise the
// previous translator is removed and deleted before a new one is tried.
void installToolkitTranslations(const QString& localeName) {
    // QPointer resets to null when the translator is destroyed, including by its parent
    // application, so the checks below never reuse a dangling pointer.
    static QPointer<QTranslator> installed;
    static QString installedFor;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    // Both the already-installed check and the load use this form, so two names that share a
    // formatting locale count as the same.
    const QString qtName = Intl::formattingLocale(localeName);
    if (installed && installedFor == qtName)
        return;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    // Recorded before loading; after a failed load, installed is null, so the next call retries
    // even for this same name.
    installedFor = qtName;
    // Parented to the application, so it is freed with the application if it is never replaced.
    auto* translator = new QTranslator(app);
    // Looks in the toolkit's translation directory for a qtbase file named with "_" and the
    // locale's UI languages; for example, qtbase_fr.qm for "fr".
    if (translator->load(QLocale(qtName), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        qCDebug(lcL10n).noquote() << "no toolkit translations for" << qtName;
        // The previous translator is already gone, so after this no translator installed by this
        // function remains.
        delete translator;
    }
}
} // namespace L10n

// Each getter passes its English wording and a key equal to its own name, except auto_ and or_,
// whose keys drop the underscore.
QString S::aboutUs() const {
    return text(QStringLiteral("About Us"), QStringLiteral("aboutUs"));
}
QString S::accountInformation() const {
    return text(QStringLiteral("Account Information"), QStringLiteral("accountInformation"));
}
QString S::activatePremiumVipToEnjoyABetterServiceExperience() const {
    return text(QStringLiteral("Activate Premium VIP to enjoy a better service experience."),
                QStringLiteral("activatePremiumVipToEnjoyABetterServiceExperience"));
}
QString S::addWebsite() const {
    return text(QStringLiteral("Add Website"), QStringLiteral("addWebsite"));
}
QString S::advanced() const {
    return text(QStringLiteral("Advanced"), QStringLiteral("advanced"));
}
// Adjacent literals inside QStringLiteral join into one string, so the wording is a single run
// with no added line break.
QString S::afterYourFriend() const {
    return text(QStringLiteral("After Your friend install VeskVPN Enter your Invited Code Every time your "
                               "friend gets a membership, you’ll get a 20% bonus! Valid Forever"),
                QStringLiteral("afterYourFriend"));
}
QString S::allWebsites() const {
    return text(QStringLiteral("All Websites"), QStringLiteral("allWebsites"));
}
QString S::areYouSureYouWantToDeleteYourAccount() const {
    return text(QStringLiteral("Are you sure you want to delete your account?"),
                QStringLiteral("areYouSureYouWantToDeleteYourAccount"));
}
QString S::areYouSureYouWantToExitOut() const {
    return text(QStringLiteral("Are you sure you want to Exit out?"),
                QStringLiteral("areYouSureYouWantToExitOut"));
}
QString S::areYouSureYouWantToKickOutThisDevice() const {
    return text(QStringLiteral("Are you sure you want to Kick out this device?"),
                QStringLiteral("areYouSureYouWantToKickOutThisDevice"));
}
// auto is a C++ keyword, which is why only the method name has the trailing underscore.
QString S::auto_() const {
    return text(QStringLiteral("Auto"), QStringLiteral("auto"));
}
QString S::autoConnect() const {
    return text(QStringLiteral("Auto Connect"), QStringLiteral("autoConnect"));
}
QString S::autoProtocolContinuouslyChoosesTheFastestAndMostStableOption() const {
    return text(QStringLiteral("Auto Protocol continuously chooses the fastest and most stable option."),
                QStringLiteral("autoProtocolContinuouslyChoosesTheFastestAndMostStableOption"));
}
QString S::autoSelect() const {
    return text(QStringLiteral("Auto Select"), QStringLiteral("autoSelect"));
}
QString S::backToLogin() const {
    return text(QStringLiteral("Back to login"), QStringLiteral("backToLogin"));
}
QString S::bonusObtained() const {
    return text(QStringLiteral("Bonus Obtained"), QStringLiteral("bonusObtained"));
}
// The English wording, Direct Connection, does not echo the key; the two are independent, so
// changing one leaves the other as it is.
QString S::bypassVpn() const {
    return text(QStringLiteral("Direct Connection"), QStringLiteral("bypassVpn"));
}
// Likewise, Split Tunneling is the wording behind the key bypasser.
QString S::bypasser() const {
    return text(QStringLiteral("Split Tunneling"), QStringLiteral("bypasser"));
}
QString S::cancel() const {
    return text(QStringLiteral("Cancel"), QStringLiteral("cancel"));
}
QString S::changePassword() const {
    return text(QStringLiteral("Change Password"), QStringLiteral("changePassword"));
}
QString S::checkUpdate() const {
    return text(QStringLiteral("Check Update"), QStringLiteral("checkUpdate"));
}
QString S::close() const {
    return text(QStringLiteral("Close"), QStringLiteral("close"));
}
QString S::confirm() const {
    return text(QStringLiteral("Confirm"), QStringLiteral("confirm"));
}
QString S::confirmPassword() const {
    return text(QStringLiteral("Confirm password"), QStringLiteral("confirmPassword"));
}
// The colon is part of the wording itself rather than coming from labelSeparator, so it is not
// adjusted for French or Japanese.
QString S::congratulationsYouHaveReceivedFreeVipTimeToday() const {
    return text(QStringLiteral("Congratulations, you have received Free VIP time today:"),
                QStringLiteral("congratulationsYouHaveReceivedFreeVipTimeToday"));
}
QString S::connectFail() const {
    return text(QStringLiteral("Connect Fail"), QStringLiteral("connectFail"));
}
QString S::connecting() const {
    return text(QStringLiteral("Connecting"), QStringLiteral("connecting"));
}
QString S::continueWithApple() const {
    return text(QStringLiteral("Continue with Apple"), QStringLiteral("continueWithApple"));
}
QString S::continueWithGoogle() const {
    return text(QStringLiteral("Continue with Google"), QStringLiteral("continueWithGoogle"));
}
QString S::copy() const {
    return text(QStringLiteral("Copy"), QStringLiteral("copy"));
}
QString S::copySuccessful() const {
    return text(QStringLiteral("Copy successful"), QStringLiteral("copySuccessful"));
}
// This also ends in a fixed colon, as do download, upload and myInvitationCode.
QString S::currentServer() const {
    return text(QStringLiteral("Current Server:"), QStringLiteral("currentServer"));
}
// The key currents maps to the singular wording Current.
QString S::currents() const {
    return text(QStringLiteral("Current"), QStringLiteral("currents"));
}
// Singular and plural are separate entries. Nothing here takes a count, so choosing between day
// and days is left to the caller.
QString S::day() const {
    return text(QStringLiteral("Day"), QStringLiteral("day"));
}
QString S::days() const {
    return text(QStringLiteral("Days"), QStringLiteral("days"));
}
QString S::deleteAccount() const {
    return text(QStringLiteral("Delete Account"), QStringLiteral("deleteAccount"));
}
QString S::device() const {
    return text(QStringLiteral("Device"), QStringLiteral("device"));
}
QString S::deviceManage() const {
    return text(QStringLiteral("Device Manage"), QStringLiteral("deviceManage"));
}
QString S::dontHaveAnAccountYetRegisterNow() const {
    return text(QStringLiteral("Don't have an account yet? Register now."),
                QStringLiteral("dontHaveAnAccountYetRegisterNow"));
}
QString S::download() const {
    return text(QStringLiteral("Download:"), QStringLiteral("download"));
}
QString S::email() const {
    return text(QStringLiteral("Email"), QStringLiteral("email"));
}
QString S::enterPassword() const {
    return text(QStringLiteral("Enter password"), QStringLiteral("enterPassword"));
}
QString S::enterProxyPort() const {
    return text(QStringLiteral("Enter Proxy Port"), QStringLiteral("enterProxyPort"));
}
QString S::enterVerificationCode() const {
    return text(QStringLiteral("Enter verification code"), QStringLiteral("enterVerificationCode"));
}
QString S::enterWebsite() const {
    return text(QStringLiteral("Enter website"), QStringLiteral("enterWebsite"));
}
QString S::exit() const {
    return text(QStringLiteral("Exit"), QStringLiteral("exit"));
}
QString S::exitLogin() const {
    return text(QStringLiteral("Exit Login"), QStringLiteral("exitLogin"));
}
QString S::expirationNotification() const {
    return text(QStringLiteral("Expiration Notification"), QStringLiteral("expirationNotification"));
}
QString S::expireTime() const {
    return text(QStringLiteral("Expire Time"), QStringLiteral("expireTime"));
}
QString S::expired() const {
    return text(QStringLiteral("Expired"), QStringLiteral("expired"));
}
QString S::forgotPassword() const {
    return text(QStringLiteral("Forgot password"), QStringLiteral("forgotPassword"));
}
QString S::free() const {
    return text(QStringLiteral("Free"), QStringLiteral("free"));
}
QString S::freeAccount() const {
    return text(QStringLiteral("Free Account"), QStringLiteral("freeAccount"));
}
QString S::freeVip() const {
    return text(QStringLiteral("Free VIP"), QStringLiteral("freeVip"));
}
QString S::general() const {
    return text(QStringLiteral("General"), QStringLiteral("general"));
}
QString S::getSupport() const {
    return text(QStringLiteral("Get Support"), QStringLiteral("getSupport"));
}
QString S::goPremium() const {
    return text(QStringLiteral("Go Premium"), QStringLiteral("goPremium"));
}
QString S::home() const {
    return text(QStringLiteral("Home"), QStringLiteral("home"));
}
// Same singular and plural split as day and days.
QString S::hour() const {
    return text(QStringLiteral("Hour"), QStringLiteral("hour"));
}
QString S::hours() const {
    return text(QStringLiteral("Hours"), QStringLiteral("hours"));
}
QString S::ignoreThisVersion() const {
    return text(QStringLiteral("Ignore this version"), QStringLiteral("ignoreThisVersion"));
}
// The key runs together the words on either side of the comma in the wording.
QString S::invalidPortNumberpleaseCheck() const {
    return text(QStringLiteral("Invalid Port Number,please check"),
                QStringLiteral("invalidPortNumberpleaseCheck"));
}
QString S::itIsAlreadyTheLatestVersion() const {
    return text(QStringLiteral("It is already the latest version"),
                QStringLiteral("itIsAlreadyTheLatestVersion"));
}
QString S::kickOut() const {
    return text(QStringLiteral("Kick Out"), QStringLiteral("kickOut"));
}
QString S::language() const {
    return text(QStringLiteral("Language"), QStringLiteral("language"));
}
QString S::learnMore() const {
    return text(QStringLiteral("Learn More"), QStringLiteral("learnMore"));
}
QString S::localDevice() const {
    return text(QStringLiteral("Local Device"), QStringLiteral("localDevice"));
}
QString S::messageCenter() const {
    return text(QStringLiteral("Message Center"), QStringLiteral("messageCenter"));
}
// Same split again, for minute and minutes.
QString S::minute() const {
    return text(QStringLiteral("Minute"), QStringLiteral("minute"));
}
QString S::minutes() const {
    return text(QStringLiteral("Minutes"), QStringLiteral("minutes"));
}
QString S::multipleDeviceOnlineSimultaneously() const {
    return text(QStringLiteral("Multiple device online simultaneously"),
                QStringLiteral("multipleDeviceOnlineSimultaneously"));
}
QString S::myAccount() const {
    return text(QStringLiteral("My Account"), QStringLiteral("myAccount"));
}
QString S::myInvitationCode() const {
    return text(QStringLiteral("My Invitation Code:"), QStringLiteral("myInvitationCode"));
}
QString S::myInvitationLink() const {
    return text(QStringLiteral("My Invitation Link"), QStringLiteral("myInvitationLink"));
}
QString S::newPassword() const {
    return text(QStringLiteral("New password"), QStringLiteral("newPassword"));
}
QString S::newVersionAvailable() const {
    return text(QStringLiteral("New version available"), QStringLiteral("newVersionAvailable"));
}
QString S::noDevicePleaseRefreshAndTryAgain() const {
    return text(QStringLiteral("No device, please refresh and try again"),
                QStringLiteral("noDevicePleaseRefreshAndTryAgain"));
}
QString S::ok() const {
    return text(QStringLiteral("Ok"), QStringLiteral("ok"));
}
QString S::oldPassword() const {
    return text(QStringLiteral("Old Password"), QStringLiteral("oldPassword"));
}
QString S::open() const {
    return text(QStringLiteral("Open"), QStringLiteral("open"));
}
// or is a C++ alternative token for ||, so it cannot name a method; the key is still or.
QString S::or_() const {
    return text(QStringLiteral("or"), QStringLiteral("or"));
}
QString S::otherDevicesConnectToTheCurrentDevicesProxyPort() const {
    return text(QStringLiteral("Other devices connect to the current device's proxy port."),
                QStringLiteral("otherDevicesConnectToTheCurrentDevicesProxyPort"));
}
QString S::passwordAndConfirmationPasswordDoNotMatch() const {
    return text(QStringLiteral("Password and confirmation password do not match"),
                QStringLiteral("passwordAndConfirmationPasswordDoNotMatch"));
}
// The 8 is fixed in the wording, not filled in from an argument.
QString S::passwordMustBeAtLeast8Characters() const {
    return text(QStringLiteral("Password must be at least 8 characters"),
                QStringLiteral("passwordMustBeAtLeast8Characters"));
}
QString S::passwordRecoverySuccessful() const {
    return text(QStringLiteral("Password recovery successful"), QStringLiteral("passwordRecoverySuccessful"));
}
QString S::pleaseEnterYourEmailAddress() const {
    return text(QStringLiteral("Please enter your email address"),
                QStringLiteral("pleaseEnterYourEmailAddress"));
}
QString S::pleaseInput() const {
    return text(QStringLiteral("Please Input"), QStringLiteral("pleaseInput"));
}
QString S::premium() const {
    return text(QStringLiteral("Premium"), QStringLiteral("premium"));
}
QString S::premiumAccount() const {
    return text(QStringLiteral("Premium Account"), QStringLiteral("premiumAccount"));
}
QString S::protocol() const {
    return text(QStringLiteral("Protocol"), QStringLiteral("protocol"));
}
QString S::proxyPort() const {
    return text(QStringLiteral("Proxy Port"), QStringLiteral("proxyPort"));
}
QString S::qrCodeLogin() const {
    return text(QStringLiteral("QR code login"), QStringLiteral("qrCodeLogin"));
}
QString S::recommended() const {
    return text(QStringLiteral("Recommended"), QStringLiteral("recommended"));
}
QString S::referFriendsEarn() const {
    return text(QStringLiteral("Refer Friends & Earn"), QStringLiteral("referFriendsEarn"));
}
QString S::refresh() const {
    return text(QStringLiteral("Refresh"), QStringLiteral("refresh"));
}
QString S::renew() const {
    return text(QStringLiteral("Renew"), QStringLiteral("renew"));
}
QString S::renewal() const {
    return text(QStringLiteral("Renewal"), QStringLiteral("renewal"));
}
QString S::routeViaVpn() const {
    return text(QStringLiteral("Route via VPN"), QStringLiteral("routeViaVpn"));
}
QString S::ruleList() const {
    return text(QStringLiteral("Rule List"), QStringLiteral("ruleList"));
}
QString S::rulesSelected() const {
    return text(QStringLiteral("Rules Selected"), QStringLiteral("rulesSelected"));
}
QString S::runOnSystemStartup() const {
    return text(QStringLiteral("Run on system startup"), QStringLiteral("runOnSystemStartup"));
}
QString S::scanQrCodeToLogIn() const {
    return text(QStringLiteral("Scan QR code to log in"), QStringLiteral("scanQrCodeToLogIn"));
}
QString S::scanToLogIn() const {
    return text(QStringLiteral("Scan to log in"), QStringLiteral("scanToLogIn"));
}
// The key stops partway through the sentence; the full wording is still what gets passed.
QString S::selectAppsAndSiteThatWillConnectToTheInternet() const {
    return text(QStringLiteral("Select apps and site that will connect to  the internet without a VPN"),
                QStringLiteral("selectAppsAndSiteThatWillConnectToTheInternet"));
}
// This is also a shortened key for a full sentence.
QString S::selectAppsAndSiteThatWillExclusivelyGoThroughThe() const {
    return text(QStringLiteral("Select apps and site that will exclusively go through the VPN connection"),
                QStringLiteral("selectAppsAndSiteThatWillExclusivelyGoThroughThe"));
}
QString S::selectWhichAppsWillGoThroughTheVpnConnection() const {
    return text(QStringLiteral("Select which apps will go through the VPN connection"),
                QStringLiteral("selectWhichAppsWillGoThroughTheVpnConnection"));
}
QString S::sendCode() const {
    return text(QStringLiteral("Send Code"), QStringLiteral("sendCode"));
}
QString S::settings() const {
    return text(QStringLiteral("Settings"), QStringLiteral("settings"));
}
QString S::shareQrcode() const {
    return text(QStringLiteral("Share QrCode"), QStringLiteral("shareQrcode"));
}
QString S::show() const {
    return text(QStringLiteral("Show"), QStringLiteral("show"));
}
QString S::signIn() const {
    return text(QStringLiteral("Sign In"), QStringLiteral("signIn"));
}
QString S::signInSignUp() const {
    return text(QStringLiteral("Sign In / Sign Up"), QStringLiteral("signInSignUp"));
}
QString S::signUp() const {
    return text(QStringLiteral("Sign Up"), QStringLiteral("signUp"));
}
// The key drops the comma and joins the words around it, as
// theBalanceOfSpeedAndStabilityuniversalForAllNetworks also does.
QString S::simpleAndFastmaybeUnstableUnderCertainNetworkConditions() const {
    return text(QStringLiteral("Simple and fast,maybe unstable under certain network conditions"),
                QStringLiteral("simpleAndFastmaybeUnstableUnderCertainNetworkConditions"));
}
QString S::startConnect() const {
    return text(QStringLiteral("Start Connect"), QStringLiteral("startConnect"));
}
QString S::startInBackground() const {
    return text(QStringLiteral("Start in background"), QStringLiteral("startInBackground"));
}
QString S::stopConnect() const {
    return text(QStringLiteral("Stop Connect"), QStringLiteral("stopConnect"));
}
QString S::submit() const {
    return text(QStringLiteral("Submit"), QStringLiteral("submit"));
}
QString S::submitSuccessful() const {
    return text(QStringLiteral("Submit Successful!"), QStringLiteral("submitSuccessful"));
}
QString S::successfullyReferred() const {
    return text(QStringLiteral("Successfully referred"), QStringLiteral("successfullyReferred"));
}
QString S::support() const {
    return text(QStringLiteral("Support"), QStringLiteral("support"));
}
QString S::theBalanceOfSpeedAndStabilityuniversalForAllNetworks() const {
    return text(QStringLiteral("The balance of speed and stability,universal for all networks"),
                QStringLiteral("theBalanceOfSpeedAndStabilityuniversalForAllNetworks"));
}
QString S::tips() const {
    return text(QStringLiteral("Tips"), QStringLiteral("tips"));
}
// Two adjacent literals form this one sentence, while the key covers only its first clause.
QString S::toConnectToThisNetworkYouNeedToUpgradeTo() const {
    return text(QStringLiteral("To connect to this network, you need to upgrade to the premium plan. Please "
                               "proceed with the upgrade promptly."),
                QStringLiteral("toConnectToThisNetworkYouNeedToUpgradeTo"));
}
QString S::totalDevice() const {
    return text(QStringLiteral("Total Device"), QStringLiteral("totalDevice"));
}
QString S::update() const {
    return text(QStringLiteral("Update"), QStringLiteral("update"));
}
QString S::upgradeToThePremium() const {
    return text(QStringLiteral("Upgrade to the premium"), QStringLiteral("upgradeToThePremium"));
}
QString S::upgradeVip() const {
    return text(QStringLiteral("Upgrade VIP"), QStringLiteral("upgradeVip"));
}
QString S::upload() const {
    return text(QStringLiteral("Upload:"), QStringLiteral("upload"));
}
QString S::veskvpnApp() const {
    return text(QStringLiteral("VeskVPN APP"), QStringLiteral("veskvpnApp"));
}
// Another key cut off before the end of its sentence.
QString S::veskvpnWillSelectProtocolThatIsMostAppropriateForYour() const {
    return text(QStringLiteral("VeskVPN will select protocol that is most appropriate for your network"),
                QStringLiteral("veskvpnWillSelectProtocolThatIsMostAppropriateForYour"));
}
QString S::websites() const {
    return text(QStringLiteral("Websites"), QStringLiteral("websites"));
}
QString S::websitesSelected() const {
    return text(QStringLiteral("Websites Selected"), QStringLiteral("websitesSelected"));
}
// Three adjacent literals join into one string, and the escaped \n puts the purchase note on its
// own line after the first sentence.
QString S::yourVipAccountHasExpired() const {
    return text(QStringLiteral("Your VIP account has expired, please renew to continue enjoying the "
                               "wonderful experience. \nIf you just made a purchase, please be patient, your "
                               "membership will be credited within a few minutes."),
                QStringLiteral("yourVipAccountHasExpired"));
}
