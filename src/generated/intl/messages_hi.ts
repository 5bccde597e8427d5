<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>हमारे बारे में</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>खाते की जानकारी</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>बेहतर सेवा अनुभव के लिए प्रीमियम VIP सक्रिय करें।</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>वेबसाइट जोड़ें</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>उन्नत</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>जब आपका मित्र VeskVPN इंस्टॉल करके आपका आमंत्रण कोड दर्ज करेगा, तो हर बार उसके सदस्यता लेने पर आपको 20% बोनस मिलेगा! हमेशा के लिए मान्य</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>सभी वेबसाइटें</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>ऐप चुने गए</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>क्या आप वाकई अपना खाता हटाना चाहते हैं?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>क्या आप वाकई लॉग आउट करना चाहते हैं?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>क्या आप वाकई इस डिवाइस को हटाना चाहते हैं?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>स्वचालित</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>स्वतः कनेक्ट करें</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>स्वचालित प्रोटोकॉल लगातार सबसे तेज़ और सबसे स्थिर विकल्प चुनता है।</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>स्वतः चयन</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>लॉग इन पर वापस जाएँ</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>सर्वश्रेष्ठ</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>प्राप्त बोनस</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>सीधा कनेक्शन</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>स्प्लिट टनलिंग</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>पासवर्ड बदलें</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>अपडेट जाँचें</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>बंद करें</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>पुष्टि करें</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>पासवर्ड की पुष्टि करें</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>बधाई हो, आज आपको मुफ़्त VIP समय मिला है:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>कनेक्शन विफल</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>कनेक्ट हो रहा है</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Apple के साथ जारी रखें</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Google के साथ जारी रखें</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>कॉपी करें</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>कॉपी हो गया</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>वर्तमान सर्वर:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>वर्तमान</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>दिन</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>दिन</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>डिवाइस</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>डिवाइस प्रबंधन</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>अभी तक खाता नहीं है? अभी रजिस्टर करें।</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>डाउनलोड:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ईमेल</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>पासवर्ड दर्ज करें</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट दर्ज करें</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>सत्यापन कोड दर्ज करें</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>वेबसाइट दर्ज करें</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>लॉग आउट</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>समाप्ति की सूचना</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>समाप्ति तिथि</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>समाप्त हो गया</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>पहले %1 दिन मुफ़्त · उसके बाद %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>पासवर्ड भूल गए</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>मुफ़्त</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>मुफ़्त खाता</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>मुफ़्त VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>सामान्य</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>प्रीमियम पाएँ</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>सहायता पाएँ</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>प्रीमियम लें</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>अर्धवार्षिक</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>170+ स्थानों पर 3000+ हाई-स्पीड सर्वर, कभी भी, कहीं भी तेज़ और सुरक्षित इंटरनेट का आनंद लें</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>होम</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>घंटा</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>घंटे</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>इस संस्करण को अनदेखा करें</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>अमान्य पोर्ट नंबर, कृपया जाँचें</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>यह पहले से ही नवीनतम संस्करण है</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>हटाएँ</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>भाषा</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>और जानें</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>यह डिवाइस</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>स्थानीय कंप्यूटर</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>संदेश केंद्र</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>मिनट</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>मिनट</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>मासिक</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>एक साथ कई डिवाइस ऑनलाइन</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>मेरा खाता</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>मेरा आमंत्रण कोड:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>मेरा आमंत्रण लिंक</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>नया पासवर्ड</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>नया संस्करण उपलब्ध है</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>परीक्षण अवधि समाप्त होने से पहले कोई शुल्क नहीं, कभी भी रद्द करें</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>कोई डेटा नहीं</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>कोई डिवाइस नहीं मिला, कृपया रीफ़्रेश करके फिर से प्रयास करें</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>ठीक है</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>पुराना पासवर्ड</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>अपने फ़ोन पर</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>या</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>अन्य डिवाइस इस डिवाइस के प्रॉक्सी पोर्ट से कनेक्ट होते हैं।</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>पासवर्ड</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>पासवर्ड और पुष्टि पासवर्ड मेल नहीं खाते</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>पासवर्ड कम से कम 8 अक्षरों का होना चाहिए</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>पासवर्ड सफलतापूर्वक रीसेट हो गया</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>कृपया अपना ईमेल पता दर्ज करें</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>कृपया जानकारी भरें</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>कृपया दर्ज करें</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>प्रीमियम</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>प्रीमियम खाता</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>गोपनीयता नीति</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>प्रोटोकॉल</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>प्रॉक्सी पोर्ट</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>QR कोड से लॉग इन</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>त्रैमासिक</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>अनुशंसित</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>आमंत्रित करें और कमाएँ</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>रीफ़्रेश करें</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>नवीनीकरण करें</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>नवीनीकरण</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>खरीदारी
पुनर्स्थापित करें</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>VPN से रूट करें</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>नियम सूची</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>नियम चुने गए</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>सिस्टम शुरू होने पर चलाएँ</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>खोलें और लॉग इन करने के लिए QR कोड स्कैन करें</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>लॉग इन करने के लिए स्कैन करें</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>वे ऐप और साइटें चुनें जो बिना VPN के इंटरनेट से कनेक्ट होंगी</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>वे ऐप और साइटें चुनें जो केवल VPN कनेक्शन से होकर जाएँगी</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>चुनें कि कौन-से ऐप VPN कनेक्शन से होकर जाएँगे</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>कोड भेजें</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>QR कोड साझा करें</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>दिखाएँ</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>साइन इन करें</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>साइन इन / साइन अप</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>साइन अप करें</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>सरल और तेज़, कुछ नेटवर्क स्थितियों में अस्थिर हो सकता है</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>कनेक्शन शुरू करें</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>पृष्ठभूमि में शुरू करें</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>कनेक्शन बंद करें</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>सबमिट करें</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>सफलतापूर्वक सबमिट हो गया!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>सदस्यता</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>सफल रेफ़रल</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>सहायता</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>सेवा की शर्तें</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>गति और स्थिरता का संतुलन, सभी नेटवर्क के लिए उपयुक्त</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>सूचना</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>इस सर्वर से कनेक्ट करने के लिए आपको प्रीमियम प्लान में अपग्रेड करना होगा। कृपया जल्द से जल्द अपग्रेड करें।</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>कुल डिवाइस</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>प्रीमियम में अपग्रेड करें</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>VIP में अपग्रेड करें</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>अपलोड:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>वेस्कवीपीएन ऐप</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN आपके नेटवर्क के लिए सबसे उपयुक्त प्रोटोकॉल चुनेगा</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>वेबसाइटें</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>वेबसाइटें चुनी गईं</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>साप्ताहिक</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>वार्षिक</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>आपका VIP खाता समाप्त हो गया है, शानदार अनुभव का आनंद लेते रहने के लिए कृपया इसका नवीनीकरण करें।
यदि आपने अभी-अभी खरीदारी की है, तो कृपया धैर्य रखें, आपकी सदस्यता कुछ ही मिनटों में जोड़ दी जाएगी।</translation>
    </message>
</context>
</TS>
