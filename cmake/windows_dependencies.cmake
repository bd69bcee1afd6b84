# The libraries of the Windows build, all from Debian. CLI11 and nlohmann-json
# are header-only: their Linux headers serve as they are, seen through a
# folder of their own so that no Linux system header comes with them.
# cpp-httplib and tinyxml2 are compiled from Debian's source packages, which
# scripts/build-windows unpacks into SCENARIO_DEBIAN_SOURCES; GoogleTest from
# the googletest package's sources under /usr/src.
set(SCENARIO_DEBIAN_SOURCES "" CACHE PATH "Folder of the unpacked Debian source packages (cpp-httplib, tinyxml2)")
if(NOT IS_DIRECTORY "${SCENARIO_DEBIAN_SOURCES}")
  message(FATAL_ERROR "SCENARIO_DEBIAN_SOURCES must name the folder scripts/build-windows unpacks the sources into")
endif()

set(header_folder ${CMAKE_BINARY_DIR}/debian-headers)
file(MAKE_DIRECTORY ${header_folder})
foreach(name IN ITEMS CLI nlohmann)
  file(CREATE_LINK /usr/include/${name} ${header_folder}/${name} SYMBOLIC)
endforeach()
add_library(CLI11::CLI11 INTERFACE IMPORTED)
target_include_directories(CLI11::CLI11 SYSTEM INTERFACE ${header_folder})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${header_folder})

# The full single header of the version Debian ships (its binary package holds
# only the split header of its shared library). Plain HTTP: `serve` listens on
# loopback, so neither TLS nor compression is built in.
file(GLOB httplib_folder LIST_DIRECTORIES true "${SCENARIO_DEBIAN_SOURCES}/cpp-httplib-*")
if(NOT EXISTS "${httplib_folder}/httplib.h")
  message(FATAL_ERROR "no cpp-httplib source under ${SCENARIO_DEBIAN_SOURCES}")
endif()
add_library(scenario_httplib INTERFACE)
target_include_directories(scenario_httplib SYSTEM INTERFACE ${httplib_folder})
target_link_libraries(scenario_httplib INTERFACE ws2_32)
add_library(PkgConfig::HTTPLIB ALIAS scenario_httplib)

if(SCENARIO_TESTS)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # Defines GTest::gtest and GTest::gtest_main itself.
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

  file(GLOB tinyxml2_folder LIST_DIRECTORIES true "${SCENARIO_DEBIAN_SOURCES}/tinyxml2-*")
  if(NOT EXISTS "${tinyxml2_folder}/tinyxml2.cpp")
    message(FATAL_ERROR "no tinyxml2 source under ${SCENARIO_DEBIAN_SOURCES}")
  endif()
  add_library(scenario_tinyxml2 STATIC ${tinyxml2_folder}/tinyxml2.cpp)
  target_include_directories(scenario_tinyxml2 SYSTEM PUBLIC ${tinyxml2_folder})
  add_library(tinyxml2::tinyxml2 ALIAS scenario_tinyxml2)
endif()
