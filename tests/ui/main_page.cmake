# The main window: side menu and page switching, back requests, close, tray texts, idle painting.
vesk_add_test(test_main_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_page.cpp LIBS vesk_ui LABELS ui)
# The presenter's dialogs over the main window.
vesk_add_test(test_ui_presenter SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ui_presenter.cpp LIBS vesk_ui LABELS ui)
