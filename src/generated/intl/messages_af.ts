<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="af">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Over ons</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Accountgegevens</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Activeer Premium VIP voor een betere service-ervaring.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Website toevoegen</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Geavanceerd</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Zodra je vriend VeskVPN heeft geïnstalleerd en jouw uitnodigingscode heeft ingevoerd, ontvang je elke keer dat je vriend een lidmaatschap neemt 20% bonus! Altijd geldig</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Alle websites</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>apps geselecteerd</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Weet je zeker dat je je account wilt verwijderen?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Weet je zeker dat je wilt uitloggen?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Weet je zeker dat je dit apparaat wilt verwijderen?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Automatisch verbinden</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Het automatische protocol kiest steeds de snelste en stabielste optie.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Automatische Selectie</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Terug naar inloggen</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Verdiende bonus</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Directe verbinding</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Gesplitste tunneling</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Wachtwoord wijzigen</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Controleren op updates</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Wachtwoord bevestigen</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Gefeliciteerd, je hebt vandaag gratis VIP-tijd ontvangen:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Verbinding mislukt</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Bezig met verbinden</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Doorgaan met Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Doorgaan met Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Gekopieerd</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Huidige server:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Huidig</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Dag</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Account verwijderen</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Apparaat</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Apparaatbeheer</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Nog geen account? Registreer je nu.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Downloaden:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Voer je wachtwoord in</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Voer de proxypoort in</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Voer de verificatiecode in</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Voer een website in</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Afsluiten</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Uitloggen</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Lidmaatschap verlopen</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Vervaldatum</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Verlopen</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Eerste %1 dagen gratis · Daarna %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Wachtwoord vergeten</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Gratis account</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>Gratis VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Algemeen</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Premium aanschaffen</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Hulp vragen</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Ga voor Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Halfjaarlijks</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Meer dan 3000 snelle servers op meer dan 170 locaties: geniet altijd en overal van snel en veilig internet</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Uur</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Uur</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Deze versie overslaan</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Ongeldig poortnummer, controleer dit</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Je hebt al de nieuwste versie</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Verwijderen</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Taal</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Meer informatie</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Dit apparaat</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Lokale computer</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Berichtencentrum</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Minuut</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Maandelijks</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Meerdere apparaten tegelijk online</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Mijn account</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Mijn uitnodigingscode:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Mijn uitnodigingslink</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Nieuw wachtwoord</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Geen kosten tijdens de proefperiode, altijd opzegbaar</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Geen gegevens</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Geen apparaat gevonden, vernieuw en probeer het opnieuw</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Oud wachtwoord</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open de</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>of</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Andere apparaten maken verbinding met de proxypoort van dit apparaat.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Wachtwoord</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Wachtwoord en bevestiging komen niet overeen</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Het wachtwoord moet minstens 8 tekens bevatten</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Wachtwoord hersteld</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Voer je e-mailadres in</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Vul de gegevens in</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Invoeren</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Premium Account</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Privacybeleid</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Proxypoort</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Inloggen met QR-code</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Per kwartaal</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Aanbevolen</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Nodig uit &amp; verdien</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Vernieuwen</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Verlengen</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Verlengen</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Aankoop
herstellen</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Route via VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Regellijst</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>regels geselecteerd</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Starten bij opstarten van het systeem</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>en scan de QR-code om in te loggen</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Scan om in te loggen</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Kies apps en sites die zonder VPN verbinding maken met internet</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Kies apps en sites die uitsluitend via de VPN-verbinding gaan</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Kies welke apps via de VPN-verbinding gaan</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Code verzenden</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Instellingen</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>QR-code delen</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Weergeven</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Inloggen</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Inloggen / Registreren</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Registreren</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Eenvoudig en snel, maar soms instabiel bij bepaalde netwerkomstandigheden</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Start Verbinding</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Op de achtergrond starten</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Stop Verbinding</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Verzenden</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Verzonden!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Geslaagde uitnodigingen</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Ondersteuning</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Servicevoorwaarden</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>De balans tussen snelheid en stabiliteit, geschikt voor alle netwerken</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Om met deze server te verbinden, moet je upgraden naar het Premium-abonnement. Voer de upgrade zo snel mogelijk uit.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Totaal aantal apparaten</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Upgraden naar Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Upgraden naar VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Uploaden:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>VeskVPN APP</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN kiest het protocol dat het best bij je netwerk past</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>websites geselecteerd</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Wekelijks</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Jaarlijks</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Je VIP-account is verlopen. Verleng het om te blijven genieten van de geweldige ervaring.
Heb je net een aankoop gedaan? Even geduld: je lidmaatschap wordt binnen enkele minuten bijgeschreven.</translation>
    </message>
</context>
</TS>
