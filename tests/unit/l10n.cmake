# Catalogs, their lookup and the text accessor S.
set(VESK_INTL_SOURCE_DIR ${CMAKE_SOURCE_DIR}/src/generated/intl)

vesk_add_test(test_catalogs SOURCES test_catalogs.cpp LIBS vesk_l10n LABELS unit)
target_compile_definitions(test_catalogs PRIVATE VESK_INTL_SOURCE_DIR="${VESK_INTL_SOURCE_DIR}")

vesk_add_test(test_messages_all SOURCES test_messages_all.cpp LIBS vesk_l10n LABELS unit)

vesk_add_test(test_l10n SOURCES test_l10n.cpp LIBS vesk_utils LABELS unit)
target_compile_definitions(test_l10n PRIVATE VESK_INTL_SOURCE_DIR="${VESK_INTL_SOURCE_DIR}")

# The default message locale is process-wide: its unset state needs a process of its own.
vesk_add_test(test_l10n_default_locale SOURCES test_l10n_default_locale.cpp LIBS vesk_l10n LABELS unit)
