# The libraries of the browser build, as the targets the native build finds on the system:
# C libraries built by scripts/build-web-libs (BARRAGE_WEB_LIBS, its cache folder), the
# header-only ones from the machine's Debian packages, each in an include folder of its own
# (never /usr/include as a whole: its C library headers are not emscripten's).
if(NOT BARRAGE_WEB_LIBS OR NOT EXISTS "${BARRAGE_WEB_LIBS}/done")
  message(FATAL_ERROR "BARRAGE_WEB_LIBS must name the folder scripts/build-web-libs printed")
endif()
set(web_lib "${BARRAGE_WEB_LIBS}/lib")
set(web_include "${BARRAGE_WEB_LIBS}/include")

# C++ exceptions are off by default in emscripten; the game uses them (std::filesystem, CLI11).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(header_dir "${CMAKE_BINARY_DIR}/web-headers")
foreach(dir spdlog fmt CLI nlohmann)
  file(MAKE_DIRECTORY "${header_dir}/${dir}")
  file(COPY "/usr/include/${dir}/" DESTINATION "${header_dir}/${dir}")
endforeach()

function(web_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;LIBS;DEFINES" ${ARGN})
  add_library(${name} INTERFACE IMPORTED)
  target_include_directories(${name} INTERFACE ${arg_INCLUDES})
  target_link_libraries(${name} INTERFACE ${arg_LIBS})
  target_compile_definitions(${name} INTERFACE ${arg_DEFINES})
endfunction()

web_library(SQLite::SQLite3 INCLUDES "${web_include}" LIBS "${web_lib}/libsqlite3.a")
web_library(spdlog::spdlog INCLUDES "${header_dir}" DEFINES FMT_HEADER_ONLY)
web_library(CLI11::CLI11 INCLUDES "${header_dir}")
web_library(nlohmann_json::nlohmann_json INCLUDES "${header_dir}")
# Full paths: a bare -lSDL2_mixer makes emcc reach for its port, which downloads.
web_library(PkgConfig::SDL2 INCLUDES "${web_include}" "${web_include}/SDL2"
            LIBS "${web_lib}/libSDL2_ttf.a" "${web_lib}/libSDL2_mixer.a" "${web_lib}/libSDL2_image.a"
                 "${web_lib}/libharfbuzz.a" "${web_lib}/libfreetype.a" "${web_lib}/libSDL2.a")
web_library(PkgConfig::ICU INCLUDES "${web_include}" DEFINES U_STATIC_IMPLEMENTATION LIBS "${web_lib}/libicuuc.a")
# The page has one font at a fixed path: no fontconfig.
web_library(PkgConfig::FONTCONFIG)
