<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>À propos</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Informations du compte</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Activez Premium VIP pour profiter d’un meilleur service.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Ajouter un site web</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Une fois que votre ami a installé VeskVPN et saisi votre code d’invitation, vous recevez un bonus de 20 % chaque fois qu’il souscrit un abonnement ! Valable à vie</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Tous les sites web</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Applications sélectionnées</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Voulez-vous vraiment supprimer votre compte ?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Voulez-vous vraiment vous déconnecter ?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Voulez-vous vraiment expulser cet appareil ?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Connexion automatique</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Le protocole automatique choisit en permanence l’option la plus rapide et la plus stable.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Sélection automatique</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Retour à l’identification</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Meilleur</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bonus obtenu</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Connexion directe</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Fractionnement du tunnel</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Modifier le mot de passe</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Confirmer le mot de passe</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Félicitations, vous avez reçu du temps VIP gratuit aujourd’hui :</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Connexion en cours</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Continuer avec Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continuer avec Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Copié avec succès</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Serveur actuel :</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Actuel</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Gérer les appareils</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Pas encore de compte ? Inscrivez-vous maintenant.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Téléchargement :</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Saisissez le mot de passe</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Saisissez le port du proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Code de vérification</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Saisissez un site web</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Se déconnecter</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Avis d’expiration</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Date d’expiration</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>%1 premiers jours gratuits · Puis %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Compte gratuit</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP gratuit</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Obtenir Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Obtenir de l’aide</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Passer à Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Semestriel</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Plus de 3000 serveurs haut débit dans plus de 170 emplacements : profitez d’un Internet rapide et sécurisé partout, à tout moment</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Heure</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Heures</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Ignorer cette version</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Numéro de port invalide, veuillez vérifier</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Vous disposez déjà de la dernière version</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Retirer</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>En savoir plus</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Cet appareil</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Machine locale</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Centre de messages</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Plusieurs appareils connectés simultanément</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Mon compte</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Mon code d’invitation :</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Mon lien d’invitation</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Aucun prélèvement avant la fin de la période d’essai, résiliable à tout moment</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Aucune donnée</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Aucun appareil, veuillez actualiser et réessayer</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Ancien mot de passe</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Ouvrez votre</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Les autres appareils se connectent au port proxy de cet appareil.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Le mot de passe et sa confirmation ne correspondent pas</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Le mot de passe doit contenir au moins 8 caractères</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Mot de passe réinitialisé avec succès</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Veuillez saisir votre adresse e-mail</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Veuillez remplir les informations</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Veuillez saisir</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Compte Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Port du proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Connexion par code QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Parrainez et gagnez</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Renouveler</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Renouveler</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Restaurer
l’achat</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Router via le VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Liste des règles</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Règles sélectionnées</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Lancer au démarrage du système</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>et scannez le code QR pour vous connecter</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Scanner pour se connecter</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Sélectionnez les applications et les sites qui se connecteront à Internet sans VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Sélectionnez les applications et les sites qui passeront exclusivement par la connexion VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Choisissez les applications qui passeront par la connexion VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Envoyer le code</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Partager le code QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Se connecter</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Se connecter / S’inscrire</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>S’inscrire</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Simple et rapide, mais parfois instable sur certains réseaux</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Démarrer la connexion</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Démarrer en arrière-plan</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Arrêter la connexion</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Valider</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Envoyé avec succès !</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Abonnement</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Parrainages réussis</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Conditions d’utilisation</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>L’équilibre entre vitesse et stabilité, adapté à tous les réseaux</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Attention</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Pour vous connecter à ce serveur, vous devez passer à l’offre Premium. Veuillez effectuer la mise à niveau dès maintenant.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Nombre d’appareils</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Passer à l’offre Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Passer au VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Envoi :</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Application VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN sélectionnera le protocole le plus adapté à votre réseau</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Sites web</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Sites web sélectionnés</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Votre compte VIP a expiré. Renouvelez-le pour continuer à profiter d’une expérience exceptionnelle.
Si vous venez d’effectuer un achat, merci de patienter : votre abonnement sera crédité d’ici quelques minutes.</translation>
    </message>
</context>
</TS>
