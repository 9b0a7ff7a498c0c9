target_link_libraries(bench_play_loop PRIVATE grotto_flow grotto_script)
target_compile_definitions(bench_play_loop PRIVATE GROTTO_RESOURCES="${CMAKE_BINARY_DIR}/app/resources")
add_dependencies(bench_play_loop content)
