<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>About Us</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Account Information</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Activate Premium VIP to enjoy a better service experience.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Add Website</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Advanced</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>All Websites</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Apps Selected</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Are you sure you want to delete your account?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Are you sure you want to Exit out?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Are you sure you want to Kick out this device?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Auto Connect</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Auto Protocol continuously chooses the fastest and most stable option.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Auto Select</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Back to login</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Best</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bonus Obtained</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Direct Connection</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Split Tunneling</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Check Update</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Congratulations, you have received Free VIP time today:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Connect Fail</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Connecting</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Continue with Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continue with Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Copy successful</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Current Server:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Day</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Days</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Delete Account</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Device</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Device Manage</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Don't have an account yet? Register now.</translation>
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
        <translation>Enter password</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Enter Proxy Port</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Enter verification code</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Enter website</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Exit Login</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Expiration Notification</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Expire Time</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>First %1 days free · Then %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Forgot password</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Free</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Free Account</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>Free VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Get Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Get Support</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Go Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Semi-Annually</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Hour</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Ignore this version</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Invalid Port Number,please check</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>It is already the latest version</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Kick Out</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Learn More</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Local Device</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Local machine</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Message Center</translation>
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
        <translation>Monthly</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Multiple device online simultaneously</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>My Account</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>My Invitation Code:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>My Invitation Link</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>New password</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>New version available</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>No charge before the trial period expires cancel anytime</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>No Data</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>No device, please refresh and try again</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Old Password</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>or</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Other devices connect to the current device's proxy port.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Password and confirmation password do not match</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Password must be at least 8 characters</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Password recovery successful</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Please enter your email address</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Please fill in the information</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Please Input</translation>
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
        <translation>Privacy Policy</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocol</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Proxy Port</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>QR code login</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Quarterly</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Recommended</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Refer Friends &amp; Earn</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Renew</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Renewal</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Restore
Purchase</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Route via VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Rule List</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Rules Selected</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Run on system startup</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>Scan QR code to log in</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Scan to log in</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Select apps and site that will connect to  the internet without a VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Select apps and site that will exclusively go through the VPN connection</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Select which apps will go through the VPN connection</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Send Code</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Share QrCode</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Sign In</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Sign In / Sign Up</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Sign Up</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Simple and fast,maybe unstable under certain network conditions</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Start Connect</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Start in background</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Stop Connect</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Submit</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Submit Successful!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Subscription</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Successfully referred</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Terms of Service</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>The balance of speed and stability,universal for all networks</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Tips</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Total Device</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Upgrade to the premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Upgrade VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>VeskVPN APP</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN will select protocol that is most appropriate for your network</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Websites</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Websites Selected</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Weekly</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Yearly</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</translation>
    </message>
</context>
</TS>
