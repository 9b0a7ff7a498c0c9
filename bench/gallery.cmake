target_link_libraries(bench_gallery PRIVATE grotto_adv_menus grotto_platform_window)
target_compile_definitions(bench_gallery PRIVATE GROTTO_RESOURCES="${CMAKE_BINARY_DIR}/app/resources")
add_dependencies(bench_gallery content)
