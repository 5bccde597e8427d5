<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Über uns</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Kontoinformationen</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Aktivieren Sie Premium VIP für ein besseres Serviceerlebnis.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Webseite hinzufügen</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Erweitert</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Sobald Ihr Freund VeskVPN installiert und Ihren Einladungscode eingegeben hat, erhalten Sie bei jeder Mitgliedschaft, die er abschließt, einen Bonus von 20 %! Für immer gültig</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Alle Webseiten</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Apps ausgewählt</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Möchten Sie Ihr Konto wirklich löschen?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Möchten Sie sich wirklich abmelden?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Möchten Sie dieses Gerät wirklich entfernen?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatisch</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Das automatische Protokoll wählt fortlaufend die schnellste und stabilste Option.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Automatische Auswahl</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Zurück zur Anmeldung</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Beste Wahl</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Erhaltener Bonus</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Direktverbindung</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Aufteilen der Tunnelverbindung</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Passwort bestätigen</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Herzlichen Glückwunsch, Sie haben heute kostenlose VIP-Zeit erhalten:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Wird verbunden</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Weiter mit Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Weiter mit Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Erfolgreich kopiert</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Aktueller Server:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Aktuell</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Konto löschen</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Geräte verwalten</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Noch kein Konto? Jetzt registrieren.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Proxy-Port eingeben</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Bestätigungscode eingeben</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Webseite eingeben</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Abmelden</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Hinweis zum Ablauf</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Ablaufdatum</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Abgelaufen</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Die ersten %1 Tage kostenlos · Dann %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Kostenlos</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Kostenloses Konto</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>Gratis-VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Premium holen</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Hilfe erhalten</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Zu Premium wechseln</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Halbjährlich</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Über 3000 Hochgeschwindigkeitsserver an mehr als 170 Standorten: Genießen Sie jederzeit und überall schnelles und sicheres Internet</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Startseite</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Stunde</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Diese Version ignorieren</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Ungültige Portnummer, bitte überprüfen</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Sie verwenden bereits die neueste Version</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Entfernen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Dieses Gerät</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Lokaler Rechner</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Nachrichtencenter</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Monatlich</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Mehrere Geräte gleichzeitig online</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Mein Konto</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Mein Einladungscode:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Mein Einladungslink</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Keine Kosten vor Ablauf des Testzeitraums, jederzeit kündbar</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Keine Daten</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Kein Gerät gefunden, bitte aktualisieren und erneut versuchen</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Altes Passwort</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Öffnen Sie die</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>oder</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Andere Geräte verbinden sich mit dem Proxy-Port dieses Geräts.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Passwort und Bestätigung stimmen nicht überein</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Das Passwort muss mindestens 8 Zeichen lang sein</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Passwort erfolgreich zurückgesetzt</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Bitte geben Sie Ihre E-Mail-Adresse ein</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Bitte füllen Sie die Angaben aus</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Bitte eingeben</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Premium-Konto</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Proxy-Port</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Anmeldung per QR-Code</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Vierteljährlich</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Empfohlen</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Freunde werben</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Verlängern</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Verlängern</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Kauf
wiederherstellen</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Über VPN leiten</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Regelliste</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Regeln ausgewählt</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Beim Systemstart ausführen</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>und scannen Sie den QR‑Code, um sich anzumelden</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Zum Anmelden scannen</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Wählen Sie Apps und Webseiten, die sich ohne VPN mit dem Internet verbinden</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Wählen Sie Apps und Webseiten, die ausschließlich über die VPN-Verbindung laufen</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Wählen Sie, welche Apps über die VPN-Verbindung laufen</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Code senden</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>QR-Code teilen</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Anmelden</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Anmelden / Registrieren</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Registrieren</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Einfach und schnell, unter bestimmten Netzwerkbedingungen möglicherweise instabil</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Verbindung starten</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Im Hintergrund starten</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Verbindung trennen</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Absenden</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Erfolgreich gesendet!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Geworbene Freunde</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Ausgewogen zwischen Geschwindigkeit und Stabilität, für alle Netzwerke geeignet</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Hinweis</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Um sich mit diesem Server zu verbinden, benötigen Sie den Premium-Tarif. Bitte führen Sie das Upgrade zeitnah durch.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Geräte insgesamt</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Auf Premium upgraden</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Auf VIP upgraden</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>VeskVPN-App</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN wählt das Protokoll, das am besten zu Ihrem Netzwerk passt</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Webseiten</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Webseiten ausgewählt</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Wöchentlich</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Jährlich</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Ihr VIP-Konto ist abgelaufen. Bitte verlängern Sie es, um das großartige Erlebnis weiterhin zu genießen.
Falls Sie gerade einen Kauf getätigt haben, haben Sie bitte etwas Geduld: Ihre Mitgliedschaft wird innerhalb weniger Minuten gutgeschrieben.</translation>
    </message>
</context>
</TS>
