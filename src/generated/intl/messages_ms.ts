<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ms">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Tentang Kami</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Maklumat Akaun</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Aktifkan Premium VIP untuk menikmati pengalaman perkhidmatan yang lebih baik.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Tambah Laman Web</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Selepas rakan anda memasang VeskVPN dan memasukkan kod jemputan anda, anda akan mendapat bonus 20% setiap kali rakan anda membeli keahlian! Sah Selama-lamanya</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Semua Laman Web</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Apl Dipilih</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Adakah anda pasti mahu memadam akaun anda?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Adakah anda pasti mahu log keluar?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Adakah anda pasti mahu mengeluarkan peranti ini?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Sambung Automatik</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Protokol Auto sentiasa memilih pilihan yang terpantas dan paling stabil.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Pilih Automatik</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Kembali ke log masuk</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Terbaik</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bonus Diperoleh</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Sambungan Terus</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Pemisahan Terowong</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Tukar Kata Laluan</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Semak Kemas Kini</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Sahkan</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Sahkan kata laluan</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Tahniah, anda telah menerima masa VIP percuma hari ini:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Sambungan Gagal</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Menyambung</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Teruskan dengan Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Teruskan dengan Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Berjaya disalin</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Pelayan Semasa:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Semasa</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>Hari</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>Hari</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Padam Akaun</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Peranti</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Urus Peranti</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Belum mempunyai akaun? Daftar sekarang.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Muat turun:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mel</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Masukkan kata laluan</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Masukkan Port Proksi</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Masukkan kod pengesahan</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Masukkan laman web</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Log Keluar</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Makluman Tamat Tempoh</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Tarikh Tamat Tempoh</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Tamat Tempoh</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>%1 hari pertama percuma · Kemudian %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Lupa kata laluan</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Percuma</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Akaun Percuma</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP Percuma</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Umum</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Dapatkan Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Dapatkan Sokongan</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Langgan Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Setiap 6 Bulan</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Lebih 3000 pelayan berkelajuan tinggi di lebih 170 lokasi, nikmati internet yang pantas dan selamat pada bila-bila masa, di mana-mana sahaja</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Utama</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>Jam</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>Jam</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Abaikan versi ini</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Nombor port tidak sah, sila semak</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Anda sudah menggunakan versi terkini</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Keluarkan</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Ketahui Lebih Lanjut</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Peranti Ini</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Komputer setempat</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Pusat Mesej</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Minit</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Minit</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Berbilang peranti dalam talian serentak</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Akaun Saya</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Kod Jemputan Saya:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Pautan Jemputan Saya</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Kata laluan baharu</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Versi baharu tersedia</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Tiada caj sebelum tempoh percubaan tamat, batalkan pada bila-bila masa</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Tiada Data</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Tiada peranti, sila muat semula dan cuba lagi</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Kata Laluan Lama</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>atau</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Peranti lain bersambung ke port proksi peranti ini.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata laluan</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Kata laluan dan pengesahan kata laluan tidak sepadan</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Kata laluan mestilah sekurang-kurangnya 8 aksara</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Kata laluan berjaya dipulihkan</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Sila masukkan alamat e-mel anda</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Sila isi maklumat</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Sila masukkan</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Akaun Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Dasar Privasi</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Port Proksi</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Log masuk kod QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Suku Tahunan</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Disyorkan</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Ganjaran Rujukan</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Muat Semula</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Perbaharui</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Perbaharui</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Pulihkan
Pembelian</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Halakan melalui VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Senarai Peraturan</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Peraturan Dipilih</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Jalankan semasa sistem dimulakan</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>dan imbas kod QR untuk log masuk</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Imbas untuk log masuk</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Pilih apl dan laman yang akan bersambung ke internet tanpa VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Pilih apl dan laman yang hanya akan melalui sambungan VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Pilih apl yang akan melalui sambungan VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Hantar Kod</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Tetapan</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Kongsi Kod QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Tunjukkan</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Log Masuk</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Log Masuk / Daftar</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Daftar</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Ringkas dan pantas, mungkin tidak stabil dalam keadaan rangkaian tertentu</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Mula Sambungan</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Mula di latar belakang</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Henti Sambungan</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Hantar</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Berjaya Dihantar!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Langganan</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Berjaya Dirujuk</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Sokongan</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Terma Perkhidmatan</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Keseimbangan antara kelajuan dan kestabilan, sesuai untuk semua rangkaian</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Makluman</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Untuk menyambung ke pelayan ini, anda perlu menaik taraf ke pelan Premium. Sila naik taraf dengan segera.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Jumlah Peranti</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Kemas Kini</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Naik taraf ke Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Naik Taraf VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Muat naik:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Apl VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN akan memilih protokol yang paling sesuai untuk rangkaian anda</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Laman Web</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Laman Web Dipilih</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Mingguan</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Tahunan</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Akaun VIP anda telah tamat tempoh, sila perbaharui untuk terus menikmati pengalaman yang hebat.
Jika anda baru sahaja membuat pembelian, sila bersabar, keahlian anda akan dikreditkan dalam beberapa minit.</translation>
    </message>
</context>
</TS>
