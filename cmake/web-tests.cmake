# The web version in the desktop build's CTest: one test builds it
# (scripts/web-build into build-web/, the libraries cached outside the clone;
# the first build of those takes minutes), the browser tests of tests/web
# then run in headless chromium: the page around a small probe program, and
# the game itself. Off with -DSALON_WEB_TESTS=OFF.
set(WEB_OUT ${CMAKE_SOURCE_DIR}/build-web)

# picture-match: the drawing tests' measure of "the same picture", for the
# browser tests to compare the web version's drawing with the desktop's.
add_executable(picture-match ${CMAKE_SOURCE_DIR}/tests/web/picture_match.cpp
               ${CMAKE_SOURCE_DIR}/tests/support/picture_difference.cpp)
target_link_libraries(picture-match PRIVATE engine)
add_test(NAME web.build COMMAND ${CMAKE_COMMAND} -E env SALON_ART=${ART_CACHE} ${CMAKE_SOURCE_DIR}/scripts/web-build)
set_tests_properties(web.build PROPERTIES FIXTURES_SETUP web_build TIMEOUT 3600)
set(WEB_TESTS ${CMAKE_SOURCE_DIR}/tests/web)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${WEB_TESTS})
if(EXISTS ${WEB_TESTS}/page.test.js)
  add_test(NAME web.page COMMAND ${WEB_TESTS}/run page)
  set_tests_properties(web.page PROPERTIES FIXTURES_REQUIRED web_build TIMEOUT 1200)
endif()
# The game's own browser tests, each a file of tests/web (the page's
# `run NAME` runs NAME.test.js) with its time limit on a 2-core machine.
foreach(entry IN ITEMS "game 1800" "saves 900" "drawing 900")
  separate_arguments(entry)
  list(GET entry 0 name)
  list(GET entry 1 limit)
  if(EXISTS ${WEB_TESTS}/${name}.test.js)
    add_test(NAME web.${name} COMMAND ${WEB_TESTS}/run ${name} ${WEB_OUT})
    set_tests_properties(web.${name} PROPERTIES FIXTURES_REQUIRED web_build TIMEOUT ${limit})
  endif()
endforeach()
