<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>من نحن</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>معلومات الحساب</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>فعّل عضوية VIP المميزة للاستمتاع بتجربة خدمة أفضل.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>إضافة موقع</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>متقدم</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>بعد أن يثبّت صديقك VeskVPN ويُدخل رمز الدعوة الخاص بك، ستحصل على مكافأة 20% في كل مرة يشترك فيها صديقك في العضوية! صالحة مدى الحياة</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>كل المواقع</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>تطبيقات محددة</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>هل أنت متأكد من أنك تريد حذف حسابك؟</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>هل أنت متأكد من أنك تريد تسجيل الخروج؟</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة هذا الجهاز؟</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>اتصال تلقائي</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>يختار البروتوكول التلقائي باستمرار الخيار الأسرع والأكثر استقرارًا.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>اختيار تلقائي</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>العودة إلى تسجيل الدخول</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>الأفضل</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>المكافآت المكتسبة</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>اتصال مباشر</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>تقسيم النفق</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>التحقق من التحديثات</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>إغلاق</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>تهانينا، لقد حصلت اليوم على وقت VIP مجاني:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>فشل الاتصال</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>جارٍ الاتصال</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>المتابعة باستخدام Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>المتابعة باستخدام Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>نسخ</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>تم النسخ بنجاح</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>الخادم الحالي:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>الحالي</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>يوم</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>أيام</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>الجهاز</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>إدارة الأجهزة</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>ليس لديك حساب بعد؟ سجّل الآن.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>التنزيل:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>أدخل منفذ الوكيل</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>أدخل رمز التحقق</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>أدخل الموقع</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>إشعار انتهاء الصلاحية</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>منتهي الصلاحية</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>أول %1 أيام مجانًا · ثم %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>هل نسيت كلمة المرور؟</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>مجاني</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>حساب مجاني</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP مجاني</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>احصل على العضوية المميزة</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>الحصول على الدعم</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>اشترك في العضوية المميزة</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>نصف سنوي</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>أكثر من 3000 خادم عالي السرعة في أكثر من 170 موقعًا، استمتع بإنترنت سريع وآمن في أي وقت وأي مكان</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>الرئيسية</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>ساعة</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>ساعات</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>تجاهل هذا الإصدار</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>رقم المنفذ غير صالح، يرجى التحقق منه</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>لديك أحدث إصدار بالفعل</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>إزالة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>اعرف المزيد</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>هذا الجهاز</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>هذا الكمبيوتر</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>مركز الرسائل</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>شهري</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>عدة أجهزة متصلة في الوقت نفسه</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>حسابي</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>رمز الدعوة الخاص بي:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>رابط الدعوة الخاص بي</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>يتوفر إصدار جديد</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>لن يتم تحصيل أي رسوم قبل انتهاء الفترة التجريبية، ويمكنك الإلغاء في أي وقت</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>لا توجد بيانات</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>لا توجد أجهزة، يرجى التحديث والمحاولة مرة أخرى</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>كلمة المرور القديمة</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>افتح</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>تتصل الأجهزة الأخرى بمنفذ الوكيل الخاص بهذا الجهاز.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>كلمة المرور وتأكيدها غير متطابقين</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>يجب أن تتكون كلمة المرور من 8 أحرف على الأقل</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>تمت استعادة كلمة المرور بنجاح</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>يرجى إدخال بريدك الإلكتروني</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>يرجى ملء المعلومات</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>يرجى الإدخال</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>مميز</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>حساب مميز</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>البروتوكول</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>منفذ الوكيل</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>تسجيل الدخول برمز QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>ربع سنوي</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>موصى به</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>ادعُ أصدقاءك واربح</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>تجديد</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>جدّد الآن</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>استعادة
المشتريات</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>التوجيه عبر VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>قائمة القواعد</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>قواعد محددة</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>التشغيل عند بدء تشغيل النظام</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>وامسح رمز QR لتسجيل الدخول</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>امسح لتسجيل الدخول</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>اختر التطبيقات والمواقع التي ستتصل بالإنترنت دون VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>اختر التطبيقات والمواقع التي ستمر عبر اتصال VPN حصريًا</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>اختر التطبيقات التي ستمر عبر اتصال VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>مشاركة رمز QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>إظهار</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>تسجيل الدخول / إنشاء حساب</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>إنشاء حساب</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>بسيط وسريع، وقد يكون غير مستقر في بعض ظروف الشبكة</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>بدء الاتصال</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>التشغيل في الخلفية</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>إيقاف الاتصال</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>إرسال</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>تم الإرسال بنجاح!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>الاشتراك</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>الإحالات الناجحة</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>شروط الخدمة</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>توازن بين السرعة والاستقرار، ومناسب لجميع الشبكات</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>تنبيه</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>للاتصال بهذا الخادم، عليك الترقية إلى الخطة المميزة. يرجى الترقية في أقرب وقت.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>إجمالي الأجهزة</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>الترقية إلى العضوية المميزة</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>الترقية إلى VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>الرفع:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>تطبيق VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>سيختار VeskVPN البروتوكول الأنسب لشبكتك</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>المواقع</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>مواقع محددة</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>أسبوعي</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>سنوي</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>انتهت صلاحية حساب VIP الخاص بك، يرجى التجديد لمواصلة الاستمتاع بالتجربة الرائعة.
إذا كنت قد أتممت عملية شراء للتو، فيرجى الانتظار قليلًا، إذ ستُضاف عضويتك خلال بضع دقائق.</translation>
    </message>
</context>
</TS>
