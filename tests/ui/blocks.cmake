# Shared blocks of the pages: the QR view, the Material confirmation and the iOS-look alert.
vesk_add_test(test_qr_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qr_view.cpp LIBS vesk_ui LABELS ui)
vesk_add_test(test_alert_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_alert_dialogs.cpp LIBS vesk_ui LABELS ui)
