add_executable(core_throughput ${CMAKE_CURRENT_LIST_DIR}/core_throughput.cpp)
target_link_libraries(core_throughput PRIVATE benchmark::benchmark vesk_asio vesk_policy)
target_compile_definitions(core_throughput PRIVATE VESK_CORE_EXECUTABLE="$<TARGET_FILE:vesk_core>")
add_dependencies(core_throughput vesk_core)
