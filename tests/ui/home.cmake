# The home page: connect button, rates, current server and the sectioned line list.
vesk_add_test(test_home_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_home_page.cpp LIBS vesk_ui LABELS ui)
