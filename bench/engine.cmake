# Engine benchmarks and the simulation tool: plain C++, no Qt.
# The shoe play is a library of its own, so that the tool and its test run
# the same code.
add_library(orvale_shoe_play STATIC ${CMAKE_CURRENT_LIST_DIR}/ShoePlay.cpp ${CMAKE_CURRENT_LIST_DIR}/ShoePlay.h)
target_include_directories(orvale_shoe_play PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(orvale_shoe_play PUBLIC orvale_engine)

add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp)
target_link_libraries(engine_bench PRIVATE orvale_shoe_play benchmark::benchmark)

add_executable(baccarat-simulate ${CMAKE_CURRENT_LIST_DIR}/simulate.cpp)
target_link_libraries(baccarat-simulate PRIVATE orvale_shoe_play)

set_target_properties(orvale_shoe_play engine_bench baccarat-simulate PROPERTIES AUTOMOC OFF)
