add_executable(bench_line ${CMAKE_CURRENT_LIST_DIR}/bench_line.cpp)
find_package(Qt6 REQUIRED COMPONENTS Test)
target_link_libraries(bench_line PRIVATE vesk_controller Qt6::Test benchmark::benchmark vesk_policy)
target_include_directories(bench_line PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/tests/unit)
