target_link_libraries(bench_hub PRIVATE grotto_flow grotto_platform_window grotto_platform_render)
target_compile_definitions(bench_hub PRIVATE GROTTO_RESOURCES="${CMAKE_BINARY_DIR}/app/resources")
add_dependencies(bench_hub content)
