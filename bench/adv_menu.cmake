target_link_libraries(bench_adv_menu PRIVATE grotto_adv_menus grotto_data_derived)
target_compile_definitions(bench_adv_menu PRIVATE GROTTO_RESOURCES="${CMAKE_BINARY_DIR}/app/resources")
add_dependencies(bench_adv_menu content)
