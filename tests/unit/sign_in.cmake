# Google and Apple sign-in over a fake web view, and the QR sign-in's controller.
vesk_add_test(test_provider_sign_in SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_provider_sign_in.cpp LIBS vesk_controller LABELS unit)
vesk_add_test(test_qrcode_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_qrcode_controller.cpp LIBS vesk_controller LABELS unit)
