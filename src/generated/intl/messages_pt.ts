<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Sobre nós</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Informações da conta</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Ative o Premium VIP para aproveitar uma experiência de serviço melhor.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Adicionar site</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Avançado</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Depois que seu amigo instalar o VeskVPN e inserir seu código de convite, você receberá um bônus de 20% sempre que ele adquirir uma assinatura! Válido para sempre</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Todos os sites</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Aplicativos selecionados</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>Tem certeza de que deseja excluir sua conta?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>Tem certeza de que deseja sair da conta?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>Tem certeza de que deseja remover este dispositivo?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Conexão automática</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>O protocolo automático escolhe continuamente a opção mais rápida e estável.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Seleção automática</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Voltar ao login</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bônus obtido</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Conexão direta</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>Divisão de Túnel</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Alterar senha</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Confirmar senha</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>Parabéns, você recebeu tempo VIP grátis hoje:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Falha na conexão</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Continuar com a Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continuar com o Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Copiado com sucesso</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Servidor atual:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Atual</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>dia</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>dias</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Excluir conta</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Gerenciar dispositivos</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>Ainda não tem uma conta? Cadastre-se agora.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Download:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Digite a senha</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Digite a porta do proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Digite o código de verificação</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Digite o site</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Sair da conta</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Aviso de expiração</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Data de expiração</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Expirado</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Primeiros %1 dias grátis · Depois %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Grátis</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Conta gratuita</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP grátis</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Obter Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Obter suporte</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Seja Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Semestral</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Mais de 3000 servidores de alta velocidade em mais de 170 locais: aproveite uma internet rápida e segura a qualquer hora, em qualquer lugar</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Início</translation>
    </message>
    <message id="hour">
        <source>Hour</source>
        <translation>hora</translation>
    </message>
    <message id="hours">
        <source>Hours</source>
        <translation>horas</translation>
    </message>
    <message id="ignoreThisVersion">
        <source>Ignore this version</source>
        <translation>Ignorar esta versão</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Número de porta inválido, verifique</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Você já está usando a versão mais recente</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Remover</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Saiba mais</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Máquina local</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Central de mensagens</translation>
    </message>
    <message id="minute">
        <source>Minute</source>
        <translation>minuto</translation>
    </message>
    <message id="minutes">
        <source>Minutes</source>
        <translation>minutos</translation>
    </message>
    <message id="monthprice">
        <source>Monthly</source>
        <translation>Mensal</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Vários dispositivos on-line ao mesmo tempo</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Minha conta</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Meu código de convite:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Meu link de convite</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Nova senha</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Nenhuma cobrança antes do fim do período de teste. Cancele quando quiser</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Sem dados</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>Nenhum dispositivo, atualize e tente novamente</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Ok</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Senha atual</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abra o</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>ou</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Outros dispositivos se conectam à porta proxy deste dispositivo.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>A senha e a confirmação não coincidem</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>A senha deve ter pelo menos 8 caracteres</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Senha redefinida com sucesso</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Digite seu endereço de e-mail</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Preencha as informações</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Digite aqui</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Conta Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de Privacidade</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Porta do proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Login com código QR</translation>
    </message>
    <message id="quarterprice">
        <source>Quarterly</source>
        <translation>Trimestral</translation>
    </message>
    <message id="recommended">
        <source>Recommended</source>
        <translation>Recomendado</translation>
    </message>
    <message id="referFriendsEarn">
        <source>Refer Friends &amp; Earn</source>
        <translation>Indique e ganhe</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Atualizar</translation>
    </message>
    <message id="renew">
        <source>Renew</source>
        <translation>Renovar</translation>
    </message>
    <message id="renewal">
        <source>Renewal</source>
        <translation>Renovar</translation>
    </message>
    <message id="restorenpurchase">
        <source>Restore
Purchase</source>
        <translation>Restaurar
compra</translation>
    </message>
    <message id="routeViaVpn">
        <source>Route via VPN</source>
        <translation>Rotear pela VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Lista de regras</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Regras selecionadas</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Iniciar com o sistema</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>e escaneie o código QR para entrar</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Escanear para entrar</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Selecione os aplicativos e sites que se conectarão à internet sem VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Selecione os aplicativos e sites que passarão exclusivamente pela conexão VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Escolha quais aplicativos passarão pela conexão VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Compartilhar código QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Entrar</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Entrar / Cadastrar-se</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Cadastrar-se</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Simples e rápido, mas pode ficar instável em certas condições de rede</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Iniciar Conexão</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Iniciar em segundo plano</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Parar Conexão</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>Enviado com sucesso!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Assinatura</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Indicações bem-sucedidas</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Suporte</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Termos de Serviço</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Equilíbrio entre velocidade e estabilidade, compatível com todas as redes</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Para se conectar a este servidor, você precisa fazer upgrade para o plano Premium. Faça o upgrade o quanto antes.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Fazer upgrade para o Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Fazer upgrade para VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Upload:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Aplicativo VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>O VeskVPN selecionará o protocolo mais adequado para a sua rede</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Sites</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Sites selecionados</translation>
    </message>
    <message id="weekprice">
        <source>Weekly</source>
        <translation>Semanal</translation>
    </message>
    <message id="yearprice">
        <source>Yearly</source>
        <translation>Anual</translation>
    </message>
    <message id="yourVipAccountHasExpired">
        <source>Your VIP account has expired, please renew to continue enjoying the wonderful experience. 
If you just made a purchase, please be patient, your membership will be credited within a few minutes.</source>
        <translation>Sua conta VIP expirou. Renove para continuar aproveitando essa experiência incrível.
Se você acabou de fazer uma compra, aguarde um pouco: sua assinatura será creditada em alguns minutos.</translation>
    </message>
</context>
</TS>
