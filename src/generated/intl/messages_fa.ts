<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>درباره ما</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>اطلاعات حساب</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>اشتراک VIP ویژه را فعال کنید و از تجربه بهتری از سرویس لذت ببرید.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>افزودن وب‌سایت</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>پیشرفته</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>وقتی دوستتان VeskVPN را نصب کند و کد دعوت شما را وارد کند، هر بار که اشتراک بخرد ۲۰٪ پاداش می‌گیرید! اعتبار همیشگی</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>همه وب‌سایت‌ها</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>برنامه انتخاب‌شده</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>آیا مطمئن هستید که می‌خواهید حساب خود را حذف کنید؟</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>آیا مطمئن هستید که می‌خواهید خارج شوید؟</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>آیا مطمئن هستید که می‌خواهید این دستگاه را خارج کنید؟</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>خودکار</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>اتصال خودکار</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>پروتکل خودکار همواره سریع‌ترین و پایدارترین گزینه را انتخاب می‌کند.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>انتخاب خودکار</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>بازگشت به ورود</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>بهترین</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>پاداش دریافتی</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>اتصال مستقیم</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>تقسیم تونل</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>لغو</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>تغییر رمز عبور</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>بررسی به‌روزرسانی</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>بستن</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تأیید</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>تکرار رمز عبور</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>تبریک! امروز زمان VIP رایگان دریافت کردید:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>اتصال ناموفق بود</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>در حال اتصال</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>ادامه با Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>ادامه با Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>کپی</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>با موفقیت کپی شد</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>سرور فعلی:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>فعلی</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>روز</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>روز</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>حذف حساب</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>دستگاه</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>مدیریت دستگاه‌ها</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>هنوز حساب ندارید؟ همین حالا ثبت‌نام کنید.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>دانلود:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>ایمیل</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>رمز عبور را وارد کنید</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>پورت پروکسی را وارد کنید</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>کد تأیید را وارد کنید</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>وب‌سایت را وارد کنید</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>خروج از حساب</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>اعلان پایان اشتراک</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>تاریخ انقضا</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>منقضی شده</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>%1 روز اول رایگان · سپس %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>فراموشی رمز عبور</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>رایگان</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>حساب رایگان</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP رایگان</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>عمومی</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>دریافت اشتراک ویژه</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>دریافت پشتیبانی</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>تهیه اشتراک ویژه</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>شش‌ماهه</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>بیش از ۳۰۰۰ سرور پرسرعت در بیش از ۱۷۰ موقعیت؛ هر زمان و هر جا از اینترنت سریع و امن لذت ببرید</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>خانه</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>ساعت</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>ساعت</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>نادیده گرفتن این نسخه</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>شماره پورت نامعتبر است، لطفاً بررسی کنید</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>شما از آخرین نسخه استفاده می‌کنید</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>خارج کردن</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>بیشتر بدانید</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>این دستگاه</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>این رایانه</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>مرکز پیام‌ها</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>دقیقه</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>دقیقه</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>ماهانه</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>اتصال هم‌زمان چند دستگاه</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>حساب من</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>کد دعوت من:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>لینک دعوت من</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>رمز عبور جدید</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>نسخه جدید موجود است</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>تا پایان دوره آزمایشی هزینه‌ای دریافت نمی‌شود؛ هر زمان که بخواهید می‌توانید لغو کنید</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>داده‌ای وجود ندارد</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>دستگاهی یافت نشد، لطفاً بازخوانی کرده و دوباره تلاش کنید</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>تأیید</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>رمز عبور فعلی</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>در گوشی خود</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>یا</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>دستگاه‌های دیگر به پورت پروکسی این دستگاه متصل می‌شوند.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>رمز عبور</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>رمز عبور و تکرار آن یکسان نیستند</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>رمز عبور باید دست‌کم ۸ نویسه باشد</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>رمز عبور با موفقیت بازیابی شد</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>لطفاً نشانی ایمیل خود را وارد کنید</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>لطفاً اطلاعات را تکمیل کنید</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>لطفاً وارد کنید</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>ویژه</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>حساب ویژه</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>سیاست حفظ حریم خصوصی</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>پروتکل</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>پورت پروکسی</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>ورود با کد QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>سه‌ماهه</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>پیشنهادی</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>دعوت و کسب درآمد</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>بازخوانی</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>تمدید</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>تمدید اشتراک</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>بازیابی
خرید</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>مسیریابی از طریق VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>فهرست قوانین</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>قانون انتخاب‌شده</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>اجرا هنگام راه‌اندازی سیستم</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>را باز کنید و برای ورود کد QR را اسکن کنید</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>برای ورود اسکن کنید</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>برنامه‌ها و سایت‌هایی را انتخاب کنید که بدون VPN به اینترنت متصل شوند</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>برنامه‌ها و سایت‌هایی را انتخاب کنید که فقط از طریق اتصال VPN عبور کنند</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>انتخاب کنید کدام برنامه‌ها از طریق اتصال VPN عبور کنند</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>ارسال کد</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>تنظیمات</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>اشتراک‌گذاری کد QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>نمایش</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>ورود</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>ورود / ثبت‌نام</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>ثبت‌نام</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>ساده و سریع، اما ممکن است در برخی شرایط شبکه ناپایدار باشد</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>شروع اتصال</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>اجرا در پس‌زمینه</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>توقف اتصال</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>ارسال</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>با موفقیت ارسال شد!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>اشتراک</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>دعوت‌های موفق</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>پشتیبانی</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>شرایط خدمات</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>تعادل میان سرعت و پایداری، مناسب برای همه شبکه‌ها</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>توجه</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>برای اتصال به این سرور باید به طرح ویژه ارتقا دهید. لطفاً هرچه زودتر ارتقا دهید.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>تعداد کل دستگاه‌ها</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>به‌روزرسانی</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>ارتقا به اشتراک ویژه</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>ارتقا به VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>آپلود:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>اپلیکیشن VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN مناسب‌ترین پروتکل را برای شبکه شما انتخاب می‌کند</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>وب‌سایت‌ها</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>وب‌سایت انتخاب‌شده</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>هفتگی</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>سالانه</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>حساب VIP شما منقضی شده است، لطفاً برای ادامه بهره‌مندی از این تجربه عالی آن را تمدید کنید.
اگر به‌تازگی خرید کرده‌اید، لطفاً کمی صبر کنید؛ اشتراک شما ظرف چند دقیقه فعال می‌شود.</translation>
    </message>
</context>
</TS>
