# One Google sign-in through the real web view against the stand-in provider, in an X server of its own.
find_program(VESK_XVFB_RUN xvfb-run)
if(TARGET vesk_webengine AND TARGET vesk_service_harness AND VESK_XVFB_RUN)
  add_executable(test_google_sign_in ${CMAKE_CURRENT_LIST_DIR}/test_google_sign_in.cpp)
  target_link_libraries(test_google_sign_in PRIVATE vesk_webengine vesk_service_harness Qt6::Test vesk_policy)
  target_include_directories(test_google_sign_in PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/unit
    ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests)
  add_test(NAME test_google_sign_in COMMAND ${VESK_XVFB_RUN} -a -s "-screen 0 1280x1024x24"
    env QT_QPA_PLATFORM=xcb $<TARGET_FILE:test_google_sign_in>)
  # The browser engine itself frees some of its objects through a base type; that is its own matter.
  set_tests_properties(test_google_sign_in PROPERTIES LABELS e2e ENVIRONMENT
    "VESK_BUILD_DIR=${CMAKE_BINARY_DIR};ASAN_OPTIONS=detect_leaks=0:abort_on_error=0:new_delete_type_mismatch=0")
endif()

# The QR page and the forgotten-password page against the stand-in service (offscreen).
if(TARGET vesk_service_harness)
  vesk_add_test(test_sign_in_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_sign_in_service.cpp
    LIBS vesk_ui vesk_service_harness LABELS e2e)
  target_include_directories(test_sign_in_service PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests
    ${CMAKE_SOURCE_DIR}/tests/unit)
endif()
