vesk_add_test(test_user_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_user_controller.cpp LIBS vesk_controller LABELS unit)
vesk_add_test(test_common_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_common_controller.cpp LIBS vesk_controller LABELS unit)
# Against the real stand-in service, started on a free loopback port with its own database.
vesk_add_test(test_user_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_user_service.cpp LIBS vesk_controller LABELS unit)
add_dependencies(test_user_service vesk_service)
