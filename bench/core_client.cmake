# What a connect and a disconnect cost the event loop: the scan that ends the core by its file,
# and a whole connect/stop cycle with the real core.
if(TARGET vesk_core)
  add_executable(bench_core_client ${CMAKE_CURRENT_LIST_DIR}/bench_core_client.cpp)
  target_link_libraries(bench_core_client PRIVATE vesk_channel benchmark::benchmark vesk_policy)
  target_compile_definitions(bench_core_client PRIVATE VESK_CORE_EXECUTABLE="$<TARGET_FILE:vesk_core>")
  add_dependencies(bench_core_client vesk_core)
endif()
