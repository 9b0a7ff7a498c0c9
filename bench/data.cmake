target_link_libraries(bench_data PRIVATE grotto_data)
target_compile_definitions(bench_data PRIVATE GROTTO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
