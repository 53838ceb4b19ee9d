# Collects every .cpp below the given folders (relative to the source root) into VAR.
function(kiv_glob_sources VAR)
  set(result)
  foreach(dir ${ARGN})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND result ${found})
  endforeach()
  list(SORT result)
  set(${VAR} ${result} PARENT_SCOPE)
endfunction()

# Compiles every file below DIR into TARGET as an embedded resource. A file's name without its
# extension is the resource name, the extension (lower case) its type; the target reads them back
# through its own module handle (kivcore/utility/EmbeddedResources.h).
function(kiv_embed_resources TARGET DIR)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${DIR}/*)
  list(FILTER files EXCLUDE REGEX "(/\\.|CMakeLists\\.txt$|\\.md$)")
  list(SORT files)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/${TARGET}_resources.cpp)
  string(REPLACE ";" "|" packed "${files}")
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} "-DFILES=${packed}" -P ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    DEPENDS ${files} ${CMAKE_SOURCE_DIR}/cmake/EmbedFiles.cmake
    COMMENT "Embedding resources of ${TARGET}" VERBATIM)
  target_sources(${TARGET} PRIVATE ${out})
endfunction()

# One GoogleTest executable for a test area: every .cpp below tests/AREA, plus tests/support.
function(kiv_add_test_area AREA)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${AREA}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  file(GLOB_RECURSE support CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/support/*.cpp)
  add_executable(test_${AREA} ${srcs} ${support})
  target_include_directories(test_${AREA} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(test_${AREA} PRIVATE kivworkspace GTest::gtest GTest::gmock GTest::gtest_main PkgConfig::PUGIXML Threads::Threads)
  add_test(NAME ${AREA} COMMAND test_${AREA})
  set_tests_properties(${AREA} PROPERTIES
    ENVIRONMENT "KIV_PREFS_DIR=${CMAKE_CURRENT_BINARY_DIR}/prefs-${AREA};KIV_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    TIMEOUT 600)
endfunction()
