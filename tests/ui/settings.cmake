# The settings tab: the settings page, the language and protocol choosers and the split-tunnelling pages.
vesk_add_test(test_setting_pages SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_setting_pages.cpp LIBS vesk_app LABELS ui)
