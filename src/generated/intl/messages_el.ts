<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Σχετικά με εμάς</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Στοιχεία λογαριασμού</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Ενεργοποιήστε το Premium VIP για καλύτερη εμπειρία υπηρεσίας.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Προσθήκη ιστότοπου</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Για προχωρημένους</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Μόλις ο φίλος σας εγκαταστήσει το VeskVPN και εισαγάγει τον κωδικό πρόσκλησής σας, θα λαμβάνετε μπόνους 20% κάθε φορά που αποκτά συνδρομή! Ισχύει για πάντα</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Όλοι οι ιστότοποι</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>επιλεγμένες εφαρμογές</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον λογαριασμό σας;</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Θέλετε σίγουρα να αποσυνδεθείτε;</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Θέλετε σίγουρα να αφαιρέσετε αυτή τη συσκευή;</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Αυτόματο</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Αυτόματη σύνδεση</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Το αυτόματο πρωτόκολλο επιλέγει συνεχώς την ταχύτερη και πιο σταθερή επιλογή.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Αυτόματη επιλογή</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Επιστροφή στην είσοδο</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Καλύτερο</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Μπόνους που κερδίσατε</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Απευθείας σύνδεση</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Διαίρεση τούνελ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Αλλαγή κωδικού πρόσβασης</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Έλεγχος για ενημερώσεις</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Κλείσιμο</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Επιβεβαίωση κωδικού πρόσβασης</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Συγχαρητήρια, λάβατε σήμερα δωρεάν χρόνο VIP:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Αποτυχία σύνδεσης</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Γίνεται σύνδεση</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Συνέχεια με Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Συνέχεια με Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Αντιγραφή</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Αντιγράφηκε</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Τρέχων διακομιστής:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Τρέχον</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Ημέρα</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Ημέρες</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Διαγραφή λογαριασμού</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Συσκευή</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Διαχείριση συσκευών</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Δεν έχετε λογαριασμό; Εγγραφείτε τώρα.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Λήψη:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Εισαγάγετε κωδικό πρόσβασης</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Εισαγάγετε θύρα proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Κωδικός επαλήθευσης</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Εισαγάγετε ιστότοπο</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Έξοδος</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Αποσύνδεση</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Ειδοποίηση λήξης</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Ημερομηνία λήξης</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Έληξε</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Πρώτες %1 ημέρες δωρεάν · Μετά %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Ξεχάσατε τον κωδικό;</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Δωρεάν</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Δωρεάν λογαριασμός</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>Δωρεάν VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Γενικά</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Αποκτήστε Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Λάβετε υποστήριξη</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Γίνετε Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Εξαμηνιαία</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Πάνω από 3000 διακομιστές υψηλής ταχύτητας σε περισσότερες από 170 τοποθεσίες: απολαύστε γρήγορο και ασφαλές διαδίκτυο οποτεδήποτε, οπουδήποτε</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Αρχική</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Ώρα</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Ώρες</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Παράβλεψη αυτής της έκδοσης</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Μη έγκυρος αριθμός θύρας, ελέγξτε ξανά</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Έχετε ήδη την πιο πρόσφατη έκδοση</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Αφαίρεση</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Μάθετε περισσότερα</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Αυτή η συσκευή</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Τοπικός υπολογιστής</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Κέντρο μηνυμάτων</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Λεπτό</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Λεπτά</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Μηνιαία</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Πολλές συσκευές συνδεδεμένες ταυτόχρονα</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Ο λογαριασμός μου</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Ο κωδικός πρόσκλησής μου:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Ο σύνδεσμος πρόσκλησής μου</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Νέος κωδικός πρόσβασης</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Διαθέσιμη νέα έκδοση</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Χωρίς χρέωση πριν από τη λήξη της δοκιμαστικής περιόδου, ακύρωση ανά πάσα στιγμή</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Δεν υπάρχουν δεδομένα</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Δεν βρέθηκε συσκευή, ανανεώστε και δοκιμάστε ξανά</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Εντάξει</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Παλιός κωδικός πρόσβασης</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Ανοίξτε την</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ή</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Οι άλλες συσκευές συνδέονται στη θύρα proxy αυτής της συσκευής.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Κωδικός πρόσβασης</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Ο κωδικός πρόσβασης και η επιβεβαίωσή του δεν ταιριάζουν</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Ο κωδικός πρόσβασης πρέπει να έχει τουλάχιστον 8 χαρακτήρες</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Η επαναφορά του κωδικού πρόσβασης ολοκληρώθηκε</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Εισαγάγετε τη διεύθυνση email σας</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Συμπληρώστε τα στοιχεία</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Εισαγάγετε</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Έκδοση Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Λογαριασμός Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Πολιτική απορρήτου</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Πρωτόκολλο</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Θύρα proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Είσοδος με κωδικό QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Τριμηνιαία</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Προτείνεται</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Κερδίστε με φίλους</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Ανανέωση</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Ανανέωση συνδρομής</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Ανανέωση</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Επαναφορά
αγορών</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Δρομολόγηση μέσω VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Λίστα κανόνων</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>επιλεγμένοι κανόνες</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Εκκίνηση μαζί με το σύστημα</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>και σαρώστε τον κωδικό QR για είσοδο</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Σάρωση για είσοδο</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Επιλέξτε εφαρμογές και ιστότοπους που θα συνδέονται στο διαδίκτυο χωρίς VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Επιλέξτε εφαρμογές και ιστότοπους που θα περνούν αποκλειστικά μέσω της σύνδεσης VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Επιλέξτε ποιες εφαρμογές θα περνούν μέσω της σύνδεσης VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Αποστολή κωδικού</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ρυθμίσεις</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Κοινοποίηση κωδικού QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Εμφάνιση</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Είσοδος</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Είσοδος / Εγγραφή</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Εγγραφή</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Απλό και γρήγορο, ίσως ασταθές σε ορισμένες συνθήκες δικτύου</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Έναρξη Σύνδεσης</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Εκκίνηση στο παρασκήνιο</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Διακοπή Σύνδεσης</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Υποβολή</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Η υποβολή ολοκληρώθηκε!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Συνδρομή</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Επιτυχείς προσκλήσεις</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Υποστήριξη</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Όροι χρήσης</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Ισορροπία ταχύτητας και σταθερότητας, κατάλληλο για όλα τα δίκτυα</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Ειδοποίηση</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Για να συνδεθείτε σε αυτόν τον διακομιστή, πρέπει να αναβαθμίσετε στο πρόγραμμα Premium. Προχωρήστε στην αναβάθμιση το συντομότερο.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Σύνολο συσκευών</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Ενημέρωση</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Αναβάθμιση σε Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Αναβάθμιση σε VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Αποστολή:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Εφαρμογή VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>Το VeskVPN θα επιλέξει το πρωτόκολλο που ταιριάζει καλύτερα στο δίκτυό σας</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Ιστότοποι</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>επιλεγμένοι ιστότοποι</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Εβδομαδιαία</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Ετήσια</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Ο λογαριασμός VIP σας έληξε. Ανανεώστε τον για να συνεχίσετε να απολαμβάνετε την υπέροχη εμπειρία.
Αν μόλις κάνατε αγορά, κάντε λίγη υπομονή· η συνδρομή σας θα πιστωθεί μέσα σε λίγα λεπτά.</translation>
    </message>
</context>
</TS>
