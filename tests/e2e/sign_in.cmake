# Google and Apple sign-in through the web view's helper against the stand-in provider, in an X server
# of its own (keys and clicks go through it).
find_program(VESK_XVFB_RUN xvfb-run)
find_program(VESK_XDOTOOL xdotool)
if(TARGET vesk_webview AND TARGET vesk_service_harness AND VESK_XVFB_RUN AND VESK_XDOTOOL)
  add_executable(test_provider_windows ${CMAKE_CURRENT_LIST_DIR}/test_provider_windows.cpp)
  target_link_libraries(test_provider_windows PRIVATE vesk_ui vesk_service_harness Qt6::Test vesk_policy)
  target_include_directories(test_provider_windows PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/unit
    ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests)
  add_dependencies(test_provider_windows vesk_webview)
  add_test(NAME test_provider_windows COMMAND ${VESK_XVFB_RUN} -a -s "-screen 0 1600x1024x24"
    env QT_QPA_PLATFORM=xcb $<TARGET_FILE:test_provider_windows>)
  # Alone: its keys and the engine's first paint are slow to arrive on a crowded machine.
  # The browser engine itself frees some of its objects through a base type; that is its own matter.
  set_tests_properties(test_provider_windows PROPERTIES LABELS e2e TIMEOUT 290 RUN_SERIAL TRUE ENVIRONMENT
    "VESK_BUILD_DIR=${CMAKE_BINARY_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:new_delete_type_mismatch=0")
endif()

# The QR page and the forgotten-password page against the stand-in service (offscreen).
if(TARGET vesk_service_harness)
  vesk_add_test(test_sign_in_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sign_in_service.cpp
    LIBS vesk_ui vesk_service_harness LABELS e2e)
  target_include_directories(test_sign_in_service PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests
    ${CMAKE_SOURCE_DIR}/tests/unit)
endif()

# The web view's helper itself (offscreen), driven by the client's side of it against a page server on
# loopback.
if(TARGET vesk_webview)
  vesk_add_test(test_web_view_helper SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_web_view_helper.cpp
    LIBS vesk_common LABELS e2e)
  target_include_directories(test_web_view_helper PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
  add_dependencies(test_web_view_helper vesk_webview)
  set_tests_properties(test_web_view_helper PROPERTIES TIMEOUT 240)
endif()
