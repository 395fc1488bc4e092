# Engine benchmarks and the simulation tool: plain C++, no Qt.
add_executable(engine_bench ${CMAKE_CURRENT_LIST_DIR}/engine_bench.cpp ${CMAKE_CURRENT_LIST_DIR}/ShoePlay.h)
target_link_libraries(engine_bench PRIVATE orvale_engine benchmark::benchmark)

add_executable(baccarat-simulate ${CMAKE_CURRENT_LIST_DIR}/simulate.cpp ${CMAKE_CURRENT_LIST_DIR}/ShoePlay.h)
target_link_libraries(baccarat-simulate PRIVATE orvale_engine)

add_test(NAME engine.simulate_smoke COMMAND baccarat-simulate --decks 8 --shoes 200 --seed 1)
set_target_properties(engine_bench baccarat-simulate PROPERTIES AUTOMOC OFF)
