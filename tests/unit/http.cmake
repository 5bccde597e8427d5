# Backend client, endpoints, settings, decryption and geolocation; all traffic stays on loopback.
vesk_add_test(test_app_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app_http.cpp LIBS vesk_http LABELS unit)
vesk_add_test(test_app_api SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app_api.cpp LIBS vesk_http LABELS unit)
vesk_add_test(test_encrypt_utils SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_encrypt_utils.cpp LIBS vesk_utils LABELS unit)
vesk_add_test(test_ip_utils SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ip_utils.cpp LIBS vesk_utils LABELS unit)
vesk_add_test(test_app_config SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app_config.cpp LIBS vesk_common LABELS unit)
