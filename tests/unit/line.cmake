vesk_add_test(test_rule_sets SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_rule_sets.cpp LIBS vesk_controller LABELS unit)
vesk_add_test(test_latency SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_latency.cpp LIBS vesk_utils LABELS unit)
vesk_add_test(test_line_bits SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_line_bits.cpp LIBS vesk_controller LABELS unit)
vesk_add_test(test_windows_ping SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_windows_ping.cpp LIBS vesk_platform LABELS unit)
