# The connect road with the real core against the stand-in service, beside its two floors, and a
# latency sweep of the stand-in's lines.
if(TARGET vesk_core AND TARGET vesk_service_harness)
  add_executable(bench_connect ${CMAKE_CURRENT_LIST_DIR}/bench_connect.cpp)
  target_link_libraries(bench_connect PRIVATE vesk_controller vesk_service_harness benchmark::benchmark vesk_policy)
  target_include_directories(bench_connect PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/unit
    ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests)
  target_compile_definitions(bench_connect PRIVATE VESK_BUILD_DIR="${CMAKE_BINARY_DIR}")
  add_dependencies(bench_connect vesk_core vesk_service vesk_rule_sets)
endif()
