# The main window: side menu and page switching, back requests, close, tray texts, idle painting.
vesk_add_test(test_main_page SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_main_page.cpp LIBS vesk_app LABELS ui)
# The presenter's dialogs over the main window.
vesk_add_test(test_ui_presenter SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_ui_presenter.cpp LIBS vesk_ui LABELS ui)
# The tray icon when a tray starts after the client, on an X server of its own.
find_program(VESK_XVFB_RUN xvfb-run)
if(VESK_XVFB_RUN)
  add_executable(test_late_tray ${CMAKE_CURRENT_LIST_DIR}/test_late_tray.cpp)
  target_link_libraries(test_late_tray PRIVATE vesk_app Qt6::Test vesk_policy)
  target_include_directories(test_late_tray PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  add_test(NAME test_late_tray COMMAND ${VESK_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
    env QT_QPA_PLATFORM=xcb $<TARGET_FILE:test_late_tray>)
  set_tests_properties(test_late_tray PROPERTIES LABELS ui ENVIRONMENT "VESK_BUILD_DIR=${CMAKE_BINARY_DIR}")
endif()
