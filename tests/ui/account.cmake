# The account tab (account, devices, password), the message page and the invite page.
vesk_add_test(test_account_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_account_pages.cpp LIBS vesk_ui LABELS ui)
target_compile_definitions(test_account_pages PRIVATE VESK_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
vesk_add_test(test_msg_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_msg_page.cpp LIBS vesk_ui LABELS ui)
target_compile_definitions(test_msg_page PRIVATE VESK_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
vesk_add_test(test_share_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_share_page.cpp LIBS vesk_ui LABELS ui)
target_compile_definitions(test_share_page PRIVATE VESK_SOURCE_ASSETS="${CMAKE_SOURCE_DIR}/assets")
