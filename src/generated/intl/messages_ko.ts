<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>회사 소개</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>계정 정보</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>프리미엄 VIP를 활성화하고 더 나은 서비스를 경험해 보세요.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>웹사이트 추가</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>고급</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>친구가 VeskVPN을 설치하고 회원님의 초대 코드를 입력하면, 친구가 멤버십을 구매할 때마다 20% 보너스를 받을 수 있습니다! 평생 유효</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>모든 웹사이트</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>개 앱 선택됨</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>계정을 삭제하시겠습니까?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>로그아웃하시겠습니까?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>이 기기를 강제 로그아웃하시겠습니까?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>자동</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>자동 연결</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>자동 프로토콜은 항상 가장 빠르고 안정적인 옵션을 선택합니다.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>자동 선택</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>최적</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>획득한 보너스</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>직접 연결</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>분할 터널링</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>업데이트 확인</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>축하합니다! 오늘의 무료 VIP 시간을 받았습니다:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>연결 실패</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>연결 중</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Apple로 계속하기</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Google로 계속하기</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>복사되었습니다</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>현재 서버:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>일</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>일</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>계정 삭제</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>기기</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>기기 관리</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>아직 계정이 없으신가요? 지금 가입하세요.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>다운로드:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>이메일</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>비밀번호 입력</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>프록시 포트 입력</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>인증 코드 입력</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>웹사이트 입력</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>종료</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>로그아웃</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>만료 알림</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>만료일</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>만료됨</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>처음 %1일 무료 · 이후 %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>비밀번호를 잊으셨나요?</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>무료</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>무료 계정</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>무료 VIP</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>일반</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>프리미엄 이용하기</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>고객 지원</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>프리미엄 시작하기</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>6개월</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>170개 이상 지역의 3000개 이상 고속 서버로 언제 어디서나 빠르고 안전한 인터넷을 즐기세요</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>홈</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>시간</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>시간</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>이 버전 건너뛰기</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>잘못된 포트 번호입니다. 확인해 주세요</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>이미 최신 버전입니다</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>강제 로그아웃</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>자세히 보기</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>현재 기기</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>이 컴퓨터</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>메시지 센터</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>분</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>분</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>월간</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>여러 기기에서 동시 접속</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>내 계정</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>내 초대 코드:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>내 초대 링크</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>새 비밀번호</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>새 버전이 있습니다</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>체험 기간이 끝나기 전에는 요금이 청구되지 않으며 언제든지 해지할 수 있습니다</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>데이터 없음</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>기기가 없습니다. 새로고침 후 다시 시도해 주세요</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>확인</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>현재 비밀번호</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>휴대폰에서</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>또는</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>다른 기기에서 이 기기의 프록시 포트에 연결할 수 있습니다.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>비밀번호와 확인 비밀번호가 일치하지 않습니다</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>비밀번호는 8자 이상이어야 합니다</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>비밀번호가 재설정되었습니다</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>이메일 주소를 입력해 주세요</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>정보를 입력해 주세요</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>입력해 주세요</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>프리미엄</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>프리미엄 계정</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>개인정보 처리방침</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>프로토콜</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>프록시 포트</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>QR 코드 로그인</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>분기</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>추천</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>친구 초대하고 보상 받기</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>새로고침</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>갱신하기</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>갱신</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>구매
복원</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>VPN 경유 연결</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>규칙 목록</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>개 규칙 선택됨</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>시스템 시작 시 실행</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>실행 후 QR 코드를 스캔해 로그인하세요</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>스캔하여 로그인</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>VPN 없이 인터넷에 연결할 앱과 사이트를 선택하세요</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>VPN 연결만을 거치도록 할 앱과 사이트를 선택하세요</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>VPN 연결을 거칠 앱을 선택하세요</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>코드 전송</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>QR 코드 공유</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>보기</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>로그인</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>로그인 / 회원가입</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>회원가입</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>간단하고 빠르지만, 일부 네트워크 환경에서는 불안정할 수 있습니다</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>연결 시작</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>백그라운드에서 시작</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>연결 중지</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>제출</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>제출되었습니다!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>구독</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>초대 성공</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>지원</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>서비스 이용약관</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>속도와 안정성의 균형을 갖춰 모든 네트워크에서 사용할 수 있습니다</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>알림</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>이 서버에 연결하려면 프리미엄 요금제로 업그레이드해야 합니다. 지금 바로 업그레이드해 주세요.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>전체 기기</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>프리미엄으로 업그레이드</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>VIP 업그레이드</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>업로드:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>VeskVPN 앱</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN이 네트워크에 가장 적합한 프로토콜을 선택합니다</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>웹사이트</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>개 웹사이트 선택됨</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>주간</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>연간</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>VIP 계정이 만료되었습니다. 계속해서 멋진 경험을 즐기시려면 갱신해 주세요.
방금 구매하셨다면 잠시만 기다려 주세요. 멤버십은 몇 분 안에 적용됩니다.</translation>
    </message>
</context>
</TS>
