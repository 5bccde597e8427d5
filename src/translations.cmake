# The message catalogs: every messages_<code>.ts present is compiled (id-based) into a .qm and
# embedded in vesk_l10n under :/i18n/. On a static library Qt puts the resources in an object
# library that travels with vesk_l10n to every executable that links it.
# The .ts files are the source of truth, edited directly: the generated update_translations /
# vesk_l10n_lupdate targets would mark every id as vanished (no code calls qtTrId), so do not run them.
file(GLOB VESK_TS_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/generated/intl/messages_*.ts)
qt_add_translations(vesk_l10n
  TS_FILES ${VESK_TS_FILES}
  RESOURCE_PREFIX /i18n
  LRELEASE_OPTIONS -idbased -silent)
