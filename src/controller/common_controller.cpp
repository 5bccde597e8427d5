/*
 * Holds the settings page's state: the language, the current page and tab, and the auto-connect,
 * launch-at-login and background switches. Each setter writes its value to AppData, saves it and
 * calls update() so views rebuild; setLocale also loads the matching texts and emits the language
 * signals. A first run can take its language from a hand-over file, which is then marked so it is
 * read only once.
 */
#include "controller/common_controller.h"

#include "common/const.h"
#include "common/global_data.h"
#include "generated/l10n/l10n.h"
#include "platform/launch_at_login.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QTimer>

#include <stdexcept>

CommonController::CommonController(LaunchAtLogin& launchAtLogin, QObject* parent)
    : BaseController(parent)
    , m_launchAtLogin(launchAtLogin)
    , m_languageList({{"English", "English", "en"},
                      {"Spanish", "Español", "es"},
                      {"French", "Français", "fr"},
                      {"German", "Deutsch", "de"},
                      {"Italian", "Italiano", "it"},
                      {"Japanese", "日本語", "ja"},
                      {"Korean", "한국어", "ko"},
                      {"Portuguese", "Português", "pt"},
                      {"Russian", "Русский", "ru"},
                      {"Arabic", "العربية", "ar"},
                      {"Dutch", "Nederlands", "af"},
                      {"Greek", "Ελληνικά", "el"},
                      {"Hindi", "हिन्दी", "hi"},
                      {"Indonesian", "Bahasa Indonesia", "id"},
                      {"Persian", "فارسی", "fa"},
                      {"Malaysia", "Bahasa Malaysia", "ms"}})
    , m_autoConnect(GlobalData::appData().autoConnect)
    , m_startUp(GlobalData::appData().startUp)
    , m_background(GlobalData::appData().background) {
    // The hand-over file is read only when a locale is already stored in the record.
    if (!GlobalData::appData().currentLocale.isEmpty())
        initLocale();
}

const QList<QString>& CommonController::pages() {
    static const QList<QString> keys = {"home", "setting", "account", "share", "login", "msg"};
    return keys;
}

QString CommonController::canonicalLanguage(const QString& code) {
    // Example: "EN" is lowercased to "en" before the lookup.
    return Locale(code.toLower()).languageCode(); // retired codes replaced; "tl" is current and stays
}

void CommonController::initLocale() {
    setLocale(GlobalData::appData().currentLocale);
    readInitLang(); // completes at once; its rewrite is not waited for
}

void CommonController::readInitLang() {
    try {
        QFile file(Paths::handOverFile());
        if (!file.open(QIODevice::ReadOnly))
            throw std::runtime_error("Cannot open file, path = '" + file.fileName().toStdString() + "' (" +
                                     file.errorString().toStdString() + ")");
        const QByteArray bytes = file.readAll();
        auto decode = QStringDecoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decode(bytes);
        if (decode.hasError())
            throw std::runtime_error("FormatException: Unexpected extension byte");
        // Any "false" in the text, such as the "Init=false" line appended below, means the file
        // was already handled, so it is skipped.
        if (text.contains(QLatin1String("false")))
            return;
        for (const Language& row : m_languageList) {
            // The first row whose value appears in the text wins, so the list's order decides
            // between matches; an empty type falls back to "en".
            if (text.contains(row.value)) {
                setLocale(row.type.isEmpty() ? QStringLiteral("en") : row.type);
                break;
            }
        }
        const QString path = file.fileName();
        const QString marked = text + QStringLiteral("\nInit=false\n");
        // The marked text is written in a later loop turn through QSaveFile, and a failed write is
        // not reported.
        QTimer::singleShot(0, [path, marked] {
            QSaveFile out(path);
            if (out.open(QIODevice::WriteOnly)) {
                out.write(marked.toUtf8());
                out.commit();
            }
        });
    } catch (const std::exception& e) {
        // Any failure, including a missing file or bad UTF-8, is logged and otherwise ignored.
        qInfo().noquote() << "Error reading INI file: " + QString::fromUtf8(e.what());
    }
}

void CommonController::setLocale(const QString& languageCode) {
    m_locale = canonicalLanguage(languageCode);
    GlobalData::appData().currentLocale = m_locale;
    GlobalData::saveAppData();
    // The language is kept as chosen (also one outside the sixteen); the texts and dates are those
    // of the supported locale that it resolves to, loaded through the delegate.
    const AppLocalizationDelegate delegate;
    // resolve maps the kept code to a locale; when that locale is not supported, nothing is
    // loaded.
    const Locale resolved = AppLocalizationDelegate::resolve(Locale(m_locale));
    if (delegate.isSupported(resolved))
        delegate.load(resolved);
    // The line sections carry area names in the language they were grouped in.
    Q_EMIT languageLoaded();
    Q_EMIT localeChanged(m_locale);
    update();
}

std::optional<double> CommonController::getTabIndex(const QString& key) {
    if (key == QLatin1String("home")) {
        // Opening the home or account tab emits its signal even when the caller only asks for the
        // index.
        Q_EMIT homeOpening();
        return 0;
    }
    if (key == QLatin1String("account") || key == QLatin1String("login") || key == QLatin1String("share")) {
        Q_EMIT accountOpening();
        return key == QLatin1String("share") ? 2 : 1;
    }
    if (key == QLatin1String("msg"))
        return 3;
    if (key == QLatin1String("setting"))
        return 4;
    return std::nullopt;
}

void CommonController::toPage(const QString& key) {
    // Tab and page indexes differ: "login" gives tab 1 but page 4, its place in pages().
    const auto index = getTabIndex(key);
    // An unknown key throws before any state changes.
    if (!index)
        throw std::invalid_argument("unknown page key " + key.toStdString());
    setItemIndex(*index);
    m_currentPage = static_cast<int>(pages().indexOf(key));
    Q_EMIT pageChanged(m_currentPage);
}

void CommonController::resetToHome() {
    // Unlike toPage("home"), this emits no homeOpening.
    m_currentPage = 0;
    setItemIndex(0);
    Q_EMIT pageChanged(m_currentPage);
}

void CommonController::setItemIndex(double index) {
    m_itemIndex = index;
    update();
}

void CommonController::setAutoConnect(bool value) {
    m_autoConnect = value;
    GlobalData::appData().autoConnect = value;
    GlobalData::saveAppData();
    update();
}

void CommonController::setStartUp(bool value) {
    m_startUp = value;
    GlobalData::appData().startUp = value;
    GlobalData::saveAppData();
    update();
    // The value is recorded and saved before the launch entry changes, whatever that call's
    // outcome.
    if (value)
        m_launchAtLogin.enable();
    else
        m_launchAtLogin.disable();
}

void CommonController::setBackground(bool value) {
    m_background = value;
    GlobalData::appData().background = value;
    GlobalData::saveAppData();
    update();
}
