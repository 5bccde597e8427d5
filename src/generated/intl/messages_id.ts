<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Tentang Kami</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Informasi Akun</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Aktifkan Premium VIP untuk menikmati pengalaman layanan yang lebih baik.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Tambah Situs Web</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Lanjutan</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Setelah teman Anda memasang VeskVPN dan memasukkan kode undangan Anda, Anda akan mendapat bonus 20% setiap kali teman Anda membeli keanggotaan! Berlaku Selamanya</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Semua Situs Web</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Aplikasi Dipilih</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Apakah Anda yakin ingin menghapus akun Anda?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Apakah Anda yakin ingin keluar dari akun?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Apakah Anda yakin ingin mengeluarkan perangkat ini?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Hubungkan Otomatis</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>Protokol Otomatis terus memilih opsi yang paling cepat dan stabil.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Pilih Otomatis</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Kembali ke halaman masuk</translation>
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
        <translation>Koneksi Langsung</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Pemisahan Tunnel</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Ubah Kata Sandi</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Periksa Pembaruan</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Konfirmasi</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Konfirmasi kata sandi</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Selamat, Anda telah menerima waktu VIP gratis hari ini:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Gagal Terhubung</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Menghubungkan</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Lanjutkan dengan Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Lanjutkan dengan Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Salin</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Berhasil disalin</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Server Saat Ini:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Saat ini</translation>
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
        <translation>Hapus Akun</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Perangkat</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Kelola Perangkat</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Belum punya akun? Daftar sekarang.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Unduh:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Email</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Masukkan kata sandi</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Masukkan Port Proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Masukkan kode verifikasi</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Masukkan situs web</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Keluar</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Keluar Akun</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Pemberitahuan Kedaluwarsa</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Berlaku Hingga</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Kedaluwarsa</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>%1 hari pertama gratis · Selanjutnya %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Lupa kata sandi</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Akun Gratis</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP Gratis</translation>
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
        <translation>Dapatkan Bantuan</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Beralih ke Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Per 6 Bulan</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Lebih dari 3000 server berkecepatan tinggi di lebih dari 170 lokasi, nikmati internet yang cepat dan aman kapan saja, di mana saja</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Beranda</translation>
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
        <translation>Nomor port tidak valid, silakan periksa</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Anda sudah menggunakan versi terbaru</translation>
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
        <translation>Selengkapnya</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Perangkat Ini</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Komputer lokal</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Pusat Pesan</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>Menit</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>Menit</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Bulanan</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Beberapa perangkat online secara bersamaan</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Akun Saya</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Kode Undangan Saya:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Tautan Undangan Saya</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Kata sandi baru</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Versi baru tersedia</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Tanpa biaya sebelum masa uji coba berakhir, batalkan kapan saja</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Tidak Ada Data</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Tidak ada perangkat, silakan muat ulang dan coba lagi</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Oke</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Kata Sandi Lama</translation>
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
        <translation>Perangkat lain terhubung ke port proxy perangkat ini.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>Kata sandi dan konfirmasi kata sandi tidak cocok</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>Kata sandi minimal 8 karakter</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Kata sandi berhasil dipulihkan</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Silakan masukkan alamat email Anda</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Silakan lengkapi informasinya</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Silakan masukkan</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Akun Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Kebijakan Privasi</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protokol</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Port Proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Masuk dengan kode QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Per 3 Bulan</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Direkomendasikan</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Ajak &amp; Dapat Bonus</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Muat Ulang</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Perpanjang</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Perpanjang</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Pulihkan
Pembelian</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Rutekan melalui VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Daftar Aturan</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Aturan Dipilih</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Jalankan saat sistem dinyalakan</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>dan pindai kode QR untuk masuk</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Pindai untuk masuk</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Pilih aplikasi dan situs yang akan terhubung ke internet tanpa VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Pilih aplikasi dan situs yang hanya akan melalui koneksi VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Pilih aplikasi yang akan melalui koneksi VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Kirim Kode</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Bagikan Kode QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Masuk</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Masuk / Daftar</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Daftar</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Sederhana dan cepat, mungkin tidak stabil pada kondisi jaringan tertentu</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Mulai Menghubungkan</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Mulai di latar belakang</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Putuskan Koneksi</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Kirim</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Berhasil Dikirim!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Langganan</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Berhasil Diajak</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Dukungan</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Ketentuan Layanan</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Keseimbangan kecepatan dan stabilitas, cocok untuk semua jaringan</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Pemberitahuan</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Untuk terhubung ke server ini, Anda perlu meningkatkan ke paket Premium. Silakan segera lakukan peningkatan.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Total Perangkat</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Tingkatkan ke Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Upgrade VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Unggah:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Aplikasi VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN akan memilih protokol yang paling sesuai untuk jaringan Anda</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Situs Web</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Situs Web Dipilih</translation>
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
        <translation>Akun VIP Anda telah kedaluwarsa, silakan perpanjang untuk terus menikmati pengalaman yang luar biasa.
Jika Anda baru saja melakukan pembelian, harap bersabar, keanggotaan Anda akan aktif dalam beberapa menit.</translation>
    </message>
</context>
</TS>
