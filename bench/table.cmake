# A run of hands on the real table window, offscreen.
add_executable(table_bench ${CMAKE_CURRENT_LIST_DIR}/table_bench.cpp)
target_include_directories(table_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests/support)
target_link_libraries(table_bench PRIVATE orvale_table benchmark::benchmark)
