add_executable(bench_http ${CMAKE_CURRENT_LIST_DIR}/bench_http.cpp)
target_include_directories(bench_http PRIVATE ${CMAKE_SOURCE_DIR}/tests)
target_link_libraries(bench_http PRIVATE vesk_utils OpenSSL::Crypto benchmark::benchmark vesk_policy)
