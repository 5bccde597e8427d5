# Platform facilities that write the user's own files (in the test configuration folder).
vesk_add_test(test_launch_at_login SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_launch_at_login.cpp LIBS vesk_platform LABELS unit)
