add_executable(bench_foundation ${CMAKE_CURRENT_LIST_DIR}/bench_foundation.cpp)
target_link_libraries(bench_foundation PRIVATE vesk_common benchmark::benchmark vesk_policy)
