# The stand-in service under a flood of hung-up sign-ups and under load from many clients.
if(TARGET vesk_service_harness)
  add_executable(bench_service ${CMAKE_CURRENT_LIST_DIR}/bench_service.cpp)
  target_link_libraries(bench_service PRIVATE vesk_service_harness benchmark::benchmark vesk_policy)
  target_include_directories(bench_service PRIVATE ${CMAKE_SOURCE_DIR}/tools/vesk_service/tests)
  add_dependencies(bench_service vesk_service)
endif()
