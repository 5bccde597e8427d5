# The account tab, the message page and the invite page against the stand-in service (offscreen),
# over the pictures the build renders beside the executable.
if(TARGET vesk_service_harness)
  vesk_add_test(test_account_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_account_service.cpp
    LIBS vesk_ui vesk_service_harness LABELS e2e)
  target_include_directories(test_account_service PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests
    ${CMAKE_SOURCE_DIR}/tests/unit)
  target_compile_definitions(test_account_service PRIVATE VESK_BUILT_ASSETS="${VESK_ASSETS_DIR}")
endif()
