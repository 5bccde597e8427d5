<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>VeskVPNについて</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>アカウント情報</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>プレミアムVIPを有効にして、より快適なサービスをお楽しみください。</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>ウェブサイトを追加</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>詳細設定</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>友達がVeskVPNをインストールしてあなたの招待コードを入力すると、その友達が会員プランを購入するたびに20%のボーナスがもらえます！有効期限はありません</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>すべてのウェブサイト</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>件のアプリを選択済み</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>アカウントを削除してもよろしいですか？</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>ログアウトしてもよろしいですか？</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>このデバイスを強制ログアウトしてもよろしいですか？</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>自動接続</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>自動プロトコルは、常に最も高速で安定した方式を選択します。</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>自動選択</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>ログインに戻る</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>最適</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>獲得ボーナス</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>直接接続</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>スプリットトンネリング</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>アップデートを確認</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>パスワード（確認）</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>おめでとうございます！本日の無料VIP時間を獲得しました：</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>接続に失敗しました</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>接続中</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Appleで続ける</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Googleで続ける</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>コピーしました</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>現在のサーバー：</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>日</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>デバイス管理</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>アカウントをお持ちでない方は、今すぐ登録</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>ダウンロード：</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>メールアドレス</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>パスワードを入力</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>プロキシポートを入力</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>認証コードを入力</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>ウェブサイトを入力</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>ログアウト</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>有効期限のお知らせ</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>有効期限</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>期限切れ</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>最初%1日間無料・その後%2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>パスワードをお忘れの方</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>無料</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>無料アカウント</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>無料VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>一般</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>プレミアムを入手</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>サポートに問い合わせ</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>プレミアムに登録</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>半年</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>170以上の地域に3000台以上の高速サーバー。いつでもどこでも、高速で安全なインターネットをお楽しみください</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>時間</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>時間</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>このバージョンをスキップ</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>ポート番号が無効です。ご確認ください</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>すでに最新バージョンです</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>強制ログアウト</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>詳細を見る</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>このデバイス</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>このコンピューター</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>メッセージセンター</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>月額</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>複数のデバイスで同時に利用可能</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>マイアカウント</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>招待コード：</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>招待リンク</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>新しいパスワード</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>新しいバージョンがあります</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>無料体験期間中は料金がかかりません。いつでも解約できます</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>データがありません</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>デバイスがありません。更新してもう一度お試しください</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>現在のパスワード</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>スマートフォンで</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>または</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>他のデバイスからこのデバイスのプロキシポートに接続できます。</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>パスワードと確認用パスワードが一致しません</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>パスワードは8文字以上にしてください</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>パスワードを再設定しました</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>必要な情報を入力してください</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>入力してください</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>プレミアム</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>プレミアムアカウント</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>プライバシーポリシー</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>プロトコル</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>プロキシポート</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>QRコードでログイン</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>四半期</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>おすすめ</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>友達招待で特典</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>再読み込み</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>今すぐ更新</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>プランを更新</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>購入を
復元</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>VPN経由で接続</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>ルール一覧</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>件のルールを選択済み</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>システム起動時に実行</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>を開き、QRコードを読み取ってログイン</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>スキャンしてログイン</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>VPNを使わずにインターネットに接続するアプリとサイトを選択してください</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>VPN接続のみを経由させるアプリとサイトを選択してください</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>VPN接続を経由させるアプリを選択してください</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>コードを送信</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>QRコードを共有</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>表示</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>ログイン</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>ログイン / 新規登録</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>新規登録</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>シンプルで高速。ネットワーク環境によっては不安定になる場合があります</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>接続を開始</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>バックグラウンドで起動</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>接続を停止</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>送信</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>送信しました！</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>サブスクリプション</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>招待成功数</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>利用規約</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>速度と安定性のバランスが良く、あらゆるネットワークに対応</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>確認</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>このサーバーに接続するには、プレミアムプランへのアップグレードが必要です。お早めにアップグレードしてください。</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>デバイス数</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>プレミアムにアップグレード</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>VIPにアップグレード</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>アップロード：</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>VeskVPNアプリ</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPNがお使いのネットワークに最適なプロトコルを選択します</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>ウェブサイト</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>件のウェブサイトを選択済み</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>週額</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>年額</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>VIPアカウントの有効期限が切れました。引き続き快適にご利用いただくには、更新してください。
ご購入直後の場合は、数分以内に会員資格が反映されますので、しばらくお待ちください。</translation>
    </message>
</context>
</TS>
