<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Chi siamo</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Informazioni account</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Attiva Premium VIP per goderti un servizio migliore.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Aggiungi sito web</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Avanzate</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Dopo che il tuo amico avrà installato VeskVPN e inserito il tuo codice invito, riceverai un bonus del 20% ogni volta che acquista un abbonamento! Valido per sempre</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Tutti i siti web</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>App selezionate</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Vuoi davvero eliminare il tuo account?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Vuoi davvero uscire dall’account?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Vuoi davvero rimuovere questo dispositivo?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automatico</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Connessione automatica</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Il protocollo automatico sceglie costantemente l’opzione più veloce e stabile.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Selezione automatica</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Torna all’accesso</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Migliore</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bonus ottenuto</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Connessione diretta</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Split Tunneling</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Cambia password</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Controlla aggiornamenti</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Conferma password</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Congratulazioni, oggi hai ricevuto tempo VIP gratuito:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Connessione in corso</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Continua con Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continua con Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Copiato correttamente</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Server attuale:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Attuale</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>giorno</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>giorni</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Elimina account</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Gestisci dispositivi</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Non hai ancora un account? Registrati ora.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Inserisci la password</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Inserisci la porta proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Inserisci il codice di verifica</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Inserisci un sito web</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Esci dall’account</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Avviso di scadenza</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Scadenza</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Scaduto</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Primi %1 giorni gratis · Poi %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Account gratuito</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP gratuito</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Ottieni Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Ottieni assistenza</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Passa a Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Semestrale</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Oltre 3000 server ad alta velocità in più di 170 località: goditi un internet veloce e sicuro sempre e ovunque</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>ora</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>ore</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Ignora questa versione</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Numero di porta non valido, controlla</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Hai già la versione più recente</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Rimuovi</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Scopri di più</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Questo dispositivo</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Computer locale</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Centro messaggi</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>minuti</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Mensile</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Più dispositivi online contemporaneamente</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Il mio account</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Il mio codice di invito:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Il mio link di invito</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Nuova password</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Nessun addebito prima della fine del periodo di prova, disdici quando vuoi</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Nessun dato</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Nessun dispositivo, aggiorna e riprova</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Vecchia password</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Apri la</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>oppure</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Gli altri dispositivi si connettono alla porta proxy di questo dispositivo.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>La password e la conferma non corrispondono</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>La password deve contenere almeno 8 caratteri</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Password reimpostata correttamente</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Inserisci il tuo indirizzo email</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Compila le informazioni richieste</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Inserisci</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Account Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocollo</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Porta proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Accesso con codice QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Trimestrale</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Consigliato</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Invita e guadagna</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Rinnova</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Rinnova</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Ripristina
acquisto</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Instrada tramite VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Elenco regole</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Regole selezionate</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Esegui all’avvio del sistema</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>e scansiona il codice QR per accedere</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Scansiona per accedere</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Seleziona le app e i siti che si connetteranno a internet senza VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Seleziona le app e i siti che passeranno esclusivamente attraverso la connessione VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Scegli quali app passeranno attraverso la connessione VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Invia codice</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Condividi codice QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Mostra</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Accedi</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Accedi / Registrati</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Registrati</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Semplice e veloce, ma potrebbe essere instabile in alcune condizioni di rete</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Avvia Connessione</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Avvia in background</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Interrompi Connessione</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Invia</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Inviato correttamente!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Abbonamento</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Inviti riusciti</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Assistenza</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Termini di servizio</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Equilibrio tra velocità e stabilità, adatto a tutte le reti</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Avviso</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Per connetterti a questo server devi passare al piano Premium. Effettua l’upgrade al più presto.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Dispositivi totali</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Passa al piano Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Passa a VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>App VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN selezionerà il protocollo più adatto alla tua rete</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Siti web</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Siti web selezionati</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Settimanale</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Annuale</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Il tuo account VIP è scaduto: rinnovalo per continuare a goderti un’esperienza straordinaria.
Se hai appena effettuato un acquisto, attendi con pazienza: il tuo abbonamento verrà accreditato entro pochi minuti.</translation>
    </message>
</context>
</TS>
