<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>О нас</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Информация об аккаунте</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Активируйте премиум VIP, чтобы пользоваться сервисом с ещё большим комфортом.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Добавить сайт</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Дополнительно</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Когда ваш друг установит VeskVPN и введёт ваш код приглашения, вы будете получать бонус 20% за каждую его покупку подписки! Действует бессрочно</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Все сайты</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Выбранные приложения</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Вы уверены, что хотите удалить аккаунт?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Вы уверены, что хотите выйти?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Вы уверены, что хотите отключить это устройство?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Автоподключение</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Автоматический протокол постоянно выбирает самый быстрый и стабильный вариант.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Автовыбор</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Вернуться ко входу</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Лучший</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Получено бонусов</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Прямое подключение</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Разделение туннеля</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Сменить пароль</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Проверить обновления</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Подтвердить</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Подтвердите пароль</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Поздравляем! Сегодня вы получили бесплатное время VIP:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Подключение</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Продолжить с Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Продолжить с Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Скопировано</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Текущий сервер:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Текущий</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>дн.</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>дн.</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Устройство</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Управление устройствами</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Ещё нет аккаунта? Зарегистрируйтесь.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Скачивание:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Введите пароль</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Введите порт прокси</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Введите код подтверждения</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Введите адрес сайта</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Выйти из аккаунта</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Уведомление об окончании подписки</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Срок действия</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Истёк</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Первые %1 дн. бесплатно · Затем %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Бесплатно</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Бесплатный аккаунт</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>Бесплатный VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Получить премиум</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Написать в поддержку</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Перейти на премиум</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Полгода</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Более 3000 высокоскоростных серверов в более чем 170 локациях: быстрый и безопасный интернет в любое время и в любом месте</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Главная</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>час</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>ч.</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Пропустить эту версию</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Неверный номер порта, проверьте его</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>У вас уже последняя версия</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Отключить</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Подробнее</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Это устройство</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Этот компьютер</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Центр сообщений</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>минута</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>мин.</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Ежемесячно</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Несколько устройств в сети одновременно</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Мой аккаунт</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Мой код приглашения:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Моя ссылка-приглашение</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Новый пароль</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Оплата не списывается до окончания пробного периода, отменить можно в любой момент</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Нет данных</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Нет устройств, обновите и попробуйте снова</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Старый пароль</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Откройте</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>или</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Другие устройства подключаются к прокси-порту этого устройства.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Пароль и подтверждение пароля не совпадают</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Пароль должен содержать не менее 8 символов</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Пароль успешно восстановлен</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Введите адрес электронной почты</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Заполните все поля</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Введите код</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Премиум</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Премиум-аккаунт</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Протокол</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Порт прокси</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Вход по QR-коду</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Ежеквартально</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Рекомендуется</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Бонусы за друзей</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Обновить</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Продлить</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Продлить</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Восстановить
покупки</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Через VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Список правил</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>выбранных правил</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Запускать при старте системы</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>и отсканируйте QR‑код для входа</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Сканируйте для входа</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Выберите приложения и сайты, которые будут выходить в интернет без VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Выберите приложения и сайты, трафик которых будет идти только через VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Выберите приложения, которые будут работать через VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Отправить код</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Поделиться QR-кодом</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Показать</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Войти</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Вход / Регистрация</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Регистрация</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Простой и быстрый, но в некоторых сетях может работать нестабильно</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Начать подключение</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Запускать в фоновом режиме</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Остановить подключение</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Отправить</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Успешно отправлено!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Подписка</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Приглашено друзей</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Условия использования</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Баланс скорости и стабильности, подходит для любых сетей</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Внимание</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Чтобы подключиться к этому серверу, перейдите на премиум-тариф. Пожалуйста, оформите его как можно скорее.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Всего устройств</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Перейти на премиум</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Перейти на VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Отправка:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Приложение VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN выберет протокол, который лучше всего подходит для вашей сети</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Сайты</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>выбранных сайтов</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Еженедельно</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Ежегодно</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Срок действия вашего VIP-аккаунта истёк. Продлите его, чтобы и дальше пользоваться всеми возможностями сервиса.
Если вы только что оформили покупку, подождите немного: подписка будет зачислена в течение нескольких минут.</translation>
    </message>
</context>
</TS>
