target_link_libraries(bench_${stem} PRIVATE grotto_platform_files)
