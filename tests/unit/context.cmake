# The application context: what it hands the record store, the core client and the latency tests.
vesk_add_test(test_app_context SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_app_context.cpp LIBS vesk_app LABELS unit)
