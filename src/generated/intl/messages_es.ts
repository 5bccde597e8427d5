<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>messages</name>
    <message id="aboutUs">
        <source>About Us</source>
        <translation>Acerca de nosotros</translation>
    </message>
    <message id="accountInformation">
        <source>Account Information</source>
        <translation>Información de la cuenta</translation>
    </message>
    <message id="activatePremiumVipToEnjoyABetterServiceExperience">
        <source>Activate Premium VIP to enjoy a better service experience.</source>
        <translation>Activa Premium VIP para disfrutar de un servicio mejor.</translation>
    </message>
    <message id="addWebsite">
        <source>Add Website</source>
        <translation>Añadir sitio web</translation>
    </message>
    <message id="advanced">
        <source>Advanced</source>
        <translation>Avanzado</translation>
    </message>
    <message id="afterYourFriend">
        <source>After Your friend install VeskVPN Enter your Invited Code Every time your friend gets a membership, you’ll get a 20% bonus! Valid Forever</source>
        <translation>Cuando tu amigo instale VeskVPN e introduzca tu código de invitación, ¡recibirás un bono del 20 % cada vez que obtenga una membresía! Válido para siempre</translation>
    </message>
    <message id="allWebsites">
        <source>All Websites</source>
        <translation>Todos los sitios web</translation>
    </message>
    <message id="appsSelected">
        <source>Apps Selected</source>
        <translation>Aplicaciones seleccionadas</translation>
    </message>
    <message id="areYouSureYouWantToDeleteYourAccount">
        <source>Are you sure you want to delete your account?</source>
        <translation>¿Seguro que quieres eliminar tu cuenta?</translation>
    </message>
    <message id="areYouSureYouWantToExitOut">
        <source>Are you sure you want to Exit out?</source>
        <translation>¿Seguro que quieres cerrar sesión?</translation>
    </message>
    <message id="areYouSureYouWantToKickOutThisDevice">
        <source>Are you sure you want to Kick out this device?</source>
        <translation>¿Seguro que quieres expulsar este dispositivo?</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message id="autoConnect">
        <source>Auto Connect</source>
        <translation>Conexión automática</translation>
    </message>
    <message id="autoProtocolContinuouslyChoosesTheFastestAndMostStableOption">
        <source>Auto Protocol continuously chooses the fastest and most stable option.</source>
        <translation>El protocolo automático elige en todo momento la opción más rápida y estable.</translation>
    </message>
    <message id="autoSelect">
        <source>Auto Select</source>
        <translation>Selección automática</translation>
    </message>
    <message id="backToLogin">
        <source>Back to login</source>
        <translation>Volver al inicio de sesión</translation>
    </message>
    <message id="best">
        <source>Best</source>
        <translation>Mejor</translation>
    </message>
    <message id="bonusObtained">
        <source>Bonus Obtained</source>
        <translation>Bono obtenido</translation>
    </message>
    <message id="bypassVpn">
        <source>Direct Connection</source>
        <translation>Conexión directa</translation>
    </message>
    <message id="bypasser">
        <source>Split Tunneling</source>
        <translation>División de túnel</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="changePassword">
        <source>Change Password</source>
        <translation>Cambiar contraseña</translation>
    </message>
    <message id="checkUpdate">
        <source>Check Update</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message id="close">
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message id="confirm">
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message id="confirmPassword">
        <source>Confirm password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="congratulationsYouHaveReceivedFreeVipTimeToday">
        <source>Congratulations, you have received Free VIP time today:</source>
        <translation>¡Enhorabuena! Hoy has recibido tiempo VIP gratis:</translation>
    </message>
    <message id="connectFail">
        <source>Connect Fail</source>
        <translation>Error de conexión</translation>
    </message>
    <message id="connecting">
        <source>Connecting</source>
        <translation>Conectando</translation>
    </message>
    <message id="continueWithApple">
        <source>Continue with Apple</source>
        <translation>Continuar con Apple</translation>
    </message>
    <message id="continueWithGoogle">
        <source>Continue with Google</source>
        <translation>Continuar con Google</translation>
    </message>
    <message id="copy">
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message id="copySuccessful">
        <source>Copy successful</source>
        <translation>Copiado correctamente</translation>
    </message>
    <message id="currentServer">
        <source>Current Server:</source>
        <translation>Servidor actual:</translation>
    </message>
    <message id="currents">
        <source>Current</source>
        <translation>Actual</translation>
    </message>
    <message id="day">
        <source>Day</source>
        <translation>día</translation>
    </message>
    <message id="days">
        <source>Days</source>
        <translation>días</translation>
    </message>
    <message id="deleteAccount">
        <source>Delete Account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message id="device">
        <source>Device</source>
        <translation>Dispositivo</translation>
    </message>
    <message id="deviceManage">
        <source>Device Manage</source>
        <translation>Gestionar dispositivos</translation>
    </message>
    <message id="dontHaveAnAccountYetRegisterNow">
        <source>Don't have an account yet? Register now.</source>
        <translation>¿Aún no tienes cuenta? Regístrate ahora.</translation>
    </message>
    <message id="download">
        <source>Download:</source>
        <translation>Descarga:</translation>
    </message>
    <message id="email">
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message id="enterPassword">
        <source>Enter password</source>
        <translation>Introduce la contraseña</translation>
    </message>
    <message id="enterProxyPort">
        <source>Enter Proxy Port</source>
        <translation>Introduce el puerto proxy</translation>
    </message>
    <message id="enterVerificationCode">
        <source>Enter verification code</source>
        <translation>Código de verificación</translation>
    </message>
    <message id="enterWebsite">
        <source>Enter website</source>
        <translation>Introduce un sitio web</translation>
    </message>
    <message id="exit">
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message id="exitLogin">
        <source>Exit Login</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message id="expirationNotification">
        <source>Expiration Notification</source>
        <translation>Aviso de vencimiento</translation>
    </message>
    <message id="expireTime">
        <source>Expire Time</source>
        <translation>Fecha de vencimiento</translation>
    </message>
    <message id="expired">
        <source>Expired</source>
        <translation>Vencido</translation>
    </message>
    <message id="first0DaysFreeThen1">
        <source>First %1 days free · Then %2</source>
        <translation>Primeros %1 días gratis · Después %2</translation>
    </message>
    <message id="forgotPassword">
        <source>Forgot password</source>
        <translation>Olvidé mi contraseña</translation>
    </message>
    <message id="free">
        <source>Free</source>
        <translation>Gratis</translation>
    </message>
    <message id="freeAccount">
        <source>Free Account</source>
        <translation>Cuenta gratuita</translation>
    </message>
    <message id="freeVip">
        <source>Free VIP</source>
        <translation>VIP gratis</translation>
    </message>
    <message id="general">
        <source>General</source>
        <translation>General</translation>
    </message>
    <message id="getPremium">
        <source>Get Premium</source>
        <translation>Obtener Premium</translation>
    </message>
    <message id="getSupport">
        <source>Get Support</source>
        <translation>Obtener soporte</translation>
    </message>
    <message id="goPremium">
        <source>Go Premium</source>
        <translation>Hazte Premium</translation>
    </message>
    <message id="halfyearprice">
        <source>Semi-Annually</source>
        <translation>Semestral</translation>
    </message>
    <message id="hiighSpeedServiceIn170LocationEnjoyHighSpeed">
        <source>3000+ high speed service in 170+ location enjoy high speed and secure internet anytime anywhere</source>
        <translation>Más de 3000 servidores de alta velocidad en más de 170 ubicaciones: disfruta de internet rápido y seguro en cualquier momento y lugar</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>Inicio</translation>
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
        <translation>Ignorar esta versión</translation>
    </message>
    <message id="invalidPortNumberpleaseCheck">
        <source>Invalid Port Number,please check</source>
        <translation>Número de puerto no válido, compruébalo</translation>
    </message>
    <message id="itIsAlreadyTheLatestVersion">
        <source>It is already the latest version</source>
        <translation>Ya tienes la última versión</translation>
    </message>
    <message id="kickOut">
        <source>Kick Out</source>
        <translation>Expulsar</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="learnMore">
        <source>Learn More</source>
        <translation>Más información</translation>
    </message>
    <message id="localDevice">
        <source>Local Device</source>
        <translation>Este dispositivo</translation>
    </message>
    <message id="localMachine">
        <source>Local machine</source>
        <translation>Equipo local</translation>
    </message>
    <message id="messageCenter">
        <source>Message Center</source>
        <translation>Centro de mensajes</translation>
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
        <translation>Mensual</translation>
    </message>
    <message id="multipleDeviceOnlineSimultaneously">
        <source>Multiple device online simultaneously</source>
        <translation>Varios dispositivos conectados a la vez</translation>
    </message>
    <message id="myAccount">
        <source>My Account</source>
        <translation>Mi cuenta</translation>
    </message>
    <message id="myInvitationCode">
        <source>My Invitation Code:</source>
        <translation>Mi código de invitación:</translation>
    </message>
    <message id="myInvitationLink">
        <source>My Invitation Link</source>
        <translation>Mi enlace de invitación</translation>
    </message>
    <message id="newPassword">
        <source>New password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="newVersionAvailable">
        <source>New version available</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message id="noChargeBeforeTheTrialPeriodExpiresCancelAnytime">
        <source>No charge before the trial period expires cancel anytime</source>
        <translation>Sin cargos hasta que termine el periodo de prueba. Cancela cuando quieras</translation>
    </message>
    <message id="noData">
        <source>No Data</source>
        <translation>Sin datos</translation>
    </message>
    <message id="noDevicePleaseRefreshAndTryAgain">
        <source>No device, please refresh and try again</source>
        <translation>No hay dispositivos, actualiza e inténtalo de nuevo</translation>
    </message>
    <message id="ok">
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message id="oldPassword">
        <source>Old Password</source>
        <translation>Contraseña actual</translation>
    </message>
    <message id="open">
        <source>Open</source>
        <translation>Abre la</translation>
    </message>
    <message id="or">
        <source>or</source>
        <translation>o</translation>
    </message>
    <message id="otherDevicesConnectToTheCurrentDevicesProxyPort">
        <source>Other devices connect to the current device's proxy port.</source>
        <translation>Otros dispositivos se conectan al puerto proxy de este dispositivo.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="passwordAndConfirmationPasswordDoNotMatch">
        <source>Password and confirmation password do not match</source>
        <translation>La contraseña y su confirmación no coinciden</translation>
    </message>
    <message id="passwordMustBeAtLeast8Characters">
        <source>Password must be at least 8 characters</source>
        <translation>La contraseña debe tener al menos 8 caracteres</translation>
    </message>
    <message id="passwordRecoverySuccessful">
        <source>Password recovery successful</source>
        <translation>Contraseña restablecida correctamente</translation>
    </message>
    <message id="pleaseEnterYourEmailAddress">
        <source>Please enter your email address</source>
        <translation>Introduce tu dirección de correo electrónico</translation>
    </message>
    <message id="pleaseFillInTheInformation">
        <source>Please fill in the information</source>
        <translation>Completa la información</translation>
    </message>
    <message id="pleaseInput">
        <source>Please Input</source>
        <translation>Escribe aquí</translation>
    </message>
    <message id="premium">
        <source>Premium</source>
        <translation>Premium</translation>
    </message>
    <message id="premiumAccount">
        <source>Premium Account</source>
        <translation>Cuenta Premium</translation>
    </message>
    <message id="privacyPolicy">
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message id="protocol">
        <source>Protocol</source>
        <translation>Protocolo</translation>
    </message>
    <message id="proxyPort">
        <source>Proxy Port</source>
        <translation>Puerto proxy</translation>
    </message>
    <message id="qrCodeLogin">
        <source>QR code login</source>
        <translation>Iniciar sesión con código QR</translation>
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
        <translation>Invita a amigos y gana</translation>
    </message>
    <message id="refresh">
        <source>Refresh</source>
        <translation>Actualizar</translation>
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
        <translation>Enrutar por VPN</translation>
    </message>
    <message id="ruleList">
        <source>Rule List</source>
        <translation>Lista de reglas</translation>
    </message>
    <message id="rulesSelected">
        <source>Rules Selected</source>
        <translation>Reglas seleccionadas</translation>
    </message>
    <message id="runOnSystemStartup">
        <source>Run on system startup</source>
        <translation>Iniciar con el sistema</translation>
    </message>
    <message id="scanQrCodeToLogIn">
        <source>Scan QR code to log in</source>
        <translation>y escanea el código QR para iniciar sesión</translation>
    </message>
    <message id="scanToLogIn">
        <source>Scan to log in</source>
        <translation>Escanear para iniciar sesión</translation>
    </message>
    <message id="selectAppsAndSiteThatWillConnectToTheInternet">
        <source>Select apps and site that will connect to  the internet without a VPN</source>
        <translation>Selecciona las aplicaciones y los sitios que se conectarán a internet sin VPN</translation>
    </message>
    <message id="selectAppsAndSiteThatWillExclusivelyGoThroughThe">
        <source>Select apps and site that will exclusively go through the VPN connection</source>
        <translation>Selecciona las aplicaciones y los sitios que pasarán exclusivamente por la conexión VPN</translation>
    </message>
    <message id="selectWhichAppsWillGoThroughTheVpnConnection">
        <source>Select which apps will go through the VPN connection</source>
        <translation>Selecciona qué aplicaciones pasarán por la conexión VPN</translation>
    </message>
    <message id="sendCode">
        <source>Send Code</source>
        <translation>Enviar código</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="shareQrcode">
        <source>Share QrCode</source>
        <translation>Compartir código QR</translation>
    </message>
    <message id="show">
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message id="signIn">
        <source>Sign In</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message id="signInSignUp">
        <source>Sign In / Sign Up</source>
        <translation>Iniciar sesión / Registrarse</translation>
    </message>
    <message id="signUp">
        <source>Sign Up</source>
        <translation>Registrarse</translation>
    </message>
    <message id="simpleAndFastmaybeUnstableUnderCertainNetworkConditions">
        <source>Simple and fast,maybe unstable under certain network conditions</source>
        <translation>Simple y rápido, aunque puede ser inestable en ciertas condiciones de red</translation>
    </message>
    <message id="startConnect">
        <source>Start Connect</source>
        <translation>Iniciar Conexión</translation>
    </message>
    <message id="startInBackground">
        <source>Start in background</source>
        <translation>Iniciar en segundo plano</translation>
    </message>
    <message id="stopConnect">
        <source>Stop Connect</source>
        <translation>Detener Conexión</translation>
    </message>
    <message id="submit">
        <source>Submit</source>
        <translation>Enviar</translation>
    </message>
    <message id="submitSuccessful">
        <source>Submit Successful!</source>
        <translation>¡Enviado correctamente!</translation>
    </message>
    <message id="subscription">
        <source>Subscription</source>
        <translation>Suscripción</translation>
    </message>
    <message id="successfullyReferred">
        <source>Successfully referred</source>
        <translation>Referidos con éxito</translation>
    </message>
    <message id="support">
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message id="termsOfService">
        <source>Terms of Service</source>
        <translation>Términos del servicio</translation>
    </message>
    <message id="theBalanceOfSpeedAndStabilityuniversalForAllNetworks">
        <source>The balance of speed and stability,universal for all networks</source>
        <translation>Equilibrio entre velocidad y estabilidad, apto para todas las redes</translation>
    </message>
    <message id="tips">
        <source>Tips</source>
        <translation>Aviso</translation>
    </message>
    <message id="toConnectToThisNetworkYouNeedToUpgradeTo">
        <source>To connect to this network, you need to upgrade to the premium plan. Please proceed with the upgrade promptly.</source>
        <translation>Para conectarte a este servidor, necesitas pasarte al plan Premium. Mejora tu plan cuanto antes.</translation>
    </message>
    <message id="totalDevice">
        <source>Total Device</source>
        <translation>Total de dispositivos</translation>
    </message>
    <message id="update">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="upgradeToThePremium">
        <source>Upgrade to the premium</source>
        <translation>Pásate a Premium</translation>
    </message>
    <message id="upgradeVip">
        <source>Upgrade VIP</source>
        <translation>Mejorar a VIP</translation>
    </message>
    <message id="upload">
        <source>Upload:</source>
        <translation>Subida:</translation>
    </message>
    <message id="veskvpnApp">
        <source>VeskVPN APP</source>
        <translation>Aplicación VeskVPN</translation>
    </message>
    <message id="veskvpnWillSelectProtocolThatIsMostAppropriateForYour">
        <source>VeskVPN will select protocol that is most appropriate for your network</source>
        <translation>VeskVPN seleccionará el protocolo más adecuado para tu red</translation>
    </message>
    <message id="websites">
        <source>Websites</source>
        <translation>Sitios web</translation>
    </message>
    <message id="websitesSelected">
        <source>Websites Selected</source>
        <translation>Sitios web seleccionados</translation>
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
        <translation>Tu cuenta VIP ha vencido. Renuévala para seguir disfrutando de una experiencia excelente.
Si acabas de realizar una compra, ten paciencia: tu membresía se acreditará en unos minutos.</translation>
    </message>
</context>
</TS>
