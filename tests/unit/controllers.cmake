vesk_add_test(test_line_controller SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_line_controller.cpp LIBS vesk_controller LABELS unit)
