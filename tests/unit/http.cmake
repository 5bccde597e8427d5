# Backend client, endpoints, settings, decryption and geolocation; all traffic stays on loopback.
vesk_add_test(test_app_http SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app_http.cpp LIBS vesk_client LABELS unit)
