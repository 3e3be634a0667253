# Debian's build flags, as dpkg-buildflags gives them to every package, with all of its hardening:
# fortified functions, the strong stack protector, format checks, read-only relocations and
# immediate binding. They replace the optimisation of CMake's build type with Debian's (-O2). The
# debugging information is left out, since the package strips its binary.
find_program(ZUMBO_DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ZUMBO_DPKG_BUILDFLAGS)
  message(FATAL_ERROR "ZUMBO_DEBIAN_FLAGS needs dpkg-buildflags (the package dpkg-dev)")
endif()

function(zumbo_debian_flags kind output)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            DEB_CXXFLAGS_MAINT_STRIP=-g ${ZUMBO_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${output} ${flags} PARENT_SCOPE)
endfunction()

zumbo_debian_flags(CPPFLAGS zumbo_cppflags)
zumbo_debian_flags(CXXFLAGS zumbo_cxxflags)
zumbo_debian_flags(LDFLAGS zumbo_ldflags)
add_compile_options(${zumbo_cppflags} ${zumbo_cxxflags})
add_link_options(${zumbo_ldflags})
message(STATUS "Debian build flags: ${zumbo_cppflags} ${zumbo_cxxflags}; linking: ${zumbo_ldflags}")
