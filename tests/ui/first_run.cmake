vesk_add_test(test_first_run SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_first_run.cpp LIBS vesk_app LABELS ui)
