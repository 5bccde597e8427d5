# The core process side: status stream, process manager, the core's end by its file, proxy reset.
add_executable(test_fake_core ${CMAKE_CURRENT_LIST_DIR}/fake_core.cpp)
target_link_libraries(test_fake_core PRIVATE vesk_policy nlohmann_json::nlohmann_json)

vesk_add_test(test_core_client SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_core_client.cpp LIBS vesk_app LABELS unit)
target_compile_definitions(test_core_client PRIVATE VESK_FAKE_CORE="$<TARGET_FILE:test_fake_core>")
add_dependencies(test_core_client test_fake_core)
if(TARGET vesk_core)
  add_dependencies(test_core_client vesk_core)
endif()

vesk_add_test(test_core_platform SOURCES ${CMAKE_CURRENT_LIST_DIR}/test_core_platform.cpp LIBS vesk_platform LABELS unit)
