/*
 * Builds the catalog of one language from a compiled id-based translation file. Each fixed key is
 * read into a map of Message values, and Message substitutes positional arguments. The key list is
 * the one source for which keys exist. fromCompiledCatalog reads exactly those keys and gives only
 * kTwoArgumentKey an arity of two, so every other entry is returned as stored text.
 */
#include "generated/intl/messages_catalog.h"

#include <QTranslator>

Q_LOGGING_CATEGORY(lcL10n, "vesk.l10n")

namespace Intl {
namespace {
// More entries than kMessageKeyCount do not compile.
constexpr std::array<QStringView, kMessageKeyCount> kMessageKeys{
    u"aboutUs",
    u"accountInformation",
    u"activatePremiumVipToEnjoyABetterServiceExperience",
    u"addWebsite",
    u"advanced",
    u"afterYourFriend",
    u"allWebsites",
    u"appsSelected",
    u"areYouSureYouWantToDeleteYourAccount",
    u"areYouSureYouWantToExitOut",
    u"areYouSureYouWantToKickOutThisDevice",
    u"auto",
    u"autoConnect",
    u"autoProtocolContinuouslyChoosesTheFastestAndMostStableOption",
    u"autoSelect",
    u"backToLogin",
    u"best",
    u"bonusObtained",
    u"bypassVpn",
    u"bypasser",
    u"cancel",
    u"changePassword",
    u"checkUpdate",
    u"close",
    u"confirm",
    u"confirmPassword",
    u"congratulationsYouHaveReceivedFreeVipTimeToday",
    u"connectFail",
    u"connecting",
    u"continueWithApple",
    u"continueWithGoogle",
    u"copy",
    u"copySuccessful",
    u"currentServer",
    u"currents",
    u"day",
    u"days",
    u"deleteAccount",
    u"device",
    u"deviceManage",
    u"dontHaveAnAccountYetRegisterNow",
    u"download",
    u"email",
    u"enterPassword",
    u"enterProxyPort",
    u"enterVerificationCode",
    u"enterWebsite",
    u"exit",
    u"exitLogin",
    u"expirationNotification",
    u"expireTime",
    u"expired",
    u"first0DaysFreeThen1",
    u"forgotPassword",
    u"free",
    u"freeAccount",
    u"freeVip",
    u"general",
    u"getPremium",
    u"getSupport",
    u"goPremium",
    u"halfyearprice",
    u"hiighSpeedServiceIn170LocationEnjoyHighSpeed",
    u"home",
    u"hour",
    u"hours",
    u"ignoreThisVersion",
    u"invalidPortNumberpleaseCheck",
    u"itIsAlreadyTheLatestVersion",
    u"kickOut",
    u"language",
    u"learnMore",
    u"localDevice",
    u"localMachine",
    u"messageCenter",
    u"minute",
    u"minutes",
    u"monthprice",
    u"multipleDeviceOnlineSimultaneously",
    u"myAccount",
    u"myInvitationCode",
    u"myInvitationLink",
    u"newPassword",
    u"newVersionAvailable",
    u"noChargeBeforeTheTrialPeriodExpiresCancelAnytime",
    u"noData",
    u"noDevicePleaseRefreshAndTryAgain",
    u"ok",
    u"oldPassword",
    u"open",
    u"or",
    u"otherDevicesConnectToTheCurrentDevicesProxyPort",
    u"password",
    u"passwordAndConfirmationPasswordDoNotMatch",
    u"passwordMustBeAtLeast8Characters",
    u"passwordRecoverySuccessful",
    u"pleaseEnterYourEmailAddress",
    u"pleaseFillInTheInformation",
    u"pleaseInput",
    u"premium",
    u"premiumAccount",
    u"privacyPolicy",
    u"protocol",
    u"proxyPort",
    u"qrCodeLogin",
    u"quarterprice",
    u"recommended",
    u"referFriendsEarn",
    u"refresh",
    u"renew",
    u"renewal",
    u"restorenpurchase",
    u"routeViaVpn",
    u"ruleList",
    u"rulesSelected",
    u"runOnSystemStartup",
    u"scanQrCodeToLogIn",
    u"scanToLogIn",
    u"selectAppsAndSiteThatWillConnectToTheInternet",
    u"selectAppsAndSiteThatWillExclusivelyGoThroughThe",
    u"selectWhichAppsWillGoThroughTheVpnConnection",
    u"sendCode",
    u"settings",
    u"shareQrcode",
    u"show",
    u"signIn",
    u"signInSignUp",
    u"signUp",
    u"simpleAndFastmaybeUnstableUnderCertainNetworkConditions",
    u"startConnect",
    u"startInBackground",
    u"stopConnect",
    u"submit",
    u"submitSuccessful",
    u"subscription",
    u"successfullyReferred",
    u"support",
    u"termsOfService",
    u"theBalanceOfSpeedAndStabilityuniversalForAllNetworks",
    u"tips",
    u"toConnectToThisNetworkYouNeedToUpgradeTo",
    u"totalDevice",
    u"update",
    u"upgradeToThePremium",
    u"upgradeVip",
    u"upload",
    u"veskvpnApp",
    u"veskvpnWillSelectProtocolThatIsMostAppropriateForYour",
    u"websites",
    u"websitesSelected",
    u"weekprice",
    u"yearprice",
    u"yourVipAccountHasExpired",
};

// The one message with arguments: the number of free days, then the price.
constexpr QStringView kTwoArgumentKey = u"first0DaysFreeThen1";
} // namespace

const std::array<QStringView, kMessageKeyCount>& messageKeys() {
    return kMessageKeys;
}

Message::Message(QString text, int arity)
    : m_text(std::move(text))
    , m_arity(arity) {}

// With text "%1 days, then %2" and args ["7", "x"] the result is "7 days, then x".
QString Message::operator()(const QStringList& args) const {
    if (m_arity == 0)
        return m_text;
    // One pass, so that an argument that itself contains "%2" is inserted as it is.
    QString out;
    // The 16 extra characters are only a growth estimate for the inserted arguments.
    out.reserve(m_text.size() + 16);
    for (qsizetype i = 0; i < m_text.size(); ++i) {
        const QChar c = m_text.at(i);
        // Only one digit is read, so "%10" becomes the first argument followed by "0". A
        // placeholder above the arity or past the argument count stays literal, as does a '%' at
        // the end of the text.
        if (c == QLatin1Char('%') && i + 1 < m_text.size()) {
            const int n = m_text.at(i + 1).digitValue();
            if (n >= 1 && n <= m_arity && n <= args.size()) {
                out += args.at(n - 1);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

MessageLookup::MessageLookup(QString localeName, Messages messages)
    : m_localeName(std::move(localeName))
    , m_messages(std::move(messages)) {}

std::unique_ptr<MessageLookup> MessageLookup::fromCompiledCatalog(const QString& localeName,
                                                                  const QString& qmPath) {
    QTranslator translator;
    // The translator is local. Each text is copied out into the map before it goes away.
    if (!translator.load(qmPath)) {
        qCWarning(lcL10n).noquote() << "cannot load the catalog" << qmPath;
        return nullptr;
    }
    Messages messages;
    for (const QStringView key : kMessageKeys) {
        const QByteArray id = key.toLatin1();
        // Each key is looked up without a context, the key itself serving as the message id.
        QString text = translator.translate(nullptr, id.constData());
        // An empty result means the file lacks the key. Leaving it out of the map makes lookups
        // answer English.
        if (text.isEmpty()) {
            qCWarning(lcL10n).noquote() << "catalog" << localeName << "lacks" << key;
            continue;
        }
        messages.emplace(key.toString(), Message(std::move(text), key == kTwoArgumentKey ? 2 : 0));
    }
    qCDebug(lcL10n).noquote() << "catalog" << localeName << "built with" << messages.size() << "messages";
    return std::make_unique<MessageLookup>(localeName, std::move(messages));
}
} // namespace Intl
