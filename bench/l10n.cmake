add_executable(bench_l10n ${CMAKE_CURRENT_LIST_DIR}/bench_l10n.cpp)
target_include_directories(bench_l10n PRIVATE ${CMAKE_SOURCE_DIR}/tests/unit)
target_link_libraries(bench_l10n PRIVATE vesk_utils ICU::i18n ICU::uc benchmark::benchmark vesk_policy)
