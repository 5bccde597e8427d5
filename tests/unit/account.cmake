vesk_add_test(test_user_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_user_controller.cpp LIBS vesk_client LABELS unit)
vesk_add_test(test_common_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_common_controller.cpp LIBS vesk_client LABELS unit)
